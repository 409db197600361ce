#include "zolva/windows/DisplayControls.h"

#include <tuple>

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "shared/VyEdit/TVyEdit.h"
#include "zolva/engine/ConstraintMethodTable.h"
#include "zolva/expression/Unknowns.h"
#include "zolva/windows/Placement.h"
#include "zolva/windows/WarningLine.h"

namespace zolva {

namespace {
// Keeps a control's hint from showing as a tool tip, while the hint stays set.
class ToolTipsOff : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return event->type() == QEvent::ToolTip || QObject::eventFilter(watched, event);
    }
};

TVyEdit* placeVyEdit(QWidget& parent, const QString& name, int left, int top, int width,
                     TVyEdit::TAlignment alignment, const char* hint = nullptr)
{
    auto* edit = new TVyEdit(&parent);
    edit->setObjectName(name);
    edit->setGeometry(left, top, width, fieldHeight);
    edit->setAlignment(alignment);
    if (hint)
        edit->setToolTip(QString::fromUtf8(hint));
    return edit;
}

TVyEdit* rightField(QWidget& parent, const QString& name, int left, int top, int width,
                    const char* hint = nullptr)
{
    return placeVyEdit(parent, name, left, top, width, TVyEdit::taRightJustify, hint);
}

QString numbered(const char* name, int row)
{
    return QString::fromUtf8(name) + QString::number(row);
}

// The row of constraint `index` (1 or 2): its formula, its right-hand value and its check box.
std::tuple<QLineEdit*, TVyEdit*, QCheckBox*> placeConstraintRow(QWidget& client, int index, int top)
{
    const QString n = QString::number(index);
    placeLabel(client, QStringLiteral("Constraint ") + n, 32, top + 4);
    QLineEdit* formula = placeEdit(client, QStringLiteral("EditCnst%1Eqn").arg(n), 144, top, 209);
    formula->setToolTip(QStringLiteral("refer help to know how to write"));
    placeLabel(client, QStringLiteral("<"), 360, top + 1, 10);
    TVyEdit* rightHand = placeVyEdit(client, QStringLiteral("EditCnst%1RHV").arg(n), 384, top, 33,
                                     TVyEdit::taLeftJustify, "only numeric value");
    auto* box = new QCheckBox(QStringLiteral("Use Constraint ") + n, &client);
    box->setObjectName(QStringLiteral("CBCnstrnt") + n);
    box->setGeometry(448, top + 2, 105, 17);
    box->setToolTip(QStringLiteral("check it to make constraint %1 valid").arg(n));
    return {formula, rightHand, box};
}

constexpr std::array<int, 5> rowTops{184, 216, 248, 280, 312};
}  // namespace

