// trelo-batch [--seed N] [--extend K] FILE: loads a condition file, trains and estimates through
// the in-memory main window, and prints the iteration, the error norm and the results text.
#include <cstdint>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/CommandLine.h"
#include "trelo/windows/MemoryDisplay.h"

namespace trelo {

namespace {

struct Options {
    std::optional<std::uint32_t> seed;
    long long extend = 0;  // questions answered Yes before the first No
    std::string file;
};

constexpr const char* UsageText = "usage: trelo-batch [--seed N] [--extend K] FILE\n";

// Wrong command-line arguments: the reason and the usage text go to standard error, and the
// program exits with status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Options parseArguments(int argc, char** argv)
{
    Options options;
    bool haveFile = false;
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg == "--seed" || arg == "--extend") {
            if (a + 1 == argc)
                throw UsageError(arg + " needs a value");
            const std::string value = argv[++a];
            if (arg == "--seed") {
                options.seed = parseSeed(value);
                if (!options.seed)
                    throw UsageError("bad seed '" + value + "'");
            } else {
                const auto extend = parseCount(value, INT32_MAX);
                if (!extend)
                    throw UsageError("bad --extend count '" + value + "'");
                options.extend = static_cast<long long>(*extend);
            }
        } else if (arg.starts_with("-") || haveFile) {
            throw UsageError("unexpected argument '" + arg + "'");
        } else {
            options.file = arg;
            haveFile = true;
        }
    }
    if (!haveFile)
        throw UsageError("no condition file given");
    if (const auto problem = inputFileProblem(options.file))
        throw UsageError("cannot read '" + options.file + "': " + *problem);
    return options;
}

}  // namespace

int runBatch(int argc, char** argv)
{
    Options options;
    try {
        options = parseArguments(argc, argv);
    } catch (const UsageError& error) {
        std::cerr << "trelo-batch: " << error.what() << '\n' << UsageText;
        return 2;
    }

    MemoryDisplay display;
    if (options.seed)
        display.random.setSeedSource([seed = *options.seed] { return seed; });
    int status = 0;
    display.dialogs.onMessage = [&status](const std::string& text) {
        std::cerr << text << '\n';
        status = 1;
    };
    long long yesLeft = options.extend;
    display.dialogs.answer = [&yesLeft](const std::string& question) {
        const bool yes = yesLeft > 0;
        if (yes)
            --yesLeft;
        std::cerr << question << (yes ? " Yes" : " No") << '\n';
        return yes;
    };

    DisplayHandlers& handlers = *display.handlers;
    // Each step runs only while no earlier step ended with a message.
    const auto step = [&](auto&& handler) {
        if (display.dialogs.messages.empty())
            handler();
    };
    // All Clear, then the file read once: a pipe such as <(cat file) loads like a file.
    step([&] { handlers.BtCndRsetClick(); });
    step([&] { handlers.BtCndLoadClick(options.file); });
    step([&] { handlers.BtDatTraiClick(); });
    step([&] { handlers.BtRslEstmClick(); });

    std::cout << "Iteration " << display.EditLbIter.text() << '\n'
              << "ErrorNorm " << display.EditErrorNorm.text() << '\n';
    for (const std::string& line : display.MemoResults.lines())
        std::cout << line << '\n';
    return status;
}

}  // namespace trelo

int main(int argc, char** argv)
{
    return trelo::runBatch(argc, argv);
}
