#pragma once
// The machine's memory, so that work which could not fit is refused before it starts: on Linux
// an allocation larger than the free memory usually succeeds and the machine starts swapping
// when the memory is first touched.
#include <cstdint>
#include <string>

#include "platform/Extended.h"

// The machine's physical memory in bytes; 0 when the system does not say.
std::uint64_t physicalMemoryBytes();

// An amount of memory for a message, in the largest unit that keeps it at 1 or more: "512 KB",
// "25.6 GB".
std::string memoryText(Extended bytes);
