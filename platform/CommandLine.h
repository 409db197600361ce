#pragma once
// Arguments of the batch runners: counts, seeds and the input file, checked before a run starts.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Decimal digits only (no sign, no blanks), at most `limit`; nullopt otherwise, also for a value
// too large for any integer.
std::optional<std::uint64_t> parseCount(std::string_view text, std::uint64_t limit);

// A seed for the random generator: a count of at most 2^32 - 1.
std::optional<std::uint32_t> parseSeed(std::string_view text);

// What keeps `name` from being read as an input file ("no such file", "is a folder", the reason
// it cannot be read), or nullopt. Nothing is opened here, so a pipe such as <(cat file) is opened
// once, by its reader, which also refuses devices (InputFile).
std::optional<std::string> inputFileProblem(const std::string& name);

// A batch runner's arguments, read front to back: options, the values that follow them, and one
// file.
class ArgumentReader {
public:
    explicit ArgumentReader(std::vector<std::string> args) : args_(std::move(args)) {}

    bool atEnd() const { return next_ == args_.size(); }
    bool valueFollows() const { return next_ < args_.size(); }
    std::string take() { return args_[next_++]; }
    // The value after `option`; a UsageError "<option> needs a value" when none follows.
    std::string takeValue(const std::string& option);
    // `arg` as the runner's one file: a UsageError "unexpected argument '<arg>'" for an option
    // or a second file.
    static void takeFile(const std::string& arg, std::optional<std::string>& file);

private:
    std::vector<std::string> args_;
    std::size_t next_ = 0;
};

// The answer to a lone --help (the usage text) or --version ("<program> <version>"), to print on
// standard output with status 0; nullopt for any other arguments.
std::optional<std::string> helpOrVersion(const std::vector<std::string>& args,
                                         std::string_view program, std::string_view version,
                                         std::string_view usage);

// A seed given on the command line; a UsageError "bad seed '<text>'" when it is none.
std::uint32_t seedArgument(std::string_view text);

// Wrong command-line arguments: a batch runner's main prints the reason and the usage text to
// standard error and exits with status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
