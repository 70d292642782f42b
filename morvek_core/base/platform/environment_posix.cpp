/*
 * Reads the variable through getenv, copying its value; unset gives nothing.
 */
#include "platform/environment.h"

#include <cstdlib>

std::optional<std::string> environmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}
