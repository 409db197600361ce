// trelo-batch [--seed N] [--extend K] [--learning-rate X] [--momentum M] [--save-network NET] FILE:
// loads a condition file, trains and estimates through the in-memory main window, and prints the
// iteration, the error norm and the results text. trelo-batch --network NET FILE estimates with a
// saved network instead of training.
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "platform/TextLines.h"
#include "trelo/windows/MemoryDisplay.h"

namespace trelo {

namespace {

struct Options {
    std::optional<std::uint32_t> seed;
    long long extend = 0;  // questions answered Yes before the first No
    std::optional<std::string> learningRate, momentum, saveNetwork, network;
    std::string file;
};

constexpr const char* Usage =
    "usage: trelo-batch [--seed N] [--extend K] [--learning-rate X] [--momentum M] "
    "[--save-network NET] FILE\n"
    "       trelo-batch [--seed N] --network NET FILE";

// Decimal digits only, at most `limit`; a number too large for any count is refused too.
std::optional<unsigned long long> parseCount(const std::string& text, unsigned long long limit)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    unsigned long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || value > limit)
        return std::nullopt;
    return value;
}

std::optional<Options> parseArguments(int argc, char** argv)
{
    Options options;
    bool haveFile = false;
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        if ((arg == "--seed" || arg == "--extend") && a + 1 < argc) {
            const bool seed = arg == "--seed";
            const auto value = parseCount(argv[++a], seed ? UINT32_MAX : INT32_MAX);
            if (!value)
                return std::nullopt;
            if (seed)
                options.seed = static_cast<std::uint32_t>(*value);
            else
                options.extend = static_cast<long long>(*value);
        } else if ((arg == "--learning-rate" || arg == "--momentum" || arg == "--save-network" ||
                    arg == "--network") &&
                   a + 1 < argc) {
            std::optional<std::string>& value = arg == "--learning-rate"  ? options.learningRate
                                                : arg == "--momentum"     ? options.momentum
                                                : arg == "--save-network" ? options.saveNetwork
                                                                          : options.network;
            if (value)
                return std::nullopt;
            value = argv[++a];
        } else if (arg.starts_with("-") || haveFile) {
            return std::nullopt;
        } else {
            options.file = arg;
            haveFile = true;
        }
    }
    if (!haveFile || !fileExists(options.file) || !std::ifstream(options.file))
        return std::nullopt;
    // A saved network is only estimated with: nothing that trains goes with it.
    if (options.network &&
        (options.extend > 0 || options.learningRate || options.momentum || options.saveNetwork))
        return std::nullopt;
    return options;
}

}  // namespace

int runBatch(int argc, char** argv)
{
    const std::optional<Options> options = parseArguments(argc, argv);
    if (!options) {
        std::cerr << Usage << '\n';
        return 2;
    }

    MemoryDisplay display;
    if (options->seed)
        display.random.setSeedSource([seed = *options->seed] { return seed; });
    int status = 0;
    display.dialogs.onMessage = [&status](const std::string& text) {
        std::cerr << text << '\n';
        status = 1;
    };
    long long yesLeft = options->extend;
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
    step([&] { handlers.OpenFlClick(options->file); });
    if (options->network) {
        step([&] { handlers.OpenNetClick(*options->network); });
    } else {
        if (options->learningRate)
            display.EditRlxParm.setText(*options->learningRate);
        if (options->momentum)
            display.EditAccParm.setText(*options->momentum);
        step([&] { handlers.BtDatTraiClick(); });
        if (options->saveNetwork)
            step([&] { handlers.SaveNetClick(*options->saveNetwork); });
    }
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
