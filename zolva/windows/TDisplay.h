#pragma once
// Zolva's main window `Display`: the problem, the run conditions, the bounds, the Solve button,
// the result and the menu. The handler logic lives in DisplayHandlers; this class places the
// controls, connects them and keeps the window usable during a run.
#include <memory>
#include <optional>

#include <QMainWindow>

#include "shared/Logic/ExitQuestion.h"
#include "shared/QtElements/QtDialogs.h"
#include "shared/QtElements/QtFileChooser.h"
#include "zolva/engine/ProgressLog.h"
#include "zolva/handlers/RunHistory.h"
#include "zolva/windows/DisplayControls.h"

class MenuShortcuts;
class QAction;
class QLineEdit;
class Random;
class UserDialogs;

namespace zolva {

class DisplayHandlers;
class HelpWindow;
class HistoryWindow;
class LandscapeWindow;
class ProgressWindow;
class QtDisplayElements;
class TEquation;

class TDisplay : public QMainWindow {
    Q_OBJECT
public:
    // `random` is the program's generator. Messages and questions go to `dialogs` and the open
    // dialog is `files` where given (tests answer through them), otherwise to the window's own
    // message boxes titled "Zolva" and the file dialog OpenTextFileDialog1. All outlive the
    // window.
    explicit TDisplay(Random& random, UserDialogs* dialogs = nullptr, FileChooser* files = nullptr);
    ~TDisplay() override;

    TEquation& Equation() { return *equation_; }
    HelpWindow& Help() { return *help_; }
    ProgressWindow& Progress() { return *progressWindow_; }
    HistoryWindow& History() { return *historyWindow_; }
    LandscapeWindow& Landscape() { return *landscapeWindow_; }

    void BtSolvClick();
    void OpenFlClick();
    // A problem file named on the command line, opened as Open file opens it.
    void openFile(const std::string& file);
    void LoadFlClick();
    void SavePrbClick();
    void AClearClick();
    void ShwRPNClick();
    void ShwPrgClick();
    void ShwHstClick();
    void ShwLndClick();
    void HelpFlClick();
    void ApTerminate();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenu();
    void connectWarnings();
    void showWarnings();
    QList<QLineEdit*> resultFields() const;
    void followResult();  // the result fields' tool tips, the progress chart and the landscape
    // A problem exported from Trelo opens with the landscape over its first two inputs.
    void followOpened();
    // The chosen file when a window may read it; else nullopt, after a message saying what it is
    // (no such file, a folder, a pipe, a device), so that no read waits on it.
    std::optional<std::string> windowFile(const std::optional<std::string>& file);

    QtDialogs messageBoxes_;
    QtFileChooser OpenTextFileDialog1_;
    UserDialogs& dialogs_;
    FileChooser& files_;
    std::unique_ptr<DisplayControls> controls_;
    TEquation* equation_;
    HelpWindow* help_;
    ProgressLog progress_;
    RunHistory history_;
    ProgressWindow* progressWindow_ = nullptr;
    HistoryWindow* historyWindow_ = nullptr;
    LandscapeWindow* landscapeWindow_ = nullptr;
    QAction* ShwRPN_ = nullptr;
    ExitQuestion exitQuestion_;  // Exit's and the close box's question
    std::unique_ptr<QtDisplayElements> elements_;
    std::unique_ptr<DisplayHandlers> handlers_;
    std::unique_ptr<MenuShortcuts> shortcuts_;
};

}  // namespace zolva
