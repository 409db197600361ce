/*
 * Builds an in-memory main window preloaded with the problem 10-(x-1)^2-(y-2)^2, small run
 * settings, ranges of -4 to 4 and a seed source that always answers 12345. It then wires
 * DisplayHandlers to the window's elements, to that Random and to the display's typed work. A test
 * sets fields and calls handler methods as a user would, and reads back the window, its dialogs
 * and the handlers' report.
 */
#pragma once
// An in-memory main window holding a small problem, with the handlers on a fixed seed.
#include <string>

#include "platform/Random.h"
#include "zolva/handlers/DisplayHandlers.h"
#include "zolva/handlers/MemoryDisplay.h"

namespace zolva {

struct SolveFixture {
    explicit SolveFixture(const std::string& function = "10-(x-1)^2-(y-2)^2")
    {
        // Every run of a fixture draws seed 12345 unless a test replaces the source, so two
        // fixtures given the same inputs repeat each other's runs.
        random.setSeedSource([] { return 12345u; });
        display.elements().EditFunctEqn.setText(function);
        display.elements().EditNofPop.setText("6");
        display.elements().EditNofGen.setText("8");
        // Maximum generation 20: a run evaluates generations 0 to 21, 6 points each, which gives 6
        // × 22 evaluations.
        display.elements().EditMaxItr.setText("20");
        display.elements().EditPrbCrs.setText("0.9");
        display.elements().EditPrbMut.setText("0.1");
        // All five range rows are set, so any unknown a formula uses gets -4 to 4.
        for (int row = 0; row < 5; ++row) {
            display.elements().EditMaxVal[row]->setText("4");
            display.elements().EditMinVal[row]->setText("-4");
        }
    }

    // Any k other than 1 selects the second constraint row; both texts are set and the row's box
    // is ticked, which puts the constraint in use.
    void constrain(int k, const std::string& formula, const std::string& rightHand)
    {
        (k == 1 ? display.elements().EditCnst1Eqn : display.elements().EditCnst2Eqn)
            .setText(formula);
        (k == 1 ? display.elements().EditCnst1RHV : display.elements().EditCnst2RHV)
            .setText(rightHand);
        (k == 1 ? display.elements().CBCnstrnt1 : display.elements().CBCnstrnt2).setChecked(true);
    }

    // The members are built in declaration order, so display and random exist before handlers
    // takes references to them.
    MemoryDisplay display;
    Random random;
    DisplayHandlers handlers{display.elements(), random, display.typedWork()};
};

}  // namespace zolva
