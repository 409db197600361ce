// trelo-batch [--seed N] [--extend K] [--learning-rate X] [--momentum M] [--check-per-pass]
// [--init classic|scaled] [--save-network NET] FILE:
// loads a condition file, trains and estimates through the in-memory main window, and prints the
// iteration, the error norm and the results text. trelo-batch --network NET FILE estimates with a
// saved network instead of training. With --csv DATA --inputs COLS --outputs COLS the samples and
// rows to estimate come from a table file instead (--estimate ROWS or --holdout F), measured once
// per pass unless --check-every-update; --validation F sets training rows aside, --early-stop K
// stops on their error and --curve FILE writes the training curve; --skip-lines N reads the tables
// from line N + 1 and --skip-missing leaves out rows with a missing cell. With --network NET the
// saved network estimates the imported rows. A run refused with a message prints nothing on
// standard output.
// --init chooses how a fresh run draws the weights: in [0, 1) (classic, a condition file's
// default) or scaled to the layer (scaled, the default of --csv).
// --export-problem FILE writes the network's estimate of output K (--output K, its number or
// name; 1 without it) as a Zolva problem file that maximises it, or minimises it with --minimise.
// --profile FILE writes output K's profiles as CSV (each input swept over its range, the others at
// --at V1,V2,..., else at the middle of their ranges), --map I,J --map-file FILE the grid over
// inputs I and J, --grid N values per input (51); with the training rows known, each line ends
// with its distance to the nearest. --best-setting prints the best setting that Zolva's robust
// search finds (--minimise: the least; --seed N, else 1), its nearest training row and whether it
// lies outside the measured region (--region D, 0.1).
#include <cstdint>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/CommaText.h"
#include "platform/CommandLine.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"
#include "platform/TextLines.h"
#include "trelo/engine/MeasuredRegion.h"
#include "trelo/handlers/MemoryDisplay.h"
#include "trelo/handlers/ResponseCsv.h"

