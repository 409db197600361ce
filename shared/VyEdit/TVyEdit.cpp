#include "shared/VyEdit/TVyEdit.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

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

// QLineEdit's inner margin at each side of the text, in pixels.
constexpr int horizontalMargin = 2;

}  // namespace

TVyEdit::TVyEdit(QWidget* parent) : QLineEdit(parent)
{
    applyAlignment();
    // A new text puts the cursor at its end, which scrolls a long text to its end: text set from
    // outside is shown from its start instead. Typing (the field has the focus) is left alone.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!hasFocus())
            setCursorPosition(0);
    });
}

void TVyEdit::setAlignment(TAlignment alignment)
{
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    applyAlignment();
}

// The width test of QLineEdit's own painting: the text, one pixel and the cursor within the
// contents less the text margins and the inner margins.
bool TVyEdit::textFits() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    const int cursorWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, this);
    const int used = fontMetrics().horizontalAdvance(displayText()) + 1 + cursorWidth;
    return used <= contents.width() - 2 * horizontalMargin;
}

bool TVyEdit::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && !textFits()) {
        QString tip = displayText();
        if (!toolTip().isEmpty())
            tip += QLatin1Char('\n') + toolTip();
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
        return true;
    }
    return QLineEdit::event(event);
}

void TVyEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        applyAlignment();
}

// Leaving the field shows a long text from its start again; a context menu or a switch to
// another window keeps the cursor where it was.
void TVyEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
        setCursorPosition(0);
}

void TVyEdit::applyAlignment()
{
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    QLineEdit::setAlignment(horizontalSide(alignment_, rightToLeft) | Qt::AlignAbsolute |
                            Qt::AlignVCenter);
}
