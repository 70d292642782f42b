#pragma once

#include <cstdint>

// This process's id, as the system shows it.
std::uint64_t currentProcessId();

// Whether a process with this id is running (one that belongs to another user counts too); false
// once it has ended. An id the system has given to a new process since counts as running.
bool isProcessRunning(std::uint64_t id);
