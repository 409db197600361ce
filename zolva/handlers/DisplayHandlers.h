#pragma once
// The main window's handler logic, without Qt: Solve, the result display, All Clear, and loading
// and saving problem files. Every event handler runs through the platform's top-level error handler,
// so an uncaught error ends it with a message box.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Random.h"
#include "shared/Logic/WorkBaseline.h"
#include "zolva/engine/EngineTypes.h"
#include "zolva/engine/TEngine.h"
#include "zolva/handlers/DisplayElements.h"
#include "zolva/handlers/FieldPlaces.h"
#include "zolva/handlers/RunHistory.h"
#include "zolva/problem/ProblemFile.h"

namespace zolva {

// A result as the fields show it, unrounded.
struct ShownResult {
    int count = 0;
    Extended value = 0;
    TUkwValues values{};
    UnknownsList unknowns{};
};

class DisplayHandlers {
public:
    // The elements must outlive the handlers; `random` is the program's one generator;
    // `typedWork` are the window's inputs whose change would lose work.
    DisplayHandlers(const DisplayElements& elements, Random& random,
                    WorkBaseline::Inputs typedWork);
    DisplayHandlers(const DisplayHandlers&) = delete;
    DisplayHandlers& operator=(const DisplayHandlers&) = delete;

    // "Solve": checks the population field, clears the results, reads the problem from the
    // window and runs the engine on it. With "Continue run" checked, a run that cannot go on
    // from the last one changes no result.
    void BtSolvClick();
    // "All Clear" (the window has already asked "Clear all fields?"): empties every field, the
    // gauge and the progress chart, and unticks the constraints and the options.
    void AClearClick();
    // "Load Sample": loads "ZolvaInput.txt" from the current directory.
    void LoadFlClick();
    // "Open file" with the open dialog's outcome; nullopt when the dialog was cancelled.
    void OpenFlClick(const std::optional<std::string>& fileName);
    // Loads the named problem file into the fields. The whole file is read and checked first: a
    // file that cannot be read or lacks a line or value that the problem needs changes nothing,
    // and its message names the file, the line and what is missing. Load Sample and Open file
    // then ask before they replace work that would be lost (No changes nothing); this call, the
    // batch runner's, does not ask. The file's settings set the method, Robust search, Refine and
    // the seed (none: an empty Seed field; the others stay as they were); the result, the gauge
    // and the progress chart are emptied.
    void OpenFilesRt(const std::string& name);
    // Loads a history row's problem back into the window, with its method, options and seed and
    // its generations as Maximum Generation, so that Solve repeats the run; asks before it
    // replaces work that would be lost, as Open file does.
    void LoadHstClick(const HistoryRow& row);
    // "Save Problem..." with the save dialog's outcome: writes the problem the fields hold as a
    // problem file that Open file reads back into the same fields; nullopt writes nothing.
    void SavePrbClick(const std::optional<std::string>& fileName);
    // The texts of the problem the fields hold, with the method, the options and the seed. A
    // Seed field that holds no seed raises the conversion error.
    ProblemText problemText() const;

    // While the function field holds the function a problem file gave with a "Network" line:
    // where it came from, and what the unknowns stand for, for the warning line; else empty.
    std::string sourceNote() const;

    // Whether closing the window would lose work: a field, check box or the constraint method
    // differs from what it was when the window opened, after the last load or after All Clear,
    // or a result is shown.
    bool workWouldBeLost() const;

    // The user typed in the Seed field: its text, even the seed the last run wrote there, now
    // fixes the next run's seed.
    void SeedTyped() { runSeed_.reset(); }

    // Builds the unknowns list from the function's text and writes its length into EditNofUkw.
    void FunctnCnfrm(UnknownsList& unknowns);
    // Shows a result: the value and the values of the unknowns in their rows.
    void DisplaySols(int count, Extended bestVal, const TUkwValues& values,
                     const UnknownsList& unknowns);

    // Opt-in records of the runs from now on: each run's progress per generation, and a row in
    // the history for each run that Solve started. Each must outlive the handlers (or be
    // replaced by nullptr).
    void recordProgress(ProgressLog* log)
    {
        progress_ = log;
        engine_.recordProgress(log);
    }
    void recordHistory(RunHistory* history) { history_ = history; }
    // Whether Solve runs with constraints in use and no constraint method chosen, ignoring the
    // constraints (zolva-batch --method none); by default it refuses with a message.
    void runWithoutMethod(bool on) { applyNoMethod_ = on; }

    const TEngine& engine() const { return engine_; }
    // The problem the last Solve read; empty before it and after All Clear.
    const Problem& problem() const { return problem_; }
    // The report of the last Solve's run; nothing before the first Solve, and nothing when the
    // last one was refused before its run began.
    const std::optional<RunReport>& report() const { return report_; }
    // Whether the window shows the last Solve's run (its problem(), report() and the engine's
    // state): from the end of its run until a load or All Clear.
    bool runShown() const { return runShown_; }
    // The result the fields show; nothing while they are empty.
    const std::optional<ShownResult>& shownResult() const { return shown_; }
    // That result with all 21 significant digits, a line each: "Value=...", then "X=..." and so
    // on for the unknowns in use; empty while the fields are.
    std::string shownResultText() const;

private:
    void solve();
    // The seed the Seed field fixes for a new run: none when it is empty or holds the seed the
    // last run wrote; after a message, nothing when it holds no seed.
    std::optional<std::optional<std::uint32_t>> fixedSeed();
    // What a run tells the window: the RPN texts, the gauge, Escape and the results.
    RunCallbacks runCallbacks();
    void addHistoryRow(const RunReport& report, ProblemText solved);
    void clearResults();
    // Empties the results, the formula window, the gauge and the progress chart: the window
    // shows no run.
    void clearRun();
    enum class Replacing { Silently, AfterAsking };
    void loadProblem(const std::string& name, Replacing replacing = Replacing::AfterAsking);
    // Fills the window with a problem and its settings, with no run shown.
    void showProblem(const ProblemText& problem);
    // The method, the options and the seed (none unless the Seed field holds one) in the window.
    RunSettings windowSettings() const;
    // The fields' problem with the unknowns' names and the source of the loaded problem, while
    // the function is the one it had.
    ProblemText fieldsProblem() const;

    DisplayElements elements_;
    Random& random_;
    TEngine engine_;
    Problem problem_;
    std::optional<RunReport> report_;
    WorkBaseline baseline_;
    std::optional<ShownResult> shown_;
    RunHistory* history_ = nullptr;
    ProgressLog* progress_ = nullptr;
    bool applyNoMethod_ = false;
    bool runShown_ = false;
    // The Seed field's text as the last run wrote it, until the user types there or a load or
    // All Clear replaces it.
    std::optional<std::string> runSeed_;
    // The last problem loaded: its function, the unknowns' names and where the function came
    // from; they go with that function.
    ProblemText loaded_;
    // The problem file's line of each field that still holds the text the last load gave it.
    FieldPlaces places_;
};

}  // namespace zolva
