#pragma once

#include <stdexcept>
#include <string>

// The failure of an inventory collection. Its text (UTF-8) is the message alone, a lower-case
// English sentence, so that it can be shown to the user as it stands.
class TessaryException : public std::runtime_error {
public:
    explicit TessaryException(const std::string& message)
        : std::runtime_error(message) {}
};
