#pragma once
// The elements of Zolva's two windows that the handler logic reads and writes, by their window
// names. The Qt windows and the in-memory batch/test windows fill it.
#include <array>

#include "shared/Logic/Elements.h"

namespace zolva {

// The Seed field's label, by which messages name it.
inline constexpr const char* SeedCaption = "Seed";

// The formula window: each formula in standard notation and in Reverse Polish Notation.
struct EquationElements {
    Field& EditFunctEqn;
    Field& EditFunctRPN;
    Field& EditCnst1Eqn;
    Field& EditCnst1RPN;
    Field& EditCnst1RHV;
    Field& EditCnst2Eqn;
    Field& EditCnst2RPN;
    Field& EditCnst2RHV;
};

// The main window. The numbered fields of the unknowns' rows are held by row: row k (1 = X,
// 2 = Y, 3 = Z, 4 = U, 5 = V) at index k - 1.
struct DisplayElements {
    Field& EditFunctEqn;
    Field& EditCnst1Eqn;
    Field& EditCnst1RHV;
    Field& EditCnst2Eqn;
    Field& EditCnst2RHV;
    Field& EditNofPop;
    Field& EditNofGen;
    Field& EditMaxItr;
    Field& EditPrbCrs;
    Field& EditPrbMut;
    Field& EditNofUkw;
    Field& EditBestVal;
    std::array<Field*, 5> EditMaxVal;
    std::array<Field*, 5> EditMinVal;
    std::array<Field*, 5> EditSolutn;
    CheckBox& CBCnstrnt1;
    CheckBox& CBCnstrnt2;
    RadioGroup& RGCnstMthd;  // the items of ConstraintMethodTable, -1 none
    CheckBox& CBContinue;  // "Continue run"
    CheckBox& CBRefine;  // "Refine the best point"
    CheckBox& CBRobust;  // "Robust search"
    Field& EditSeed;  // the seed of the next run; empty for one from the clock
    Field& LabelNote;  // the last run's notes, under the options
    Gauge& Gauge1;
    EquationElements Equation;
    UserDialogs& dialogs;
};

}  // namespace zolva
