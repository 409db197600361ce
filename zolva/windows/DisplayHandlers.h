#pragma once
// The main window's handler logic, without Qt: Solve, the result display, All Clear and the
// problem file loader. Every event handler runs through the platform's top-level error handler,
// so an uncaught error ends it with a message box.
#include <optional>
#include <string>

#include "platform/Random.h"
#include "zolva/engine/DisplayElements.h"
#include "zolva/engine/EngineTypes.h"
#include "zolva/engine/TEngine.h"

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
    // The elements must outlive the handlers; `random` is the program's one generator.
    DisplayHandlers(const DisplayElements& elements, Random& random);
    DisplayHandlers(const DisplayHandlers&) = delete;
    DisplayHandlers& operator=(const DisplayHandlers&) = delete;

    // "Solve": checks the population field, clears the results and runs the engine. With
    // "Continue run" checked, a run that cannot go on from the last one changes no result.
    void BtSolvClick();
    // "All Clear" (the window has already asked "Clear all fields?").
    void AClearClick();
    // "Load Sample": loads "ZolvaInput.txt" from the current directory.
    void LoadFlClick();
    // "Open file" with the open dialog's outcome; nullopt when the dialog was cancelled.
    void OpenFlClick(const std::optional<std::string>& fileName);
    // Loads the named problem file into the fields.
    void OpenFilesRt(const std::string& name);

    // Builds the unknowns list from the function's text and writes its length into EditNofUkw.
    void FunctnCnfrm(UnknownsList& unknowns);
    // Shows a result: the value and the values of the unknowns in their rows.
    void DisplaySols(int count, Extended bestVal, const TUkwValues& values,
                     const UnknownsList& unknowns);

    const TEngine& engine() const { return engine_; }
    // The result the fields show; nothing while they are empty.
    const std::optional<ShownResult>& shownResult() const { return shown_; }

private:
    void solve();
    void clearResults();
    void loadProblem(const std::string& name);

    DisplayElements elements_;
    TEngine engine_;
    std::optional<ShownResult> shown_;
};

}  // namespace zolva
