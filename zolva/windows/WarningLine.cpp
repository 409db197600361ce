/*
 * Places the warnings label and fills it, joining the warnings into one elided line and listing
 * them a line each in the tool tip.
 */
#include "zolva/windows/WarningLine.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

namespace zolva {

QLabel* placeWarningLine(QWidget& parent, const QRect& box)
{
    auto* label = new QLabel(&parent);
    label->setObjectName(QStringLiteral("LabelWarnings"));
    label->setGeometry(box);
    return label;
}

void showWarnings(QLabel& label, const std::vector<std::string>& warnings)
{
    QStringList texts;
    for (const std::string& warning : warnings)
        texts << QString::fromStdString(warning);
    const QString line = texts.join(QStringLiteral("; "));
    // The text is cut to the label's current width, so a later resize keeps this cut until the
    // warnings are shown again.
    label.setText(label.fontMetrics().elidedText(line, Qt::ElideRight, label.width()));
    label.setToolTip(texts.join(QLatin1Char('\n')));
}

}  // namespace zolva
