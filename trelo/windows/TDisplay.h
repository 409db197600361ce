#pragma once
// Trelo's main window "Trelo": the run conditions, the supervised data and the results as text,
// the menus and the buttons that run the engine. The handler logic lives in DisplayHandlers;
// this class lays out the widgets and connects them to it.
#include <memory>

#include <QMainWindow>

#include "platform/Random.h"
#include "shared/QtElements/FileChooser.h"
#include "trelo/handlers/DisplayElements.h"

class ExitQuestion;
class MenuShortcuts;
class QAction;
class QLabel;
class QProgressBar;
class QtDialogs;
class QtFileChooser;
class QtGauge;
class QtMenuItem;

namespace trelo {

class DisplayHandlers;
class TCurve;
class TDraw;
class TEngine;
class TGraph;
class TResponse;
class THelp;

// What the main window asks of the user. Null members get Qt's message boxes and file dialogs;
// tests put scripted answers in their place.
struct DisplayServices {
    UserDialogs* dialogs = nullptr;
    FileChooser* OpenDialog1 = nullptr;
    FileChooser* SaveDialog1 = nullptr;
};

class TDisplay : public QMainWindow {
    Q_OBJECT
public:
    using Services = DisplayServices;

    explicit TDisplay(Services services = {}, QWidget* parent = nullptr);
    ~TDisplay() override;

    // The windows that "Graph" and "Help" open; the program creates them after this one.
    void attachWindows(TDraw& draw, TGraph& graph, THelp& help, TCurve& curve, TResponse& response);
    const DisplayHandlers& handlers() const { return *handlers_; }

    // Menu and button handlers.
    void OpenFlClick();
    void BtDatLoadClick();
    void SaveFlClick();
    void BtCndRsetClick();
    void Terminate();
    void BtCnnctDrawClick();
    void BtGraphClick();
    void BtCurveClick();  // Graph > Training
    void ResponseClick();  // Graph > Response
    void ImportDataClick();  // File > Import Data...
    // A file named on the command line: a table (.csv, .tsv) opens Import Data on it, any other
    // file opens as a condition file.
    void openFile(const std::string& file);
    void ExportClick();  // File > Export Results...
    void ExportProblemClick();  // File > Export as Zolva Problem...
    void OpenNetClick();
    void SaveNetClick();
    void SaveCndClick();
    void Help1Click();
    void BtDatTraiClick();
    void BtRslEstmClick();
    void fixHiddenNode();

    DisplayElements& elements() { return *elements_; }
    UserDialogs& dialogs() { return *dialogs_; }
    FileChooser& OpenDialog1() { return *openDialog_; }
    // OpenDialog1 for the graph's validation file, over the graph window: it shares the files
    // chosen last with the other dialogs.
    std::optional<std::string> chooseValidationFile(QWidget& window);
    Random& random() { return random_; }  // tests and the screenshot session fix its seed
    const Memo& results() const;
    const MemoryCurve& curve() const { return curve_; }
    // The rows to estimate with their known outputs, for the fitting graph; empty without them.
    std::vector<std::string> knownLines() const;
    // The imported columns' names, inputs then outputs; empty without an import.
    std::vector<std::string> columnNames() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Controls;

    void buildControls(QWidget* client);
    void buildMenus();
    void buildStatusLine();
    void followData();
    void importFile(const std::string& file);  // Import Data on a chosen file
    // The chosen file when a window may read it; else nullopt, after a message saying what it is
    // (no such file, a folder, a pipe, a device), so that no read waits on it.
    std::optional<std::string> windowFile(const std::optional<std::string>& file);
    void showSummary();  // the handlers' summary text, whole, in the status bar

    QLabel* StatusLine = nullptr;
    QProgressBar* Gauge1 = nullptr;
    QAction* Fitting1 = nullptr;

    std::unique_ptr<MenuShortcuts> shortcuts_;  // the menu's keys win over the fields' keys
    std::unique_ptr<QtDialogs> qtDialogs_;  // message boxes, and the Escape poll of a run
    std::unique_ptr<QtFileChooser> ownOpenDialog_, ownSaveDialog_;
    UserDialogs* dialogs_;
    FileChooser* openDialog_;
    FileChooser* saveDialog_;

    std::unique_ptr<Controls> controls_;  // the table's fields, check boxes and memos
    std::unique_ptr<QtGauge> gaugeAdapter_;
    int statusMargin_ = 0;  // the status bar's height beyond its line's
    std::unique_ptr<QtMenuItem> fittingAdapter_;
    MemoryCurve curve_;  // the error measurements of training, which "Graph > Training" draws
    std::unique_ptr<DisplayElements> elements_;
    Random random_;
    std::unique_ptr<TEngine> engine_;
    std::unique_ptr<DisplayHandlers> handlers_;
    std::unique_ptr<ExitQuestion> exitQuestion_;  // Exit's and the close box's question

    TDraw* Draw = nullptr;
    TGraph* Graph = nullptr;
    THelp* Help = nullptr;
    TCurve* Curve = nullptr;
    TResponse* Response = nullptr;
};

}  // namespace trelo
