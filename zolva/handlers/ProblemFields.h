#pragma once
// The main window's fields of a problem: one table of the texts of a ProblemText beside the
// elements that hold them, which Solve reads, Save Problem writes and a load fills.
#include <array>

#include "zolva/handlers/DisplayElements.h"
#include "zolva/problem/ProblemFile.h"

namespace zolva {

// "Use Constraint k", its formula and its right-hand value.
struct ConstraintFields {
    CheckBox& used;
    Field& formula;
    Field& rightHand;
};

struct ProblemFields {
    Field& function;
    std::array<Field*, 5> conditions;  // NofPop, NofGen, MaxItr, PrbCrs, PrbMut
    std::array<Field*, 5> upper, lower;  // by row, X at 0 ... V at 4
    std::array<ConstraintFields, 2> constraints;
};

ProblemFields problemFields(const DisplayElements& elements);

// The texts that the fields hold.
ProblemText problemTexts(const ProblemFields& fields);

// Fills the fields with `texts`, in the order of a problem file: the function, the conditions,
// the bounds row by row, then each constraint's box, formula and right-hand value.
void fillFields(const ProblemFields& fields, const ProblemText& texts);

}  // namespace zolva
