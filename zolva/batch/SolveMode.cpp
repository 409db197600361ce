/*
 * Runs the solve mode of the batch program. parseArguments checks the options and the problem
 * file, throwing UsageError on any mistake. runSolveMode then loads the file into an in-memory
 * main window, sets the options over the file's settings, prints notes and warnings, and solves
 * with the window's Solve handler, once more when continuing. Each message box becomes a line on
 * `err` and sets the status to 1. The result is then printed from the window's fields, or
 * unrounded from the shown result, and the optional landscape is written as CSV.
 */
#include "zolva/batch/SolveMode.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/CommandLine.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"
#include "platform/Random.h"
#include "platform/SystemFiles.h"
#include "zolva/expression/Unknowns.h"
#include "zolva/handlers/ConstraintMethodTable.h"
#include "zolva/handlers/DisplayHandlers.h"
#include "zolva/handlers/LandscapeView.h"
#include "zolva/handlers/MemoryDisplay.h"
#include "zolva/handlers/ProblemWarnings.h"
#include "zolva/handlers/WindowProblem.h"

namespace zolva {

namespace {

// --landscape X,Y --grid N FILE: the rows of the two unknowns, the points a side, the CSV file.
struct LandscapeRequest {
    // Unknown rows are 1-based: 1 for X up to 5 for V.
    std::array<int, 2> rows{};
    int size = 0;
    std::string file;
};

struct Options {
    std::optional<std::uint32_t> seed;
    std::optional<ConstraintMethod> method;
    bool refine = false;
    bool robust = false;
    std::optional<std::string> continueFor;  // the continuation's maximum generation
    bool precise = false;
    std::string file;
    std::optional<LandscapeRequest> landscape;
};

// "--landscape X,Y": the rows (1 = X ... 5 = V) of two distinct unknowns' letters.
std::array<int, 2> landscapeRows(const std::string& text)
{
    // Builds the error for the callers to throw, so that both checks give the same message.
    const auto bad = [&] {
        return UsageError("bad landscape unknowns '" + text + "': give two letters, as x,y");
    };
    // Exactly three characters are accepted, as "x,y".
    if (text.size() != 3 || text[1] != ',')
        throw bad();
    const std::array<int, 2> rows{unknownRow(text[0]), unknownRow(text[2])};
    // unknownRow gives 0 for a character that names no unknown, and the same letter twice is
    // rejected too.
    if (rows[0] == 0 || rows[1] == 0 || rows[0] == rows[1])
        throw bad();
    return rows;
}

int gridArgument(const std::string& text)
{
    // At most five digits, checked before stoi runs, so stoi never sees a non-digit or a number
    // too big for an int.
    const bool digits = !text.empty() && text.size() < 6 &&
                        text.find_first_not_of("0123456789") == std::string::npos;
    if (!digits || std::stoi(text) < LandscapeMinGrid || std::stoi(text) > LandscapeMaxGrid)
        throw UsageError("bad grid size '" + text + "': give " + intToText(LandscapeMinGrid) +
                         " to " + intToText(LandscapeMaxGrid));
    return std::stoi(text);
}

// An option that takes a value and is the last argument is an unexpected argument.
Options parseArguments(const std::vector<std::string>& arguments)
{
    Options options;
    std::optional<std::string> file;
    std::optional<std::array<int, 2>> landscapeAxes;
    std::optional<std::pair<int, std::string>> grid;  // the points a side and the CSV file
    ArgumentReader args(arguments);
    while (!args.atEnd()) {
        const std::string arg = args.take();
        // An option that takes a value matches only when one follows; otherwise it falls through
        // to the file branch.
        const bool valued = args.valueFollows();
        if (arg == "--seed" && valued) {
            options.seed = seedArgument(args.take());
        } else if (arg == "--method" && valued) {
            const std::string word = args.take();
            const std::optional<ConstraintMethod> method = methodOfBatchWord(word);
            if (!method)
                throw UsageError("bad method '" + word + "'");
            options.method = *method;
        } else if (arg == "--refine") {
            options.refine = true;
        } else if (arg == "--robust") {
            options.robust = true;
        } else if (arg == "--precise") {
            options.precise = true;
        } else if (arg == "--continue-for" && valued) {
            options.continueFor = args.take();
            if (options.continueFor->empty() ||
                options.continueFor->find_first_not_of("0123456789") != std::string::npos)
                throw UsageError("bad generation count '" + *options.continueFor + "'");
        } else if (arg == "--landscape" && valued) {
            landscapeAxes = landscapeRows(args.take());
        } else if (arg == "--grid" && valued) {
            const int size = gridArgument(args.take());
            // --grid takes two values: the points a side and then the CSV file.
            grid = {size, args.takeValue("--grid N")};
        } else {
            ArgumentReader::takeFile(arg, file);
        }
    }
    // --landscape and --grid are accepted only together.
    if (landscapeAxes.has_value() != grid.has_value())
        throw UsageError("--landscape X,Y and --grid N FILE go together");
    if (landscapeAxes)
        options.landscape = LandscapeRequest{*landscapeAxes, grid->first, grid->second};
    if (!file)
        throw UsageError("no problem file given");
    options.file = *file;
    // A regular file or a pipe such as <(cat problem.txt), which only its reader opens.
    if (const auto problem = inputFileProblem(options.file)) {
        if (*problem == "is a folder")
            throw UsageError("'" + options.file + "' is a folder, not a problem file");
        throw UsageError("cannot read '" + options.file + "': " + *problem);
    }
    return options;
}

// Writes the last run's landscape as CSV; a message and status 1 when an unknown is not in use
// or the file cannot be written.
int writeLandscape(const LandscapeRequest& request, const DisplayHandlers& handlers,
                   std::ostream& err)
{
    const Problem& problem = handlers.problem();
    // slots holds the position of each axis's row in the problem's unknown list, or -1 when the
    // function does not use it.
    std::array<int, 2> slots{-1, -1};
    for (int axis = 0; axis < 2; ++axis) {
        for (int u = 0; u < problem.conditions.NofUkw; ++u)
            if (problem.unknowns[u] == request.rows[axis])
                slots[axis] = u;
        if (slots[axis] < 0) {
            err << "landscape: the function has no unknown " << shownLetter(request.rows[axis])
                << '\n';
            return 1;
        }
    }
    // The landscape is computed from the last run's report over the two slots, size points a side.
    const RunLandscape land = ComputeRunLandscape(
        problem, handlers.report(), handlers.engine().lastRun(), slots[0], slots[1], request.size);
    try {
        replaceFile(request.file, landscapeCsv(problem, land.grid));
    } catch (const PlatformError& error) {
        err << error.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int runSolveMode(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const Options options = parseArguments(args);

    // The window lives only in memory; onMessage turns each message box into a line on err and
    // sets status 1.
    MemoryDisplay display;
    Random random;
    int status = 0;
    display.dialogs.onMessage = [&](const std::string& text) {
        err << text << '\n';
        status = 1;
    };
    DisplayHandlers handlers(display.elements(), random, display.typedWork());
    handlers.OpenFilesRt(options.file);
    // A problem file that fails to open stops here, before any run.
    if (status != 0)
        return status;
    // The options given win over the file's settings; without either, the defaults hold.
    const DisplayElements& window = display.elements();
    // These are set after OpenFilesRt, so they override the Method, Refine, Robust and Seed lines
    // it has just loaded.
    if (options.method)
        window.RGCnstMthd.setItemIndex(itemOfMethod(*options.method));
    if (options.refine)
        window.CBRefine.setChecked(true);
    if (options.robust)
        window.CBRobust.setChecked(true);
    if (options.seed)
        window.EditSeed.setText(intToText(*options.seed));
    if (const std::string note = handlers.sourceNote(); !note.empty())
        err << "note: " << note << '\n';
    for (const std::string& warning : problemWarnings(display.elements()))
        err << "warning: " << warning << '\n';
    if (const std::vector<int> unapplied = unappliedConstraints(display.elements());
        !unapplied.empty())
        err << "warning: " << constraintsSubject(unapplied)
            << " not applied: no constraint method is chosen (--method none)\n";
    handlers.runWithoutMethod(true);
    // The function evaluations of every run started here: a continued run adds its own.
    long long evaluations = 0;
    // Adds up the evaluations of each run that leaves a report, so a continued run counts on top
    // of the first one.
    const auto solve = [&] {
        handlers.BtSolvClick();
        if (handlers.report())
            evaluations += handlers.report()->evaluations;
    };
    solve();
    if (!handlers.report())
        return status;  // refused, or ended by a fault: no run to print
    if (options.continueFor) {
        // A continuation is asked for through the window itself: the maximum-generation field and
        // the Continue box, then Solve again.
        display.elements().EditMaxItr.setText(*options.continueFor);
        display.elements().CBContinue.setChecked(true);
        solve();
        if (status != 0)
            return status;  // the continued run refused: the first run's figures are not its own
    }
    if (handlers.report())
        for (const std::string& note : handlers.report()->notes)
            err << "note: " << note << '\n';
    // A failed landscape sets status 1, but the results are still printed.
    if (options.landscape && writeLandscape(*options.landscape, handlers, err) != 0)
        status = 1;

    if (!options.precise) {
        // The field texts are printed as the window shows them.
        out << "Value=" << display.elements().EditBestVal.text() << '\n';
        for (int row = 0; row < 5; ++row)
            out << upperAscii(UnknownLetters[row]) << '='
                << display.elements().EditSolutn[row]->text() << '\n';
        return status;
    }
    // The shown result unrounded; a row that the result does not fill stays empty.
    std::array<std::string, 5> rows;
    std::string value;
    // Only unknowns numbered 1 to 5 are placed: unknowns {1, 3} fill X and Z and leave Y empty.
    if (const std::optional<ShownResult>& shown = handlers.shownResult()) {
        value = exactText(shown->value);
        for (int i = 0; i < shown->count; ++i)
            if (shown->unknowns[i] >= 1 && shown->unknowns[i] <= 5)
                rows[shown->unknowns[i] - 1] = exactText(shown->values[i]);
    }
    out << "Value=" << value << '\n';
    for (int row = 0; row < 5; ++row)
        out << upperAscii(UnknownLetters[row]) << '=' << rows[row] << '\n';
    // The evaluation count is printed only with --precise.
    out << "Evaluations=" << evaluations << '\n';
    return status;
}

}  // namespace zolva
