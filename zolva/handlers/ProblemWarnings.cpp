#include "zolva/handlers/ProblemWarnings.h"

#include "platform/AsciiCase.h"
#include "zolva/expression/FormulaWarnings.h"
#include "zolva/expression/Unknowns.h"

namespace zolva {

namespace {

void addWarnings(std::vector<std::string>& warnings, const std::string& name,
                 const std::string& formula)
{
    const std::string prefix = name + ": ";
    for (const std::string& warning : formulaWarnings(formula))
        warnings.push_back(prefix + warning);
}

}  // namespace

std::vector<std::string> problemWarnings(const DisplayElements& elements)
{
    std::vector<std::string> warnings;
    addWarnings(warnings, "Function", elements.EditFunctEqn.text());
    if (elements.CBCnstrnt1.checked())
        addWarnings(warnings, "Constraint 1", elements.EditCnst1Eqn.text());
    if (elements.CBCnstrnt2.checked())
        addWarnings(warnings, "Constraint 2", elements.EditCnst2Eqn.text());
    for (const int row : unknownsOf(elements.EditFunctEqn.text())) {
        if (row == 0)
            break;
        const std::string letter(1, upperAscii(UnknownLetters[row - 1]));
        addWarnings(warnings, "Max " + letter, elements.EditMaxVal[row - 1]->text());
        addWarnings(warnings, "Min " + letter, elements.EditMinVal[row - 1]->text());
    }
    return warnings;
}

std::vector<std::string> equationWarnings(const EquationElements& equation)
{
    std::vector<std::string> warnings;
    addWarnings(warnings, "Function", equation.EditFunctEqn.text());
    addWarnings(warnings, "Constraint 1", equation.EditCnst1Eqn.text());
    addWarnings(warnings, "Constraint 2", equation.EditCnst2Eqn.text());
    return warnings;
}

}  // namespace zolva
