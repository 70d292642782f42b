#pragma once

#include <stdexcept>
#include <string>

// What stopped a collection, as far as the program can tell the causes apart; the window says it
// in the user's language above the technical text.
enum class CollectionFailure {
    other,
    collectorMissing,      // Windows PowerShell is not on this machine
    collectorWroteNothing, // it ran but left no output (a policy may block scripts)
    unreadableOutput,      // the output could not be read or is not the collector's JSON
    nothingFound,          // the output holds no row at all
    stopped,               // the user cancelled the load
};

// The failure of an inventory collection. Its text (UTF-8) is the message alone, a lower-case
// English sentence, so that it can be shown to the user as it stands.
class TessaryException : public std::runtime_error {
public:
    explicit TessaryException(const std::string& message,
                              CollectionFailure reason = CollectionFailure::other)
        : std::runtime_error(message)
        , _reason(reason) {}

    CollectionFailure reason() const { return _reason; }

private:
    CollectionFailure _reason;
};
