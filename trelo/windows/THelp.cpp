/*
 * A help window: the text browser becomes its own top-level window that Escape closes, loads the
 * help HTML once, and Help1Click returns to the start before showing it.
 */
#include "trelo/windows/THelp.h"

#include <QTextCursor>

#include "shared/QtElements/WindowPlacement.h"
#include "trelo/handlers/HelpText.h"

namespace trelo {

THelp::THelp(QWidget* parent) : QTextBrowser(parent)
{
    setWindowFlag(Qt::Window);
    setObjectName("Help");
    setWindowTitle("Trelo Help");
    closeOnEscape(*this);
    setOpenExternalLinks(false);
    setHtml(treloHelpText());
    resize(560, 520);
}

void THelp::Help1Click()
{
    moveCursor(QTextCursor::Start);
    show();
    raise();
    activateWindow();
}

}  // namespace trelo
