/*
 * Builds the display elements of the main window and the formula window. The main window's
 * controls are looked up by name through QtControls. Each of the eight formula-window fields is
 * wrapped in a QtField held in a deque. All of them are handed to bindDisplay together with the
 * gauge and the dialogs.
 */
#include "zolva/windows/QtDisplayElements.h"

#include <tuple>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>

#include "shared/VyEdit/TVyEdit.h"
#include "zolva/windows/EquationWindow.h"

namespace zolva {

namespace {
// Each element of the table over its control.
struct QtControls {
    const DisplayControls& controls;
    // Each lookup returns a tuple of one reference to the named control.
    std::tuple<QLineEdit&> field(const ControlEntry& entry) const
    {
        return std::forward_as_tuple(controls.field(entry.name));
    }
    std::tuple<QCheckBox&> checkBox(const ControlEntry& entry) const
    {
        return std::forward_as_tuple(controls.checkBox(entry.name));
    }
    std::tuple<QButtonGroup&> radioGroup(const ControlEntry& entry) const
    {
        return std::forward_as_tuple(controls.radioGroup(entry.name));
    }
};
}  // namespace

// typedWork_ reads controls_, which is declared and therefore built before it.
QtDisplayElements::QtDisplayElements(const DisplayControls& c, const TEquation& equation,
                                     UserDialogs& dialogs)
    : controls_(QtControls{c}), Gauge1_(c.gauge("Gauge1")), typedWork_(zolva::typedWork(controls_))
{
    // Each field() call appends to the deque, whose elements never move as it grows, so the
    // references held by the formulas stay valid.
    const EquationElements formulas{field(equation.EditFunctEqn), field(equation.EditFunctRPN),
                                    field(equation.EditCnst1Eqn), field(equation.EditCnst1RPN),
                                    field(equation.EditCnst1RHV), field(equation.EditCnst2Eqn),
                                    field(equation.EditCnst2RPN), field(equation.EditCnst2RHV)};
    elements_ =
        std::make_unique<DisplayElements>(bindDisplay(controls_, Gauge1_, formulas, dialogs));
}

}  // namespace zolva
