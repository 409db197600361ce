// Trelo: trains a three-layer neural network on samples and estimates with it.
#include <QApplication>
#include <QStringList>

#include "ScreenshotSession.h"
#include "TreloWindows.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Trelo");

    const QStringList arguments = QApplication::arguments();
    if (const auto at = arguments.indexOf("--screenshots"); at > 0 && at + 1 < arguments.size())
        return runScreenshotSession(arguments[at + 1]);

    TreloWindows windows;
    windows.Display.show();
    return QApplication::exec();
}
