/*
 * Builds the main window's client-area controls from the displayControls() table. For each entry
 * it places the entry's caption label if it has one, creates a widget of the entry's kind, names
 * and sizes it, attaches its hint and files it by name in controls_. Radio groups are also filed
 * in groups_. After the table pass, controls below the problem frame move down to make room for
 * the warning line, and the tab order is chained in the order the table created the controls. The
 * typed accessors look a name up and check the widget's kind with qobject_cast. They throw
 * logic_error on a missing name or the wrong kind.
 */
#include "zolva/windows/DisplayControls.h"

#include <stdexcept>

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
#include "zolva/expression/Unknowns.h"
#include "zolva/handlers/ConstraintMethodTable.h"
#include "zolva/handlers/DisplayTable.h"
#include "zolva/problem/ProblemFile.h"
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
        // Returning true for a ToolTip event consumes it before the control sees it; every other
        // event goes through the base filter and passes on.
        return event->type() == QEvent::ToolTip || QObject::eventFilter(watched, event);
    }
};

// Each radio button's id in the QButtonGroup is its index in ConstraintMethodTable. The group
// comes back through `items` because a QButtonGroup is not a widget and has to be filed apart from
// the box that holds it.
QGroupBox* placeMethodGroup(QWidget& client, QButtonGroup*& items)
{
    auto* group = new QGroupBox(&client);
    items = new QButtonGroup(group);
    // Three items share the group's height: 16 pixels apart.
    for (int index = 0; index < static_cast<int>(ConstraintMethodTable.size()); ++index) {
        auto* item =
            new QRadioButton(QString::fromUtf8(ConstraintMethodTable[index].caption), group);
        item->setObjectName(QStringLiteral("RGCnstMthdItem%1").arg(index));
        // For example, index 2 gives top 2 + 32 = 34, so that item fills pixels 34 to 49 of the
        // box.
        item->setGeometry(8, 2 + 16 * index, 177, 16);
        items->addButton(item, index);
    }
    items->button(itemOfMethod(DefaultConstraintMethod))->setChecked(true);
    return group;
}

QProgressBar* placeGauge(QWidget& client)
{
    // The gauge reads as a percentage from 0 to 100, starts empty and shows its value centred as
    // text.
    auto* gauge = new QProgressBar(&client);
    gauge->setRange(0, 100);
    gauge->setValue(0);
    gauge->setAlignment(Qt::AlignCenter);
    gauge->setTextVisible(true);
    return gauge;
}

// A line of text the program writes: read as a field, seen as a label.
QLineEdit* placeNote(QWidget& client)
{
    auto* note = new QLineEdit(&client);
    note->setReadOnly(true);
    note->setFrame(false);
    // Without focus the note is never tabbed to, and the constructor leaves Note entries out of
    // the tab order as well.
    note->setFocusPolicy(Qt::NoFocus);
    QPalette palette = note->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    note->setPalette(palette);
    // A note reads from its start, whole in its tool tip.
    QObject::connect(note, &QLineEdit::textChanged, note, [note](const QString& text) {
        note->setCursorPosition(0);
        note->setToolTip(text);
    });
    return note;
}

// The frames and the captions of the unknowns' rows, which belong to no single control.
QFrame* placeFrames(QWidget& client)
{
    // Only the first bevel is returned, because it is the problem frame, which the constructor
    // later grows by the warning line's height.
    QFrame* problemFrame = placeBevel(client, QRect(8, 0, 545, 113));
    placeBevel(client, QRect(8, 120, 209, 225));
    placeBevel(client, QRect(224, 120, 329, 41));
    placeBevel(client, QRect(224, 168, 201, 177));
    placeLabel(client, QStringLiteral("Max"), 288, 168);
    placeLabel(client, QStringLiteral("Min"), 376, 168);
    placeBevel(client, QRect(432, 168, 121, 177));
    placeLabel(client, QStringLiteral("Solution"), 456, 168);
    for (int row = 1; row <= 5; ++row)
        placeLabel(client, QString(QChar(upperAscii(UnknownLetters[row - 1]))), 232,
                   184 + 32 * (row - 1) + 1, 10);
    return problemFrame;
}

template <typename T, typename Stored>
T& find(const std::map<std::string, Stored*, std::less<>>& controls, std::string_view name)
{
    const auto found = controls.find(name);
    T* control = found == controls.end() ? nullptr : qobject_cast<T*>(found->second);
    if (!control)
        throw std::logic_error("no control " + std::string(name) + " of that kind in the table");
    return *control;
}
}  // namespace

