#include "Placement.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "ZolvaFont.h"

QFrame* placeBevel(QWidget& parent, const QRect& box)
{
    auto* bevel = new QFrame(&parent);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(box);
    bevel->lower();
    return bevel;
}

QLabel* placeLabel(QWidget& parent, const QString& text, int left, int top, int pointSize)
{
    auto* label = new QLabel(QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')), &parent);
    if (pointSize != 8)
        label->setFont(zolvaFont(pointSize));
    label->move(left, top);
    label->adjustSize();
    return label;
}

QLineEdit* placeEdit(QWidget& parent, const QString& name, int left, int top, int width)
{
    auto* edit = new QLineEdit(&parent);
    edit->setObjectName(name);
    edit->setGeometry(left, top, width, fieldHeight);
    return edit;
}

void placeWindow(QWidget& window, QSize outer)
{
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    window.resize(outer - frame);
    window.move(0, 0);
}
