#include "trelo/windows/ScreenshotSession.h"

#include <functional>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>
#include <QTimer>

#include "platform/TextLines.h"
#include "shared/Logic/MemoryElements.h"
#include "shared/QtElements/ScriptedFileChooser.h"
#include "trelo/handlers/ConditionLines.h"
#include "trelo/windows/ExportProblemDialog.h"
#include "trelo/windows/ImportDialog.h"
#include "trelo/windows/TreloWindows.h"

namespace trelo {

namespace {

constexpr std::uint32_t SessionSeed = 20240601;
const char* const ValidationFile = "Trelovalid.txt";
const char* const TableFile = "Flowers.csv";
const char* const YieldFile = "Yield.csv";

bool save(QWidget& window, const QDir& directory, const char* name)
{
    QApplication::processEvents();
    const QString path = directory.filePath(name);
    const bool saved = window.grab().save(path);
    QTextStream(stderr) << (saved ? "wrote " : "could not write ") << path << '\n';
    return saved;
}

// Import Data on `file` as a user would: `fill` fills the dialog (false: no picture could be
// written), then OK, and the question "Replace ...?" is answered Yes. False when no dialog opened.
bool importTable(TDisplay& display, ScriptedDialogs& dialogs, ScriptedFileChooser& openDialog,
                 const char* file, const std::function<bool(ImportDialog&)>& fill)
{
    bool ok = true;
    openDialog.answers.push_back(file);
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ImportDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ok = false;
            return;
        }
        ok = fill(*dialog);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    dialogs.answer = [](const std::string& question) { return question.starts_with("Replace "); };
    display.ImportDataClick();
    dialogs.answer = nullptr;
    return ok;
}

void setColumns(ImportDialog& dialog, const char* inputs, const char* outputs)
{
    dialog.findChild<QLineEdit*>("EditInputColumns")->setText(inputs);
    dialog.findChild<QLineEdit*>("EditOutputColumns")->setText(outputs);
}

// Train the hidden nodes given for up to 20,000 iterations with the momentum and early stop given,
// then Estimate.
void trainAndEstimate(TDisplay& display, const char* hidden, const char* momentum, bool earlyStop)
{
    DisplayElements& e = display.elements();
    setCondition(e, "Hidden", hidden);
    setCondition(e, "MaxIteration", "20000");
    e.EditAccParm.setText(momentum);
    e.CBEarlyStop.setChecked(earlyStop);
    display.BtDatTraiClick();
    display.BtRslEstmClick();
}

// Import Data on the three-class table with 30% held out and 15% of the rest for validation, as a
// user would fill the dialog (shown in its own picture); then Train with momentum, the per-pass
// check and the early stop, and Estimate: the main window with its status line and the curve with
// the validation and held-out lines.
bool importSession(TreloWindows& windows, ScriptedDialogs& dialogs, ScriptedFileChooser& openDialog,
                   const QDir& out)
{
    TDisplay& display = windows.Display;
    bool ok = importTable(display, dialogs, openDialog, TableFile, [&](ImportDialog& dialog) {
        setColumns(dialog, "1-4", "5-7");
        dialog.findChild<QRadioButton*>("RadioHeldOut")->setChecked(true);
        dialog.findChild<QLineEdit*>("EditHeldOutShare")->setText("0.3");
        dialog.findChild<QLineEdit*>("EditValidationShare")->setText("0.15");
        return save(dialog, out, "trelo-import.png");
    });
    // Four hidden nodes stop early within the budget: the picture shows the early stop.
    trainAndEstimate(display, "4", "0.9", true);
    ok = save(display, out, "trelo-main-import.png") && ok;
    display.ResponseClick();
    ok = save(windows.Response, out, "trelo-response-flowers.png") && ok;
    windows.Response.close();
    display.BtCurveClick();
    return save(windows.Curve, out, "trelo-training-heldout.png") && ok;
}

// Import Data on the two-factor table, Train, Estimate and Export as Zolva Problem: the main
// window and the export dialog as the user fills it (the save is cancelled).
bool exportSession(TreloWindows& windows, ScriptedDialogs& dialogs, ScriptedFileChooser& openDialog,
                   ScriptedFileChooser& saveDialog, const QDir& out)
{
    TDisplay& display = windows.Display;
    bool ok = importTable(display, dialogs, openDialog, YieldFile, [](ImportDialog& dialog) {
        setColumns(dialog, "1-2", "3");
        return true;
    });
    trainAndEstimate(display, "6", "0.5", false);
    ok = save(display, out, "trelo-main-yield.png") && ok;
    display.ResponseClick();
    windows.Response.BtBestClick();
    ok = save(windows.Response, out, "trelo-response.png") && ok;
    windows.Response.close();

    saveDialog.answers.push_back(std::nullopt);
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ExportProblemDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ok = false;
            return;
        }
        ok = save(*dialog, out, "trelo-export-problem.png") && ok;
        dialog->accept();
    });
    display.ExportProblemClick();
    return ok;
}

}  // namespace

int runScreenshotSession(const QString& directory)
{
    const QDir out(directory);
    if (!out.exists() && !QDir().mkpath(directory))
        return 1;

    ScriptedDialogs dialogs;
    dialogs.onMessage = [](const std::string& text) {
        QTextStream(stderr) << "message: " << text.c_str() << '\n';
    };
    ScriptedFileChooser openDialog, saveDialog;
    TreloWindows windows({&dialogs, &openDialog, &saveDialog});
    TDisplay& display = windows.Display;
    display.random().setSeedSource([] { return SessionSeed; });
    display.show();

    display.BtDatLoadClick();
    display.BtDatTraiClick();
    display.BtRslEstmClick();
    bool ok = save(display, out, "trelo-main.png");

    display.BtCurveClick();
    ok = save(windows.Curve, out, "trelo-training.png") && ok;

    display.BtCnnctDrawClick();
    ok = save(windows.Draw, out, "trelo-connections.png") && ok;

    if (fileExists(ValidationFile)) {
        openDialog.answers.push_back(ValidationFile);
        display.BtGraphClick();  // the y columns start at the output, after the two inputs
        windows.Graph.BtRDrawClick();
        ok = save(windows.Graph, out, "trelo-graph.png") && ok;
    }

    display.Help1Click();
    ok = save(windows.Help, out, "trelo-help.png") && ok;

    // The largest network, whose window scrolls.
    DisplayElements& e = display.elements();
    e.CheckBox1.setChecked(false);
    for (const char* count : {"Inputs", "Hidden", "Outputs"})
        setCondition(e, count, "29");
    e.CheckBox2.setChecked(true);
    display.BtCnnctDrawClick();
    ok = save(windows.Draw, out, "trelo-connections-large.png") && ok;

    if (fileExists(TableFile))
        ok = importSession(windows, dialogs, openDialog, out) && ok;
    if (fileExists(YieldFile))
        ok = exportSession(windows, dialogs, openDialog, saveDialog, out) && ok;
    return ok ? 0 : 1;
}

}  // namespace trelo
