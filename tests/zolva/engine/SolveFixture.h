#pragma once
// An in-memory main window holding a small problem, with the handlers on a fixed seed.
#include <string>

#include "platform/Random.h"
#include "zolva/windows/DisplayHandlers.h"
#include "zolva/windows/MemoryDisplay.h"

namespace zolva {

struct SolveFixture {
    explicit SolveFixture(const std::string& function = "10-(x-1)^2-(y-2)^2")
    {
        random.setSeedSource([] { return 12345u; });
        display.EditFunctEqn.setText(function);
        display.EditNofPop.setText("6");
        display.EditNofGen.setText("8");
        display.EditMaxItr.setText("20");
        display.EditPrbCrs.setText("0.9");
        display.EditPrbMut.setText("0.1");
        for (int row = 0; row < 5; ++row) {
            display.EditMaxVal[row].setText("4");
            display.EditMinVal[row].setText("-4");
        }
    }

    void constrain(int k, const std::string& formula, const std::string& rightHand)
    {
        (k == 1 ? display.EditCnst1Eqn : display.EditCnst2Eqn).setText(formula);
        (k == 1 ? display.EditCnst1RHV : display.EditCnst2RHV).setText(rightHand);
        (k == 1 ? display.CBCnstrnt1 : display.CBCnstrnt2).setChecked(true);
    }

    MemoryDisplay display;
    Random random;
    DisplayHandlers handlers{display.elements(), random};
};

}  // namespace zolva
