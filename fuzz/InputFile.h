#pragma once
// The readers under test take a file name: each fuzz input is written to one file per process,
// rewritten for every input and removed at exit.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Writes the bytes as they stand and returns the file's name.
const std::string& inputFile(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
