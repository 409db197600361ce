/*
 * Builds the separate equations window. For the function and each constraint it shows a field
 * under a centred heading, in standard and in Reverse Polish notation, with each constraint's
 * right-hand value beside its RPN field, and a warning line at the foot. Headed fields sit 40
 * pixels apart, from top 24 to 224, and the created fields are kept in the TEquation members.
 */
#include "zolva/windows/EquationWindow.h"

#include <QLabel>
#include <QLineEdit>

#include "shared/QtElements/WindowFont.h"
#include "zolva/windows/Placement.h"
#include "zolva/windows/WarningLine.h"

namespace zolva {

namespace {
constexpr int fieldLeft = 16;
constexpr int wideWidth = 529;
constexpr int rpnWidth = 409;

// A field with its head centred above it.
QLineEdit* row(QWidget& window, const char* head, const char* name, int top, int width)
{
    QLabel* label = placeLabel(window, QString::fromUtf8(head), fieldLeft, top - 16);
    // The label is widened to the field's width so that centring puts the heading over the middle
    // of the field.
    label->setGeometry(fieldLeft, top - 16, width, 14);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return placeEdit(window, QString::fromUtf8(name), fieldLeft, top, width);
}

// A constraint's right-hand value behind its "<" (the rule is formula < value) at the right of
// the constraint's RPN row.
QLineEdit* rightHandValue(QWidget& window, const char* name, int top)
{
    // The RPN field ends at x 425 (16 + 409), the "<" sits at 440, and the value spans 464 to 545,
    // ending where the wide fields (16 + 529) end.
    placeLabel(window, QStringLiteral("<"), 440, top + 2, 10);
    return placeEdit(window, QString::fromUtf8(name), 464, top, 81);
}
}  // namespace

TEquation::TEquation(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("Equation"));
    setWindowTitle(QStringLiteral("Zolva Equations"));
    setFont(windowFont(WindowFace::Tahoma, 8));
    EditFunctEqn = row(*this, "Function in standard notation", "EditFunctEqn", 24, wideWidth);
    EditFunctRPN = row(*this, "Function in Reverse Polish Notation", "EditFunctRPN", 64, wideWidth);
    EditCnst1Eqn = row(*this, "Constraint 1 in standard notation", "EditCnst1Eqn", 104, wideWidth);
    EditCnst1RPN =
        row(*this, "Constraint 1 in Reverse Polish Notation", "EditCnst1RPN", 144, rpnWidth);
    EditCnst1RHV = rightHandValue(*this, "EditCnst1RHV", 144);
    EditCnst2Eqn = row(*this, "Constraint 2 in standard notation", "EditCnst2Eqn", 184, wideWidth);
    EditCnst2RPN =
        row(*this, "Constraint 2 in Reverse Polish Notation", "EditCnst2RPN", 224, rpnWidth);
    EditCnst2RHV = rightHandValue(*this, "EditCnst2RHV", 224);
    LabelWarnings = placeWarningLine(*this, QRect(fieldLeft, 256, wideWidth, 15));
    // The window is sized to 564 by 293 so that it holds the warning line, whose bottom is at 271.
    placeWindow(*this, QSize(564, 293));
}

}  // namespace zolva
