#pragma once
// Arguments of the batch runners: counts, seeds and the input file, checked before a run starts.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Decimal digits only (no sign, no blanks), at most `limit`; nullopt otherwise, also for a value
// too large for any integer.
std::optional<std::uint64_t> parseCount(std::string_view text, std::uint64_t limit);

// A seed for the random generator: a count of at most 2^32 - 1.
std::optional<std::uint32_t> parseSeed(std::string_view text);

// What keeps `name` from being read as an input file ("no such file", "is a folder", the system's
// reason it cannot be opened), or nullopt when it can be read. Pipes and other special files that
// open for reading count as readable; nothing is read from them here.
std::optional<std::string> inputFileProblem(const std::string& name);

// Wrong command-line arguments: a batch runner's main prints the reason and the usage text to
// standard error and exits with status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
