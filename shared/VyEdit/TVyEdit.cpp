#include "shared/VyEdit/TVyEdit.h"

#include <QEvent>

namespace {

// QLineEdit mirrors a plain left or right by the direction of its text, not by the widget's
// layout direction; the side is therefore chosen here and fixed with Qt::AlignAbsolute.
Qt::Alignment horizontalSide(TVyEdit::TAlignment alignment, bool rightToLeft)
{
    switch (alignment) {
    case TVyEdit::taRightJustify:
        return rightToLeft ? Qt::AlignLeft : Qt::AlignRight;
    case TVyEdit::taCenter:
        return Qt::AlignHCenter;
    case TVyEdit::taLeftJustify:
        break;
    }
    return rightToLeft ? Qt::AlignRight : Qt::AlignLeft;
}

}  // namespace

TVyEdit::TVyEdit(QWidget* parent) : QLineEdit(parent)
{
    applyAlignment();
}

void TVyEdit::setAlignment(TAlignment alignment)
{
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    applyAlignment();
}

void TVyEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        applyAlignment();
}

void TVyEdit::applyAlignment()
{
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    QLineEdit::setAlignment(horizontalSide(alignment_, rightToLeft) | Qt::AlignAbsolute |
                            Qt::AlignVCenter);
}
