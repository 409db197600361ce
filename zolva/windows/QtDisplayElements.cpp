#include "zolva/windows/QtDisplayElements.h"

#include <tuple>

#include "shared/VyEdit/TVyEdit.h"
#include "zolva/windows/EquationWindow.h"

namespace zolva {

namespace {
// Each element of the table over its control.
struct QtControls {
    const DisplayControls& controls;
    std::tuple<QLineEdit&> field(const ControlSpec& spec) const
    {
        return std::forward_as_tuple(controls.field(spec.name));
    }
    std::tuple<QCheckBox&> checkBox(const ControlSpec& spec) const
    {
        return std::forward_as_tuple(controls.checkBox(spec.name));
    }
    std::tuple<QButtonGroup&> radioGroup(const ControlSpec& spec) const
    {
        return std::forward_as_tuple(controls.radioGroup(spec.name));
    }
};
}  // namespace

QtDisplayElements::QtDisplayElements(const DisplayControls& c, const TEquation& equation,
                                     UserDialogs& dialogs)
    : controls_(QtControls{c}), Gauge1_(c.gauge("Gauge1"))
{
    const EquationElements formulas{field(equation.EditFunctEqn), field(equation.EditFunctRPN),
                                    field(equation.EditCnst1Eqn), field(equation.EditCnst1RPN),
                                    field(equation.EditCnst1RHV), field(equation.EditCnst2Eqn),
                                    field(equation.EditCnst2RPN), field(equation.EditCnst2RHV)};
    elements_ =
        std::make_unique<DisplayElements>(bindDisplay(controls_, Gauge1_, formulas, dialogs));
}

}  // namespace zolva
