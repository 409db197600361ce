// Zolva: maximises a function of up to five unknowns with a genetic algorithm.
//   zolva                      the program
//   zolva FILE                 the program with a problem file open
//   zolva --screenshots DIR    saves pictures of a sample session into DIR and ends
#include <iostream>

#include <QApplication>
#include <QFile>
#include <QStringList>

#include "platform/Random.h"
#include "zolva/windows/ScreenshotSession.h"
#include "zolva/windows/TDisplay.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zolva"));

    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("--screenshots"))
        return zolva::runScreenshotSession(arguments[2]);
    const bool withFile = arguments.size() == 2 && !arguments[1].startsWith("--");
    if (arguments.size() != 1 && !withFile) {
        std::cerr << "usage: zolva [FILE | --screenshots DIR]\n";
        return 2;
    }

    Random random;
    zolva::TDisplay display(random);
    display.show();
    if (withFile)
        display.openFile(QFile::encodeName(arguments[1]).toStdString());
    return QApplication::exec();
}
