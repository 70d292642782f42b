/*
 * Turns the TESSARY_TEST_LOAD setting into a rehearsal and wraps a real collector in one that
 * waits and then either passes on the real output or gives a fixed text in its place.
 * loadRehearsalFrom parses the comma-separated words. rehearsedIfAsked decides from the
 * environment whether to wrap at all. RehearsedCollector::collect does the wait and the choice on
 * a detached thread that settles a shared promise.
 */
#include "logic/service/rehearsed_collector.h"

#include "platform/environment.h"

#include <QPromise>

#include <charconv>
#include <cstdio>
#include <ranges>
#include <string>
#include <thread>
#include <utility>

namespace {

constexpr std::string_view delayWord = "delay=";

// Whole seconds, at most a day: a typing error never holds a test for longer.
std::optional<std::chrono::seconds> secondsFrom(std::string_view text) {
    unsigned value = 0;
    // from_chars takes only digits here, so "delay=12s" stops at the 's' and falls short of the
    // text's end, "delay=" is empty, and 86401 is over the day's limit; all three are refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > 86400)
        return std::nullopt;
    return std::chrono::seconds(value);
}

} // namespace

std::optional<LoadRehearsal> loadRehearsalFrom(std::string_view setting) {
    if (setting.empty())
        return std::nullopt;
    LoadRehearsal rehearsal;
    // Every word must be known, and a later word overrides an earlier one. "delay=5,fail" waits
    // five seconds and then fails. "delay=5,,fail" holds an empty word that matches neither form,
    // so the whole setting is refused.
    for (const auto part : std::views::split(setting, ',')) {
        const std::string_view word(part.begin(), part.end());
        if (word == "fail") {
            rehearsal.fail = true;
            continue;
        }
        if (word.starts_with(delayWord)) {
            if (const auto seconds = secondsFrom(word.substr(delayWord.size()))) {
                rehearsal.delay = *seconds;
                continue;
            }
        }
        std::fprintf(stderr, "TESSARY_TEST_LOAD: \"%.*s\" is not delay=SECONDS or fail; ignored\n",
                     int(word.size()), word.data());
        return std::nullopt;
    }
    return rehearsal;
}

RehearsedCollector::RehearsedCollector(std::shared_ptr<const Collector> real,
                                       LoadRehearsal rehearsal)
    : _real(std::move(real))
    , _rehearsal(rehearsal) {}

QFuture<std::string> RehearsedCollector::collect() const {
    auto promise = std::make_shared<QPromise<std::string>>();
    QFuture<std::string> future = promise->future();
    promise->start();
    // The thread holds its own copies of the promise, the real collector's pointer and the
    // rehearsal, so it can run on after this collector and its caller are gone.
    std::thread([promise, real = _real, rehearsal = _rehearsal] {
        std::this_thread::sleep_for(rehearsal.delay);
        try {
            // Output the parser cannot read: the failure takes the same way as a real one.
            promise->addResult(rehearsal.fail ? std::string("rehearsed failure (TESSARY_TEST_LOAD)")
                                              : real->collect().result());
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    }).detach();
    return future;
}

std::shared_ptr<const Collector> rehearsedIfAsked(std::shared_ptr<const Collector> real) {
    // An unset variable reads as the empty setting, which gives no rehearsal, so `real` comes back
    // unwrapped.
    const std::optional<LoadRehearsal> rehearsal =
        loadRehearsalFrom(environmentVariable("TESSARY_TEST_LOAD").value_or(""));
    if (!rehearsal)
        return real;
    return std::make_shared<const RehearsedCollector>(std::move(real), *rehearsal);
}
