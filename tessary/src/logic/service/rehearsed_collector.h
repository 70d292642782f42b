#pragma once

#include "logic/service/collector.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

// A load made slow or failing on purpose, for tests and walk-throughs of the loading, Cancel and
// failure views on a machine whose own reading takes a few milliseconds. Set by the environment
// variable TESSARY_TEST_LOAD, words separated by commas: "delay=SECONDS" waits that long before
// the reading, "fail" gives output that cannot be read instead of the reading.
struct LoadRehearsal {
    std::chrono::milliseconds delay{0};
    bool fail = false;

    bool operator==(const LoadRehearsal&) const = default;
};

// The rehearsal `setting` asks for; none for an empty setting or one with a word it does not
// know (which it names on standard error), so that a typing error never passes for a real load.
std::optional<LoadRehearsal> loadRehearsalFrom(std::string_view setting);

// Runs `real` after the rehearsal's delay, or fails as it asks. On a thread of its own, like the
// reading itself: an abandoned load leaves it to finish on its own.
class RehearsedCollector : public Collector {
public:
    RehearsedCollector(std::shared_ptr<const Collector> real, LoadRehearsal rehearsal);

    QFuture<std::string> collect() const override;

private:
    std::shared_ptr<const Collector> _real;
    LoadRehearsal _rehearsal;
};

// `real`, rehearsed as TESSARY_TEST_LOAD asks, if it asks.
std::shared_ptr<const Collector> rehearsedIfAsked(std::shared_ptr<const Collector> real);
