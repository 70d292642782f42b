/*
 * Reduces environmentVariable's optional to text, with unset meaning empty.
 */
#include "platform/environment.h"

std::string environmentText(const char* name) {
    return environmentVariable(name).value_or(std::string());
}
