#include "trelo/windows/ScreenshotSession.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include "platform/MemoryElements.h"
#include "platform/TextLines.h"
#include "shared/QtElements/ScriptedFileChooser.h"
#include "trelo/windows/TreloWindows.h"

namespace trelo {

namespace {

constexpr std::uint32_t SessionSeed = 20240601;
const char* const ValidationFile = "Trelovalid.txt";

bool save(QWidget& window, const QDir& directory, const char* name)
{
    QApplication::processEvents();
    const QString path = directory.filePath(name);
    const bool saved = window.grab().save(path);
    QTextStream(stderr) << (saved ? "wrote " : "could not write ") << path << '\n';
    return saved;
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
    for (Field* count : {&e.EditNofIpNd, &e.EditNofHdNd, &e.EditNofOpNd})
        count->setText("29");
    e.CheckBox2.setChecked(true);
    display.BtCnnctDrawClick();
    ok = save(windows.Draw, out, "trelo-connections-large.png") && ok;
    return ok ? 0 : 1;
}

}  // namespace trelo
