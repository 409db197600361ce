#include "shared/QtElements/QtDialogs.h"

#include <algorithm>

#include <QFontDatabase>
#include <QMessageBox>
#include <QStringList>

#include "shared/QtElements/LongRun.h"
#include "shared/QtElements/QtText.h"

QString messageBoxText(const std::string& text)
{
    QString plain = qtText(text);
    const QStringList lines = plain.split(QLatin1Char('\n'));
    const auto indented = [](const QString& line) { return line.startsWith(QLatin1String("  ")); };
    if (std::none_of(lines.begin(), lines.end(), indented))
        return plain;
    const QString fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    QString html;
    bool inFixed = false;
    for (const QString& line : lines) {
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
    box.setTextFormat(shown == qtText(text) ? Qt::AutoText : Qt::RichText);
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
    box.setDefaultButton(defaultButton);
    const LongRun::Pause pause;
    return box.exec() == QMessageBox::Yes;
}

bool QtDialogs::escapePressed()
{
    return LongRun::escapePressed(*this);
}
