/*
 * Checks batch-runner arguments before a run. Counts and seeds share parseCount. The input file is
 * judged by its status and read permission without being opened. ArgumentReader hands out
 * arguments in order and raises UsageError for wrong ones.
 */
#include "platform/CommandLine.h"

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <unistd.h>

#include "platform/SystemFiles.h"

std::optional<std::uint64_t> parseCount(std::string_view text, std::uint64_t limit)
{
    // Empty text and any byte but a digit fail here, so from_chars sees digits only; "007" is 7.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value beyond 2^64 - 1 comes back as result_out_of_range and fails like one above limit.
    if (error != std::errc{} || end != text.data() + text.size() || value > limit)
        return std::nullopt;
    return value;
}

std::optional<std::uint32_t> parseSeed(std::string_view text)
{
    const std::optional<std::uint64_t> value = parseCount(text, UINT32_MAX);
    if (!value)
        return std::nullopt;
    // The limit makes this narrowing lossless: "4294967295" is the largest seed.
    return static_cast<std::uint32_t>(*value);
}

std::optional<std::string> inputFileProblem(const std::string& name)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(name, error);
    // A status that could not be read also counts as no such file.
    if (!std::filesystem::exists(status))
        return "no such file";
    if (std::filesystem::is_directory(status))
        return "is a folder";
    if (::access(name.c_str(), R_OK) != 0)
        return fileErrorReason(errno);
    return std::nullopt;
}

std::string ArgumentReader::takeValue(const std::string& option)
{
    if (!valueFollows())
        throw UsageError(option + " needs a value");
    return take();
}

void ArgumentReader::takeFile(const std::string& arg, std::optional<std::string>& file)
{
    // Any argument starting with "-", "-" alone included, is refused, and so is a file after the
    // first.
    if (arg.starts_with("-") || file)
        throw UsageError("unexpected argument '" + arg + "'");
    file = arg;
}

std::uint32_t seedArgument(std::string_view text)
{
    const std::optional<std::uint32_t> seed = parseSeed(text);
    if (!seed)
        throw UsageError("bad seed '" + std::string(text) + "'");
    return *seed;
}

std::optional<std::string> helpOrVersion(const std::vector<std::string>& args,
                                         std::string_view program, std::string_view version,
                                         std::string_view usage)
{
    // Only a lone argument is answered: "--help x" gives nullopt.
    if (args.size() != 1)
        return std::nullopt;
    if (args[0] == "--help" || args[0] == "-h")
        return std::string(usage);
    if (args[0] == "--version")
        return std::string(program) + " " + std::string(version) + "\n";
    return std::nullopt;
}
