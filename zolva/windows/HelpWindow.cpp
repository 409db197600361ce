#include "zolva/windows/HelpWindow.h"

#include <QFont>
#include <QString>

#include "shared/QtElements/WindowPlacement.h"
#include "zolva/handlers/HelpText.h"

namespace zolva {

HelpWindow::HelpWindow(QWidget* owner) : QTextBrowser(owner)
{
    setWindowFlag(Qt::Window);
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(QStringLiteral("Zolva Help"));
    closeOnEscape(*this);
    // Running text reads better in DejaVu Sans than in the windows' Tahoma, whose lines sit close.
    setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    document()->setDefaultStyleSheet(QStringLiteral("p, li { line-height: 125%; }"));
    setHtml(QString::fromStdString(zolvaHelpText()));
    resize(560, 600);
}

}  // namespace zolva
