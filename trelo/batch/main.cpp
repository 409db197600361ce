// trelo-batch [--seed N] [--extend K] [--learning-rate X] [--momentum M] [--check-per-pass]
// [--save-network NET] FILE:
// loads a condition file, trains and estimates through the in-memory main window, and prints the
// iteration, the error norm and the results text. trelo-batch --network NET FILE estimates with a
// saved network instead of training.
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
    bool checkPerPass = false;  // "Check the tolerance once per pass"
    std::optional<std::string> learningRate, momentum, saveNetwork, network;
    std::string file;
};

constexpr const char* UsageText =
    "usage: trelo-batch [--seed N] [--extend K] [--learning-rate X] [--momentum M] "
    "[--check-per-pass] [--save-network NET] FILE\n"
    "       trelo-batch [--seed N] --network NET FILE\n";

Options parseArguments(int argc, char** argv)
{
    Options options;
    bool haveFile = false;
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg == "--check-per-pass") {
            options.checkPerPass = true;
        } else if (arg == "--seed" || arg == "--extend") {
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
        } else if (arg == "--learning-rate" || arg == "--momentum" || arg == "--save-network" ||
                   arg == "--network") {
            if (a + 1 == argc)
                throw UsageError(arg + " needs a value");
            std::optional<std::string>& value = arg == "--learning-rate"  ? options.learningRate
                                                : arg == "--momentum"     ? options.momentum
                                                : arg == "--save-network" ? options.saveNetwork
                                                                          : options.network;
            if (value)
                throw UsageError(arg + " given twice");
            value = argv[++a];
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
    // A saved network is only estimated with: nothing that trains goes with it.
    if (options.network && (options.extend > 0 || options.learningRate || options.momentum ||
                            options.saveNetwork || options.checkPerPass))
        throw UsageError("--network estimates without training: no --extend, --learning-rate, "
                         "--momentum, --check-per-pass or --save-network beside it");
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
    if (options.network) {
        step([&] { handlers.OpenNetClick(*options.network); });
    } else {
        if (options.learningRate)
            display.elements().EditRlxParm.setText(*options.learningRate);
        if (options.momentum)
            display.elements().EditAccParm.setText(*options.momentum);
        display.elements().CBPerPass.setChecked(options.checkPerPass);
        step([&] { handlers.BtDatTraiClick(); });
        if (options.saveNetwork)
            step([&] { handlers.SaveNetClick(*options.saveNetwork); });
    }
    step([&] { handlers.BtRslEstmClick(); });

    std::cout << "Iteration " << display.elements().EditLbIter.text() << '\n'
              << "ErrorNorm " << display.elements().EditErrorNorm.text() << '\n';
    for (const std::string& line : display.elements().MemoResults.lines())
        std::cout << line << '\n';
    return status;
}

}  // namespace trelo

int main(int argc, char** argv)
{
    return trelo::runBatch(argc, argv);
}
