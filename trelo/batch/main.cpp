// trelo-batch [--seed N] [--extend K] [--learning-rate X] [--momentum M] [--check-per-pass]
// [--init classic|scaled] [--save-network NET] FILE:
// loads a condition file, trains and estimates through the in-memory main window, and prints the
// iteration, the error norm and the results text. trelo-batch --network NET FILE estimates with a
// saved network instead of training. With --csv DATA --inputs COLS --outputs COLS the samples and
// rows to estimate come from a table file instead (--estimate ROWS or --holdout F), --curve FILE
// writes the training curve and --early-stop K stops on the held-out error. --init chooses how a
// fresh run draws the weights: in [0, 1) (classic, a condition file's default) or scaled to the
// layer (scaled, the default of --csv).
#include <cstdint>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/CommandLine.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"
#include "platform/TextLines.h"
#include "trelo/handlers/MemoryDisplay.h"

namespace trelo {

namespace {

struct Options {
    std::optional<std::uint32_t> seed;
    long long extend = 0;  // questions answered Yes before the first No
    bool checkPerPass = false;  // "Check the tolerance once per pass"
    std::optional<std::string> learningRate, momentum, saveNetwork, network;
    std::optional<std::string> csv, inputs, outputs, estimate, holdout, curve, init;
    std::optional<int> earlyStop;
    std::string file;
};

constexpr const char* UsageText =
    "usage: trelo-batch [--seed N] [--extend K] [--learning-rate X] [--momentum M] "
    "[--check-per-pass] [--init classic|scaled] [--save-network NET] FILE\n"
    "       trelo-batch [--seed N] --network NET FILE\n"
    "       trelo-batch [options] --csv DATA --inputs COLS --outputs COLS\n"
    "                   [--estimate ROWS | --holdout F] [--curve FILE] [--early-stop K] FILE\n";

// The option that takes a text value, or nullptr.
std::optional<std::string>* textOption(Options& options, const std::string& arg)
{
    const std::pair<const char*, std::optional<std::string>*> table[] = {
        {"--learning-rate", &options.learningRate},
        {"--momentum", &options.momentum},
        {"--save-network", &options.saveNetwork},
        {"--network", &options.network},
        {"--csv", &options.csv},
        {"--inputs", &options.inputs},
        {"--outputs", &options.outputs},
        {"--estimate", &options.estimate},
        {"--holdout", &options.holdout},
        {"--curve", &options.curve},
        {"--init", &options.init},
    };
    for (const auto& [name, value] : table)
        if (arg == name)
            return value;
    return nullptr;
}

// The held-out share: a number above 0 and below 1.
std::optional<Extended> parseShare(const std::string& text)
{
    try {
        const Extended share = textToExtended(text);
        if (share > 0 && share < 1)
            return share;
    } catch (const ConversionError&) {
    }
    return std::nullopt;
}

// The table options go together: --csv with its columns, one choice of rows to estimate, an
// early stop only with rows whose outputs can be known.
void checkTableOptions(const Options& options)
{
    if (!options.csv) {
        if (options.inputs || options.outputs || options.estimate || options.holdout ||
            options.earlyStop)
            throw UsageError("--inputs, --outputs, --estimate, --holdout and --early-stop go with "
                             "--csv");
        return;
    }
    if (options.network)
        throw UsageError("--csv trains: no --network beside it");
    if (!options.inputs || !options.outputs)
        throw UsageError("--csv needs --inputs and --outputs");
    if (options.estimate && options.holdout)
        throw UsageError("--estimate and --holdout exclude each other");
    if (options.holdout && !parseShare(*options.holdout))
        throw UsageError("bad --holdout share '" + *options.holdout +
                         "': a number above 0 and below 1");
    if (options.earlyStop && !options.estimate && !options.holdout)
        throw UsageError("--early-stop needs rows to estimate: --estimate or --holdout");
    for (const std::string* file : {&*options.csv, options.estimate ? &*options.estimate : nullptr})
        if (file)
            if (const auto problem = inputFileProblem(*file))
                throw UsageError("cannot read '" + *file + "': " + *problem);
}

// The curve as CSV: iteration, training norm and, when measured, the held-out norm.
void writeCurve(const std::string& fileName, const MemoryCurve& curve)
{
    const bool heldOut = !curve.heldOut.empty();
    std::string text =
        heldOut ? "iteration,training norm,held-out norm\n" : "iteration,training norm\n";
    for (std::size_t n = 0; n < curve.points.size(); ++n) {
        text += intToText(curve.points[n].Iter) + "," + exactText(curve.points[n].ErrNorm);
        if (heldOut && n < curve.heldOut.size())
            text += "," + exactText(curve.heldOut[n].ErrNorm);
        text += "\n";
    }
    writeTextFile(fileName, text);
}

Options parseArguments(int argc, char** argv)
{
    Options options;
    std::optional<std::string> file;
    ArgumentReader args({argv + 1, argv + argc});
    while (!args.atEnd()) {
        const std::string arg = args.take();
        if (arg == "--check-per-pass") {
            options.checkPerPass = true;
        } else if (arg == "--seed") {
            options.seed = seedArgument(args.takeValue(arg));
        } else if (arg == "--extend") {
            const std::string value = args.takeValue(arg);
            const auto extend = parseCount(value, INT32_MAX);
            if (!extend)
                throw UsageError("bad --extend count '" + value + "'");
            options.extend = static_cast<long long>(*extend);
        } else if (arg == "--early-stop") {
            const std::string value = args.takeValue(arg);
            const auto patience = parseCount(value, INT32_MAX);
            if (!patience || *patience < 1 || options.earlyStop)
                throw UsageError("bad --early-stop count '" + value + "'");
            options.earlyStop = static_cast<int>(*patience);
        } else if (std::optional<std::string>* value = textOption(options, arg)) {
            const std::string text = args.takeValue(arg);
            if (*value)
                throw UsageError(arg + " given twice");
            *value = text;
        } else {
            ArgumentReader::takeFile(arg, file);
        }
    }
    if (!file)
        throw UsageError("no condition file given");
    options.file = *file;
    if (const auto problem = inputFileProblem(options.file))
        throw UsageError("cannot read '" + options.file + "': " + *problem);
    // A saved network is only estimated with: nothing that trains goes with it.
    if (options.network && (options.extend > 0 || options.learningRate || options.momentum ||
                            options.saveNetwork || options.checkPerPass || options.init))
        throw UsageError("--network estimates without training: no --extend, --learning-rate, "
                         "--momentum, --check-per-pass, --init or --save-network beside it");
    if (options.init && !initialWeightsNamed(*options.init))
        throw UsageError("bad --init choice '" + *options.init + "': classic or scaled");
    checkTableOptions(options);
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
    if (options.csv) {
        ImportChoice choice{*options.inputs, *options.outputs, EstimateRows::None, 0};
        if (options.holdout) {
            choice.rows = EstimateRows::HeldOut;
            choice.share = *parseShare(*options.holdout);
        } else if (options.estimate) {
            choice.rows = EstimateRows::File;
        }
        step([&] { handlers.ImportClick(*options.csv, choice, options.estimate); });
        step([&] {
            if (options.earlyStop && handlers.knownRows().empty())
                display.dialogs.showMessage("--early-stop: the rows to estimate have no known "
                                            "outputs to measure");
        });
        if (options.earlyStop) {
            display.elements().CBEarlyStop.setChecked(true);
            display.elements().EditPatience.setText(intToText(*options.earlyStop));
        }
    }
    if (options.network) {
        step([&] { handlers.OpenNetClick(*options.network); });
    } else {
        if (options.learningRate)
            display.elements().EditRlxParm.setText(*options.learningRate);
        if (options.momentum)
            display.elements().EditAccParm.setText(*options.momentum);
        display.elements().CBPerPass.setChecked(options.checkPerPass);
        if (options.init)
            display.elements().CBScaledWeights.setChecked(*initialWeightsNamed(*options.init) ==
                                                          InitialWeights::Scaled);
        step([&] { handlers.BtDatTraiClick(); });
        if (options.saveNetwork)
            step([&] { handlers.SaveNetClick(*options.saveNetwork); });
    }
    step([&] { handlers.BtRslEstmClick(); });

    std::cout << "Iteration " << display.elements().EditLbIter.text() << '\n'
              << "ErrorNorm " << display.elements().EditErrorNorm.text() << '\n';
    for (const std::string& line : display.elements().MemoResults.lines())
        std::cout << line << '\n';
    if (!handlers.trainingNote().empty())
        std::cerr << handlers.trainingNote() << '\n';
    if (!handlers.heldOutScores().empty())
        std::cout << "HeldOut " << handlers.heldOutScores() << '\n';
    if (options.curve) {
        try {
            writeCurve(*options.curve, display.Curve);
        } catch (const FileError& error) {
            std::cerr << error.what() << '\n';
            status = 1;
        }
    }
    return status;
}

}  // namespace trelo

int main(int argc, char** argv)
{
    return trelo::runBatch(argc, argv);
}