DisplayControls::DisplayControls(QWidget& client)
{
    QFrame* problemFrame = placeFrames(client);
    // Collects the focusable widgets in table order and chains them into the tab order at the end.
    QList<QWidget*> order;
    for (const ControlEntry& entry : displayControls()) {
        if (entry.label.text) {
            QLabel* label = placeLabel(client, QString::fromUtf8(entry.label.text),
                                       entry.label.left, entry.label.top, entry.label.pointSize);
            // A hidden control's caption is hidden with it.
            if (entry.role == ControlRole::Hidden)
                label->hide();
        }
        const QString text = entry.text ? QString::fromUtf8(entry.text) : QString();
        QWidget* control = nullptr;
        switch (entry.kind) {
        case ControlKind::Field: {
            auto* edit = new TVyEdit(&client);
            edit->setMaxLength(static_cast<int>(FunctionLengthLimit));  // as a loaded file checks
            edit->setAlignment(entry.rightJustify ? TVyEdit::taRightJustify
                                                  : TVyEdit::taLeftJustify);
            control = edit;
            break;
        }
        case ControlKind::Formula: {
            auto* formula = new QLineEdit(&client);
            formula->setMaxLength(static_cast<int>(FunctionLengthLimit));
            control = formula;
            break;
        }
        case ControlKind::CheckBox:
            control = new QCheckBox(text, &client);
            break;
        case ControlKind::RadioGroup: {
            QButtonGroup* items = nullptr;
            control = placeMethodGroup(client, items);
            // The box goes into controls_ under the entry's name, and its QButtonGroup goes into
            // groups_ under the same name. Only the individual radio buttons join the tab order.
            groups_.emplace(entry.name, items);
            for (QAbstractButton* item : items->buttons())
                order << item;
            break;
        }
        case ControlKind::Button:
            control = new QPushButton(text, &client);
            break;
        case ControlKind::Gauge:
            control = placeGauge(client);
            break;
        case ControlKind::Note:
            control = placeNote(client);
            break;
        }
        if (entry.role == ControlRole::Result && entry.kind == ControlKind::Field)
            static_cast<QLineEdit*>(control)->setReadOnly(true);  // a stray key keeps a result
        control->setObjectName(QString::fromUtf8(entry.name));
        control->setGeometry(entry.left, entry.top, entry.width, entry.height);
        if (entry.hint)
            control->setToolTip(QString::fromUtf8(entry.hint));
        if (!entry.hintShown)
            control->installEventFilter(new ToolTipsOff(control));
        if (entry.role == ControlRole::Hidden)
            control->hide();
        // Gauges and notes never take part in the tab order, and radio groups were added button by
        // button above.
        if (entry.kind == ControlKind::Field || entry.kind == ControlKind::Formula ||
            entry.kind == ControlKind::CheckBox || entry.kind == ControlKind::Button)
            order << control;
        // map::emplace keeps an existing key, so if a name repeats in the table, lookups find the
        // first control even though both are created.
        controls_.emplace(entry.name, control);
    }

    // The warning line under the constraints: the problem frame grows by its height, and every
    // control below the frame moves down by as much.
    const int frameBottom = problemFrame->geometry().bottom();
    // Only direct children lying wholly below the frame move; the frame itself and the controls
    // inside it keep their places.
    for (QWidget* control : client.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->y() > frameBottom)
            control->move(control->x(), control->y() + WarningLineHeight);
    problemFrame->resize(problemFrame->width(), problemFrame->height() + WarningLineHeight);
    // The warning line is placed after the shift, so it is not moved; its top at 106 lies inside
    // the grown frame (113 + 16 high).
    LabelWarnings_ = placeWarningLine(client, QRect(32, 106, 513, 15));

    // Each call puts order[i] right after order[i - 1]; with fewer than two widgets no call is
    // made.
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

QLineEdit& DisplayControls::field(std::string_view name) const
{
    return find<QLineEdit>(controls_, name);
}

QCheckBox& DisplayControls::checkBox(std::string_view name) const
{
    return find<QCheckBox>(controls_, name);
}

QButtonGroup& DisplayControls::radioGroup(std::string_view name) const
{
    return find<QButtonGroup>(groups_, name);
}

QPushButton& DisplayControls::button(std::string_view name) const
{
    return find<QPushButton>(controls_, name);
}

QProgressBar& DisplayControls::gauge(std::string_view name) const
{
    return find<QProgressBar>(controls_, name);
}

}  // namespace zolva