namespace trelo {

namespace {

struct Options {
    std::optional<std::uint32_t> seed;
    long long extend = 0;  // questions answered Yes before the first No
    bool checkPerPass = false;  // "Check the tolerance once per pass"
    bool skipMissing = false;  // "Skip rows with missing cells"
    std::optional<std::size_t> skipLines;  // "Start at line" less one
    bool checkEveryUpdate = false;  // --csv runs: the tolerance checked after every update
    bool minimise = false;  // the exported problem minimises the output
    std::optional<std::string> learningRate, momentum, saveNetwork, network;
    std::optional<std::string> csv, inputs, outputs, estimate, holdout, curve, validation, init;
    std::optional<std::string> exportProblem, output;
    std::optional<std::string> profile, at, map, mapFile, grid, region;
    bool bestSetting = false;  // print the best setting
    std::optional<int> earlyStop;
    std::string file;
};

constexpr const char* UsageText =
    "usage: trelo-batch [--seed N] [--extend K] [--learning-rate X] [--momentum M] "
    "[--check-per-pass] [--init classic|scaled] [--save-network NET] FILE\n"
    "       trelo-batch [--seed N] --network NET FILE\n"
    "       trelo-batch [options] --csv DATA --inputs COLS --outputs COLS\n"
    "                   [--estimate ROWS | --holdout F] [--validation F [--early-stop K]]\n"
    "                   [--check-every-update] [--curve FILE] [--network NET]\n"
    "                   [--skip-lines N] [--skip-missing] FILE\n"
    "       any of these with [--export-problem FILE [--output K] [--minimise]]\n"
    "                   [--profile FILE] [--map I,J --map-file FILE] [--grid N] [--at V1,V2,...]\n"
    "                   [--best-setting [--region D]]\n";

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
        {"--validation", &options.validation},
        {"--init", &options.init},
        {"--export-problem", &options.exportProblem},
        {"--output", &options.output},
        {"--profile", &options.profile},
        {"--at", &options.at},
        {"--map", &options.map},
        {"--map-file", &options.mapFile},
        {"--grid", &options.grid},
        {"--region", &options.region},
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
// early stop only with validation rows to watch, and with a saved network nothing that trains.
void checkTableOptions(const Options& options)
{
    if (!options.csv) {
        if (options.inputs || options.outputs || options.estimate || options.holdout ||
            options.earlyStop || options.validation || options.checkEveryUpdate ||
            options.skipLines || options.skipMissing)
            throw UsageError("--inputs, --outputs, --estimate, --holdout, --validation, "
                             "--early-stop, --check-every-update, --skip-lines and "
                             "--skip-missing go with --csv");
        return;
    }
    if (options.network && (options.earlyStop || options.curve || options.checkEveryUpdate))
        throw UsageError("--network estimates without training: no --early-stop, --curve or "
                         "--check-every-update beside it");
    if (!options.inputs || !options.outputs)
        throw UsageError("--csv needs --inputs and --outputs");
    if (options.estimate && options.holdout)
        throw UsageError("--estimate and --holdout exclude each other");
    if (options.checkPerPass && options.checkEveryUpdate)
        throw UsageError("--check-per-pass and --check-every-update exclude each other");
    for (const auto& [name, share] :
         {std::pair{"--holdout", &options.holdout}, std::pair{"--validation", &options.validation}})
        if (*share && !parseShare(**share))
            throw UsageError(std::string("bad ") + name + " share '" + **share +
                             "': a number above 0 and below 1");
    if (options.earlyStop && !options.validation)
        throw UsageError("--early-stop watches the validation rows: give --validation F, the "
                         "share of the training rows to set aside");
    for (const std::string* file : {&*options.csv, options.estimate ? &*options.estimate : nullptr})
        if (file)
            if (const auto problem = inputFileProblem(*file))
                throw UsageError("cannot read '" + *file + "': " + *problem);
}

// The curve as CSV: iteration, training norm and, when measured, the validation and the
// held-out norms.
void writeCurve(const std::string& fileName, const MemoryCurve& curve)
{
    const bool validation = !curve.validation.empty();
    const bool heldOut = !curve.heldOut.empty();
    std::string text = std::string("iteration,training norm") +
                       (validation ? ",validation norm" : "") + (heldOut ? ",held-out norm" : "") +
                       "\n";
    for (std::size_t n = 0; n < curve.points.size(); ++n) {
        text += intToText(curve.points[n].Iter) + "," + exactText(curve.points[n].ErrNorm);
        if (validation && n < curve.validation.size())
            text += "," + exactText(curve.validation[n].ErrNorm);
        if (heldOut && n < curve.heldOut.size())
            text += "," + exactText(curve.heldOut[n].ErrNorm);
        text += "\n";
    }
    writeTextFile(fileName, text);
}

// A saved network estimates imported rows only when it has as many inputs and outputs as the
// columns chosen: the counts that the import wrote into the fields, against the network's.
std::optional<std::string> shapeMismatch(const std::string& network, const std::string& inputs,
                                         const std::string& outputs, const DisplayElements& w)
{
    if (inputs == w.EditNofIpNd.text() && outputs == w.EditNofOpNd.text())
        return std::nullopt;
    return network + ": the network has " + w.EditNofIpNd.text() + " inputs and " +
           w.EditNofOpNd.text() + " outputs; the columns chosen are " + inputs + " inputs and " +
           outputs + " outputs";
}

// The numbers of a comma-separated list, or nothing when an item is no number.
std::optional<std::vector<Extended>> numberList(const std::string& text)
{
    std::vector<Extended> values;
    try {
        for (const std::string& item : splitCommaText(text))
            values.push_back(textToExtended(item));
    } catch (const ConversionError&) {
        return std::nullopt;
    }
    return values;
}

// Writes the profiles and the map of output K and gives the best setting's lines, as the options
// ask; a message says what stops them.
std::vector<std::string> writeResponse(DisplayHandlers& handlers, const Options& options,
                                       UserDialogs& dialogs)
{
    const std::optional<int> output = handlers.outputNamed(options.output.value_or("1"));
    if (!output) {
        dialogs.showMessage("--output " + *options.output + ": no such output; the outputs are " +
                            joinCommaText(handlers.outputNames()));
        return {};
    }
    const TEngine& engine = handlers.engine();
    const int inputs = engine.NofIpNd - 1;
    ResponseNames names{{}, handlers.outputNames()[static_cast<std::size_t>(*output - 1)]};
    const std::vector<std::string>& columns = handlers.columnNames();
    for (int i = 1; i <= inputs; ++i)
        names.inputs.push_back(columns.size() == static_cast<std::size_t>(inputs) +
                                                     static_cast<std::size_t>(engine.NofOpNd)
                                   ? columns[static_cast<std::size_t>(i - 1)]
                                   : "input" + intToText(i));
    std::vector<Extended> point;
    for (int i = 1; i <= inputs; ++i)
        point.push_back((engine.MinX[i] + engine.MaxX[i]) / 2);
    if (options.at) {
        const auto at = numberList(*options.at);
        if (!at || at->size() != point.size()) {
            dialogs.showMessage("--at " + *options.at + ": give " + intToText(inputs) +
                                " numbers, one per input, separated by commas");
            return {};
        }
        point = *at;
    }
    const auto grid = parseCount(options.grid.value_or("51"), 1001);
    if (!grid || *grid < 2) {
        dialogs.showMessage("--grid " + *options.grid + ": a whole number from 2 to 1001");
        return {};
    }
    const int steps = static_cast<int>(*grid);
    const ResponseModel model(engine, handlers.nodeFunction(), *output);
    const ResponseRows rows = handlers.responseRows();
    if (options.profile)
        writeTextFile(*options.profile,
                      joinLines(profileLines(model, point, steps, names, rows.training)));
    if (options.map) {
        const auto pair = numberList(*options.map);
        const auto inputNumber = [inputs](Extended v) {
            return v >= 1 && v <= inputs && v == static_cast<int>(v);
        };
        if (!pair || pair->size() != 2 || !inputNumber((*pair)[0]) || !inputNumber((*pair)[1]) ||
            (*pair)[0] == (*pair)[1]) {
            dialogs.showMessage("--map " + *options.map +
                                ": give two different input numbers "
                                "from 1 to " +
                                intToText(inputs) + ", such as 1,2");
            return {};
        }
        writeTextFile(
            *options.mapFile,
            joinLines(mapLines(model, point, static_cast<int>((*pair)[0]),
                               static_cast<int>((*pair)[1]), steps, names, rows.training)));
    }
    if (!options.bestSetting)
        return {};
    Extended region = MeasuredRegionDefault;
    if (options.region) {
        const auto value = numberList(*options.region);
        if (!value || value->size() != 1 || !((*value)[0] > 0)) {
            dialogs.showMessage("--region " + *options.region + ": a distance above 0");
            return {};
        }
        region = (*value)[0];
    }
    const ExportedProblem problem = handlers.problemFile({*output, options.minimise});
    if (!problem.error.empty()) {
        dialogs.showMessage("--best-setting: " + problem.error);
        return {};
    }
    const BestSetting best =
        searchBestSetting(problem.text, options.minimise, options.seed.value_or(BestSettingSeed));
    if (!best.error.empty()) {
        dialogs.showMessage(best.error);
        return {};
    }
    return bestSettingLines(model, best, names, rows.training, region);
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
        } else if (arg == "--skip-missing") {
            options.skipMissing = true;
        } else if (arg == "--skip-lines") {
            const std::string value = args.takeValue(arg);
            const auto lines = parseCount(value, INT32_MAX);
            if (!lines || options.skipLines)
                throw UsageError("bad --skip-lines count '" + value + "'");
            options.skipLines = static_cast<std::size_t>(*lines);
        } else if (arg == "--check-every-update") {
            options.checkEveryUpdate = true;
        } else if (arg == "--minimise") {
            options.minimise = true;
        } else if (arg == "--best-setting") {
            options.bestSetting = true;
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
    const bool response = options.profile || options.map || options.bestSetting;
    if ((options.output || options.minimise) && !options.exportProblem && !response)
        throw UsageError("--output and --minimise go with --export-problem, --profile, --map or "
                         "--best-setting");
    if (options.map.has_value() != options.mapFile.has_value())
        throw UsageError("--map I,J and --map-file FILE go together");
    if ((options.at || options.grid) && !options.profile && !options.map)
        throw UsageError("--at and --grid go with --profile or --map");
    if (options.region && !options.bestSetting)
        throw UsageError("--region goes with --best-setting");
    checkTableOptions(options);
    return options;
}

}  // namespace

int runBatch(int argc, char** argv)
{
    if (const auto answer =
            helpOrVersion({argv + 1, argv + argc}, "trelo-batch", PROGRAM_VERSION, UsageText)) {
        std::cout << *answer;
        return 0;
    }
    Options options;
    try {
        options = parseArguments(argc, argv);
    } catch (const UsageError& error) {
        std::cerr << "trelo-batch: " << error.what() << '\n' << UsageText;
        return 2;
    }

    MemoryDisplay display;
    bool trained = false;  // the Train step ran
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
        choice.skipLines = options.skipLines.value_or(0);
        choice.skipMissing = options.skipMissing;
        if (options.validation)
            choice.validation = *parseShare(*options.validation);
        step([&] { handlers.ImportClick(*options.csv, choice, options.estimate); });
        if (!handlers.importNote().empty())
            std::cerr << handlers.importNote() << '\n';
        if (options.earlyStop) {
            display.elements().CBEarlyStop.setChecked(true);
            display.elements().EditPatience.setText(intToText(*options.earlyStop));
        }
    }
    if (options.network) {
        const std::string inputs = display.elements().EditNofIpNd.text();
        const std::string outputs = display.elements().EditNofOpNd.text();
        step([&] { handlers.OpenNetClick(*options.network); });
        step([&] {
            if (!options.csv)
                return;
            if (const auto mismatch =
                    shapeMismatch(*options.network, inputs, outputs, display.elements()))
                display.dialogs.showMessage(*mismatch);
        });
    } else {
        if (options.learningRate)
            display.elements().EditRlxParm.setText(*options.learningRate);
        if (options.momentum)
            display.elements().EditAccParm.setText(*options.momentum);
        // An import ticks the per-pass check; a condition file's run checks as asked.
        display.elements().CBPerPass.setChecked(options.csv ? !options.checkEveryUpdate
                                                            : options.checkPerPass);
        if (options.init)
            display.elements().CBScaledWeights.setChecked(*initialWeightsNamed(*options.init) ==
                                                          InitialWeights::Scaled);
        // A network the export would refuse is refused before it is trained.
        if (options.exportProblem)
            step([&] { handlers.refuseWideProblem(); });
        step([&] {
            handlers.BtDatTraiClick();
            trained = true;
        });
        if (options.saveNetwork)
            step([&] { handlers.SaveNetClick(*options.saveNetwork); });
    }
    step([&] { handlers.BtRslEstmClick(); });
    if (options.exportProblem)
        step([&] {
            const std::optional<int> output = handlers.outputNamed(options.output.value_or("1"));
            if (!output)
                display.dialogs.showMessage("--output " + *options.output +
                                            ": no such output; the outputs are " +
                                            joinCommaText(handlers.outputNames()));
            else
                handlers.ExportProblemClick(*options.exportProblem, {*output, options.minimise});
        });

