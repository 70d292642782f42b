#pragma once

// The delegates an engine keeps for its top-level window messages, shared by the engines so that
// every one offers messages the same way. Plug-ins use top_level_messages.h instead.

#include "engine/top_level_messages.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class TopLevelMessageDelegates {
public:
    int add(TopLevelMessageDelegate delegate) {
        if (!delegate)
            return 0;
        _slots.push_back(std::make_shared<Slot>(Slot{++_lastId, std::move(delegate), false}));
        return _lastId;
    }

    void remove(int id) {
        const auto found = std::find_if(_slots.begin(), _slots.end(),
                                        [id](const auto& slot) { return slot->id == id; });
        if (found == _slots.end())
            return;
        (*found)->removed = true;
        _slots.erase(found);
    }

    // Offers the message in registration order; true, with `*result` set to its answer, when a
    // delegate handled it (the first that does wins). A delegate may add or remove delegates, or
    // cause nested messages, while it runs: the pass goes over the delegates as they were when it
    // began, skipping those removed since.
    bool offer(std::uintptr_t window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam,
               std::intptr_t* result) const {
        if (_slots.empty())
            return false;
        const std::vector<std::shared_ptr<Slot>> pass = _slots;
        for (const auto& slot : pass) {
            if (slot->removed)
                continue;
            if (const auto answer = slot->delegate(window, message, wparam, lparam)) {
                *result = *answer;
                return true;
            }
        }
        return false;
    }

private:
    struct Slot {
        int id;
        TopLevelMessageDelegate delegate;
        bool removed;
    };

    std::vector<std::shared_ptr<Slot>> _slots;
    int _lastId = 0;
};

} // namespace engine
