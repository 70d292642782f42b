#pragma once

// What a native plug-in reaches of the host's top-level window: the window itself, and the
// messages the host offers to the engine before handling them (on Windows the view is a child of
// that window, so messages such as WM_GETMINMAXINFO never reach the view). Free of toolkit types.

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

struct PluginRegistrar;

// The native handle of the top-level window that holds the engine's view: the host's HWND on
// Windows. The host adopts the view after it has registered the plug-ins, so ask when the window
// is needed rather than at registration.
std::uintptr_t topLevelWindowOf(PluginRegistrar* registrar);

// Called with a message for the top-level window; returns the message's result when it handled
// the message, nothing to let the next delegate (and then the host) have it.
using TopLevelMessageDelegate = std::function<std::optional<std::intptr_t>(
    std::uintptr_t window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam)>;

// Adds `delegate` after those registered before it with the same engine; the first that handles
// a message wins. Returns the id to unregister it with, never 0 (0 for an empty delegate, which
// is not added). Delegates live until unregistered or until the engine is destroyed.
int registerTopLevelMessageDelegate(PluginRegistrar* registrar, TopLevelMessageDelegate delegate);

// Removes the delegate with `id`; unknown ids are ignored. Safe from inside a delegate.
void unregisterTopLevelMessageDelegate(PluginRegistrar* registrar, int id);

} // namespace engine