    // The curve is written before the figures are shown, so that a curve that cannot be written
    // refuses the run as any other message does.
    if (options.curve && trained) {  // a run refused before training has no curve
        try {
            writeCurve(*options.curve, display.Curve);
        } catch (const FileError& error) {
            std::cerr << error.what() << '\n';
            status = 1;
        }
    }

    // The best setting's lines come after the run's figures.
    std::vector<std::string> bestLines;
    if (options.profile || options.map || options.bestSetting)
        step([&] {
            try {
                bestLines = writeResponse(handlers, options, display.dialogs);
            } catch (const FileError& error) {
                display.dialogs.showMessage(error.what());
            }
        });

    // A run refused with a message shows no figures: they would be those of no run.
    if (status == 0 && display.dialogs.messages.empty()) {
        std::cout << "Iteration " << display.elements().EditLbIter.text() << '\n'
                  << "ErrorNorm " << display.elements().EditErrorNorm.text() << '\n';
        for (const std::string& line : display.elements().MemoResults.lines())
            std::cout << line << '\n';
        if (!handlers.heldOutScores().empty())
            std::cout << "HeldOut " << handlers.heldOutScores() << '\n';
        for (const std::string& line : bestLines)
            std::cout << line << '\n';
    }
    if (!handlers.trainingNote().empty())
        std::cerr << handlers.trainingNote() << '\n';
    return status;
}

}  // namespace trelo

int main(int argc, char** argv)
{
    return trelo::runBatch(argc, argv);
}
