/*
 * Shows the window's message boxes and Yes/No questions modally with exec. Each box is open under
 * a LongRun::Pause, so a running LongRun's filter lets the box's input through. Message text goes
 * through messageBoxText, which puts runs of lines indented by two blanks into fixed-pitch pre
 * blocks. The Escape poll forwards to LongRun with these dialogs as the key.
 */
#include "shared/QtElements/QtDialogs.h"

#include <algorithm>

#include <QFontDatabase>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <QTimer>

#include "shared/QtElements/LongRun.h"
#include "shared/QtElements/QtText.h"
#include "shared/QtElements/WindowPlacement.h"

namespace {

// A message box sizes itself to its text as it is shown, whatever the screen: a box that came
// out larger than the screen's available area is cut down to it, and a box that reaches past an
// edge is moved inside, so that its OK button can be reached.
void keepOnScreen(QWidget& box)
{
    const QRect available = box.screen()->availableGeometry();
    const QMargins margins = frameMargins(box);
    // The largest size the box itself may take so that its frame still fits inside the available
    // area.
    const QSize most = available.size().shrunkBy(margins);
    if (box.width() > most.width() || box.height() > most.height())
        box.setFixedSize(box.size().boundedTo(most));
    const QRect frame = box.frameGeometry();
    // The max keeps the upper bound at or above the lower one, so clamp has a valid range even for
    // a frame wider than the area. Example: available left 0 and right 1919, frame width 400 at x
    // 1700: the upper bound is 1520, and the box moves to x 1520.
    const int x = std::clamp(frame.left(), available.left(),
                             std::max(available.left(), available.right() + 1 - frame.width()));
    const int y = std::clamp(frame.top(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - frame.height()));
    if (x != frame.left() || y != frame.top())
        box.move(x, y);
}

}  // namespace

QString messageBoxText(const std::string& text)
{
    QString plain = qtText(text);
    const QStringList lines = plain.split(QLatin1Char('\n'));
    const auto indented = [](const QString& line) { return line.startsWith(QLatin1String("  ")); };
    // Without indented lines the result equals qtText(text), and showMessage relies on that
    // equality to choose the text format.
    if (std::none_of(lines.begin(), lines.end(), indented))
        return plain;
    const QString fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    QString html;
    bool inFixed = false;
    for (const QString& line : lines) {
        // Crossing between plain and indented lines opens or closes a pre block. Otherwise lines
        // are joined with "\n" inside pre and with <br> outside it, and nothing comes before the
        // first line. Example: "Bad formula\n  x+*y\n    ^" gives "Bad formula<pre ...>  x+*y\n
        // ^</pre>".
        if (indented(line) != inFixed) {
            html += inFixed ? QStringLiteral("</pre>")
                            : QStringLiteral("<pre style=\"font-family: '%1', monospace\">")
                                  .arg(fixed.toHtmlEscaped());
            inFixed = !inFixed;
        } else if (!html.isEmpty()) {
            html += inFixed ? QStringLiteral("\n") : QStringLiteral("<br>");
        }
        html += line.toHtmlEscaped();
    }
    if (inFixed)
        html += QStringLiteral("</pre>");
    return html;
}

void QtDialogs::showMessage(const std::string& text)
{
    const QString shown = messageBoxText(text);
    QMessageBox box(QMessageBox::NoIcon, title_, shown, QMessageBox::Ok, &window_);
    // Unchanged text keeps Qt's AutoText detection; changed text is the HTML built by
    // messageBoxText.
    box.setTextFormat(shown == qtText(text) ? Qt::AutoText : Qt::RichText);
    QTimer::singleShot(0, &box, [&box] { keepOnScreen(box); });  // once exec has shown it
    // The pause lives until exec returns, so the run's filter takes input again only after the box
    // has closed.
    const LongRun::Pause pause;
    box.exec();
}

bool QtDialogs::askYesNo(const std::string& question)
{
    return ask(question, QMessageBox::Yes);
}

bool QtDialogs::askDestructive(const std::string& question)
{
    return ask(question, QMessageBox::No);
}

bool QtDialogs::ask(const std::string& question, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(QMessageBox::Question, title_, qtText(question),
                    QMessageBox::Yes | QMessageBox::No, &window_);
    // askYesNo makes Yes the default and askDestructive makes No the default, so Enter alone
    // answers a destructive question with No.
    box.setDefaultButton(defaultButton);
    const LongRun::Pause pause;
    // Any answer but Yes, including closing the box, gives false.
    return box.exec() == QMessageBox::Yes;
}

bool QtDialogs::escapePressed()
{
    return LongRun::escapePressed(*this);
}
