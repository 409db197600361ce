#include "zolva/handlers/ProblemFields.h"

#include <string>

namespace zolva {

namespace {

// Calls `visit(field, text)` for each text of `texts` (a ProblemText, const or not) with the
// field that holds it, and `visit(box, used)` for each constraint's switch, in the order of a
// problem file.
template <typename Texts, typename Visit>
void walk(const ProblemFields& fields, Texts& texts, Visit&& visit)
{
    visit(fields.function, texts.function);
    for (std::size_t j = 0; j < fields.conditions.size(); ++j)
        visit(*fields.conditions[j], texts.conditions[j]);
    for (std::size_t row = 0; row < fields.upper.size(); ++row) {
        visit(*fields.upper[row], texts.upper[row]);
        visit(*fields.lower[row], texts.lower[row]);
    }
    for (std::size_t k = 0; k < fields.constraints.size(); ++k) {
        visit(fields.constraints[k].used, texts.constraints[k].used);
        visit(fields.constraints[k].formula, texts.constraints[k].formula);
        visit(fields.constraints[k].rightHand, texts.constraints[k].rightHand);
    }
}

// Reads a field's text or a box's state.
struct Read {
    void operator()(const Field& field, std::string& text) const { text = field.text(); }
    void operator()(const CheckBox& box, bool& used) const { used = box.checked(); }
};

// Writes a field's text or a box's state.
struct Write {
    void operator()(Field& field, const std::string& text) const { field.setText(text); }
    void operator()(CheckBox& box, bool used) const { box.setChecked(used); }
};

}  // namespace

ProblemFields problemFields(const DisplayElements& e)
{
    return {e.EditFunctEqn,
            {&e.EditNofPop, &e.EditNofGen, &e.EditMaxItr, &e.EditPrbCrs, &e.EditPrbMut},
            e.EditMaxVal,
            e.EditMinVal,
            {ConstraintFields{e.CBCnstrnt1, e.EditCnst1Eqn, e.EditCnst1RHV},
             ConstraintFields{e.CBCnstrnt2, e.EditCnst2Eqn, e.EditCnst2RHV}}};
}

ProblemText problemTexts(const ProblemFields& fields)
{
    ProblemText texts;
    walk(fields, texts, Read{});
    return texts;
}

void fillFields(const ProblemFields& fields, const ProblemText& texts)
{
    walk(fields, texts, Write{});
}

}  // namespace zolva