DisplayControls placeDisplayControls(QWidget& client)
{
    DisplayControls c{};

    // Problem frame: the function and the two constraints.
    QFrame* problemFrame = placeBevel(client, QRect(8, 0, 545, 113));
    placeLabel(client, QStringLiteral("Maximize"), 32, 12);
    c.EditFunctEqn = placeVyEdit(client, QStringLiteral("EditFunctEqn"), 144, 8, 273,
                                 TVyEdit::taLeftJustify, "refer Help to know how to write");
    c.BtSolGuess = new QPushButton(QStringLiteral("Solve"), &client);
    c.BtSolGuess->setObjectName(QStringLiteral("BtSolGuess"));
    c.BtSolGuess->setGeometry(448, 8, 75, 25);
    c.BtSolGuess->setToolTip(
        QStringLiteral("click to solve, but all conditions must be written beforehand."));

    std::tie(c.EditCnst1Eqn, c.EditCnst1RHV, c.CBCnstrnt1) = placeConstraintRow(client, 1, 48);
    std::tie(c.EditCnst2Eqn, c.EditCnst2RHV, c.CBCnstrnt2) = placeConstraintRow(client, 2, 80);
    c.CBCnstrnt2->installEventFilter(new ToolTipsOff(c.CBCnstrnt2));

    // Conditions frame: the constraint method and the run conditions.
    placeBevel(client, QRect(8, 120, 209, 225));
    c.RGCnstMthd = new QGroupBox(&client);
    c.RGCnstMthd->setObjectName(QStringLiteral("RGCnstMthd"));
    c.RGCnstMthd->setGeometry(16, 123, 193, 50);
    c.RGCnstMthd->setToolTip(QStringLiteral("choose the method to include constraints"));
    c.RGCnstMthdItems = new QButtonGroup(c.RGCnstMthd);
    // Three items share the group's height: 16 pixels apart.
    for (int index = 0; index < static_cast<int>(ConstraintMethodTable.size()); ++index) {
        auto* item =
            new QRadioButton(QString::fromUtf8(ConstraintMethodTable[index].caption), c.RGCnstMthd);
        item->setObjectName(QStringLiteral("RGCnstMthdItem%1").arg(index));
        item->setGeometry(8, 2 + 16 * index, 177, 16);
        c.RGCnstMthdItems->addButton(item, index);
    }
    c.RGCnstMthdItems->button(itemOfMethod(DefaultConstraintMethod))->setChecked(true);

    const std::array<const char*, 5> conditionNames{"EditNofPop", "EditNofGen", "EditMaxItr",
                                                    "EditPrbCrs", "EditPrbMut"};
    const std::array<const char*, 5> conditionHints{
        "at least 100 is recommended. (<500)", "any, but around 30 is recommended. (<100)",
        "at least 100 is recommended", "usually around 0.9 (between 0-1)",
        "usually 0.1 or less (between 0-1)"};
    std::array<TVyEdit*, 5> conditions{};
    for (int i = 0; i < 5; ++i) {
        c.conditionLabels[i] = placeLabel(client, QString(), 32, rowTops[i] - 2);
        conditions[i] = rightField(client, QString::fromUtf8(conditionNames[i]), 144, rowTops[i],
                                   65, conditionHints[i]);
    }
    c.EditNofPop = conditions[0];
    c.EditNofGen = conditions[1];
    c.EditMaxItr = conditions[2];
    c.EditPrbCrs = conditions[3];
    c.EditPrbMut = conditions[4];
    c.conditionLabels[5] = placeLabel(client, QString(), 32, 360);
    c.conditionLabels[5]->hide();
    c.EditNofUkw = rightField(client, QStringLiteral("EditNofUkw"), 144, 352, 65, "less than 5");
    c.EditNofUkw->hide();

    // Function value frame.
    placeBevel(client, QRect(224, 120, 329, 41));
    placeLabel(client, QStringLiteral("Value of Function="), 232, 136);
    c.EditBestVal = rightField(client, QStringLiteral("EditBestVal"), 344, 128, 201);

    // Bounds frame and solution frame: one row per unknown.
    placeBevel(client, QRect(224, 168, 201, 177));
    placeLabel(client, QStringLiteral("Max"), 288, 168);
    placeLabel(client, QStringLiteral("Min"), 376, 168);
    placeBevel(client, QRect(432, 168, 121, 177));
    placeLabel(client, QStringLiteral("Solution"), 456, 168);
    for (int row = 1; row <= 5; ++row) {
        const int top = rowTops[row - 1];
        placeLabel(client, QString(QChar(upperAscii(UnknownLetters[row - 1]))), 232, top + 1, 10);
        c.EditMaxVal[row - 1] = rightField(client, numbered("EditMaxVal", row), 256, top, 73,
                                           row == 4 ? "variables must not be be included"
                                                    : "variables must not be included");
        c.EditMinVal[row - 1] = rightField(client, numbered("EditMinVal", row), 344, top, 73,
                                           "variables must not be included");
        c.EditSolutn[row - 1] = rightField(client, numbered("EditSolutn", row), 440, top, 97);
    }

    c.Gauge1 = new QProgressBar(&client);
    c.Gauge1->setObjectName(QStringLiteral("Gauge1"));
    c.Gauge1->setGeometry(8, 352, 548, 17);
    c.Gauge1->setRange(0, 100);
    c.Gauge1->setValue(0);
    c.Gauge1->setAlignment(Qt::AlignCenter);
    c.Gauge1->setTextVisible(true);

    // Run options, below the gauge.
    c.CBContinue = new QCheckBox(QStringLiteral("Continue run"), &client);
    c.CBContinue->setObjectName(QStringLiteral("CBContinue"));
    c.CBContinue->setGeometry(16, 376, 121, 17);
    c.CBContinue->setToolTip(QStringLiteral(
        "check it to go on from the last run for Maximum Generation more generations"));
    c.CBRefine = new QCheckBox(QStringLiteral("Refine the best point"), &client);
    c.CBRefine->setObjectName(QStringLiteral("CBRefine"));
    c.CBRefine->setGeometry(144, 376, 161, 17);
    c.CBRefine->setToolTip(
        QStringLiteral("check it to finish a run with a local search from its best point"));
    c.CBRobust = new QCheckBox(QStringLiteral("Robust search"), &client);
    c.CBRobust->setObjectName(QStringLiteral("CBRobust"));
    c.CBRobust->setGeometry(312, 376, 121, 17);
    c.CBRobust->setToolTip(QStringLiteral(
        "check it to search with self-adaptive differential evolution in place of the genetic "
        "algorithm"));

    // The warning line under the constraints: the problem frame grows by its height, and every
    // control below the frame moves down by as much.
    const int frameBottom = problemFrame->geometry().bottom();
    for (QWidget* control : client.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->y() > frameBottom)
            control->move(control->x(), control->y() + WarningLineHeight);
    problemFrame->resize(problemFrame->width(), problemFrame->height() + WarningLineHeight);
    c.LabelWarnings = placeWarningLine(client, QRect(32, 106, 513, 15));

    // Tab order.
    QList<QWidget*> order{c.EditFunctEqn, c.EditCnst1Eqn, c.EditCnst1RHV, c.CBCnstrnt1,
                          c.EditCnst2Eqn, c.EditCnst2RHV, c.CBCnstrnt2};
    for (QAbstractButton* item : c.RGCnstMthdItems->buttons())
        order << item;
    order << c.EditNofUkw << c.EditNofPop << c.EditNofGen << c.EditMaxItr << c.EditPrbCrs
          << c.EditPrbMut;
    for (int row = 0; row < 5; ++row)
        order << c.EditMaxVal[row] << c.EditMinVal[row];
    order << c.CBContinue << c.CBRefine << c.CBRobust << c.BtSolGuess;
    for (int row = 0; row < 5; ++row)
        order << c.EditSolutn[row];
    order << c.EditBestVal;
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    return c;
}

}  // namespace zolva
