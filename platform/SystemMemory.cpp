/*
 * Reports the machine's physical memory, and writes byte counts as text in 1024-based units.
 */
#include "platform/SystemMemory.h"

#include <array>
#include <cstdio>
#include <unistd.h>

std::uint64_t physicalMemoryBytes()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // A failed query gives 0.
    if (pages <= 0 || pageSize <= 0)
        return 0;
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

std::string memoryText(Extended bytes)
{
    static constexpr std::array<const char*, 6> Units{"bytes", "KB", "MB", "GB", "TB", "PB"};
    std::size_t unit = 0;
    // Divides by 1024 until the value is below 1024 or the unit is PB, so 1536 becomes 1.5 KB.
    while (bytes >= 1024 && unit + 1 < Units.size()) {
        bytes /= 1024;
        ++unit;
    }
    std::array<char, 64> text{};
    // Bytes print as whole numbers; larger units print with one decimal.
    std::snprintf(text.data(), text.size(), unit == 0 ? "%.0Lf %s" : "%.1Lf %s", bytes,
                  Units[unit]);
    return text.data();
}
