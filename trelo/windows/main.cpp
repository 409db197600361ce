// Trelo: trains a three-layer neural network on samples and estimates with it.
#include <QApplication>
#include <QFile>
#include <QStringList>

#include "trelo/windows/ScreenshotSession.h"
#include "trelo/windows/TreloWindows.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Trelo");

    const QStringList arguments = QApplication::arguments();
    if (const auto at = arguments.indexOf("--screenshots"); at > 0 && at + 1 < arguments.size())
        return trelo::runScreenshotSession(arguments[at + 1]);

    trelo::TreloWindows windows;
    windows.Display.show();
    // trelo FILE: a condition file, or a table that Import Data opens on.
    if (arguments.size() == 2 && !arguments[1].startsWith("--"))
        windows.Display.openFile(QFile::encodeName(arguments[1]).toStdString());
    return QApplication::exec();
}
