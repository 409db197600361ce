/*
 * Runs the main window through a fixed script and saves each window as a PNG. A seed source fixed
 * at 1 makes the solve repeatable, and the scripted dialogs write each message to standard error.
 * When problem files exist in the current directory, each is opened and solved, and its landscape
 * is saved too. The exit status is 0 only when every save succeeded and the dialogs recorded no
 * message.
 */
#include "zolva/windows/ScreenshotSession.h"

#include <iostream>
#include <utility>

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include "platform/Random.h"
#include "platform/TextLines.h"
#include "shared/Logic/MemoryElements.h"
#include "zolva/windows/EquationWindow.h"
#include "zolva/windows/HelpWindow.h"
#include "zolva/windows/HistoryWindow.h"
#include "zolva/windows/LandscapeWindow.h"
#include "zolva/windows/ProgressWindow.h"
#include "zolva/windows/TDisplay.h"

namespace zolva {

namespace {
bool save(QWidget& window, const QDir& folder, const char* name)
{
    const QString path = folder.filePath(QString::fromUtf8(name));
    if (window.grab().save(path, "PNG"))
        return true;
    std::cerr << "Cannot write " << path.toStdString() << '\n';
    return false;
}
const char* const NetworkProblemFile = "ZolvaYield.txt";
// Problems whose landscape is pictured after Solve, and the pictures' names.
const std::pair<const char*, const char*> LandscapeProblems[] = {
    {"ZolvaConstrained.txt", "zolva-landscape-constrained.png"},
    {"ZolvaFiveUnknowns.txt", "zolva-landscape-five.png"},
};

}  // namespace

int runScreenshotSession(const QString& folder)
{
    const QDir target(folder);
    // An existing folder is used as it is; otherwise the whole path is created.
    if (!target.exists() && !QDir().mkpath(folder)) {
        std::cerr << "Cannot create " << folder.toStdString() << '\n';
        return 1;
    }
    Random random;
    random.setSeedSource([] { return 1u; });
    ScriptedDialogs dialogs;
    dialogs.onMessage = [](const std::string& text) { std::cerr << text << '\n'; };

    TDisplay display(random, &dialogs);
    display.show();
    display.LoadFlClick();
    display.BtSolvClick();
    display.ShwRPNClick();
    display.HelpFlClick();
    display.ShwPrgClick();
    display.ShwHstClick();
    // Lets the shown windows lay out and paint before they are grabbed.
    QApplication::processEvents();

    bool saved = save(display, target, "zolva-main.png");
    // save is called before &&, so one failed picture does not skip the rest.
    saved = save(display.Equation(), target, "zolva-equations.png") && saved;
    saved = save(display.Help(), target, "zolva-help.png") && saved;
    saved = save(display.Progress(), target, "zolva-progress.png") && saved;
    saved = save(display.History(), target, "zolva-history.png") && saved;

    // A problem exported from a network trained on the two-factor table, solved as it opens.
    if (fileExists(NetworkProblemFile)) {
        // Every question asked while the file opens is answered yes, so no dialog stops the
        // script.
        dialogs.answer = [](const std::string&) { return true; };
        display.openFile(NetworkProblemFile);
        display.BtSolvClick();
        QApplication::processEvents();
        saved = save(display, target, "zolva-network-problem.png") && saved;
        saved = save(display.Landscape(), target, "zolva-landscape.png") && saved;
    }
    // The landscape window is shown once here; the loop below only opens, solves and grabs.
    display.ShwLndClick();
    for (const auto& [problem, picture] : LandscapeProblems)
        if (fileExists(problem)) {
            dialogs.answer = [](const std::string&) { return true; };
            display.openFile(problem);
            display.BtSolvClick();
            QApplication::processEvents();
            saved = save(display.Landscape(), target, picture) && saved;
        }
    // && binds before ?:, so the status is 0 only when every picture was saved and no message was
    // recorded.
    return saved && dialogs.messages.empty() ? 0 : 1;
}

}  // namespace zolva
