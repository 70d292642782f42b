#pragma once

#include <string>

// The collector output (UTF-8) of this machine, from this platform's collector; throws the
// collector's failure.
std::string collectThisMachine();
