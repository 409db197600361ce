#pragma once
// The controls of the main window's client area, placed as the window is designed. Every control
// carries its name as objectName.
#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;
class TVyEdit;

namespace zolva {

// The height of the warning line under the formulas: the window is that much taller than the
// frames below the formulas were first designed for.
inline constexpr int WarningLineHeight = 16;

struct DisplayControls {
    TVyEdit* EditFunctEqn;
    QLineEdit* EditCnst1Eqn;
    TVyEdit* EditCnst1RHV;
    QLineEdit* EditCnst2Eqn;
    TVyEdit* EditCnst2RHV;
    QPushButton* BtSolGuess;
    QCheckBox* CBCnstrnt1;
    QCheckBox* CBCnstrnt2;
    QGroupBox* RGCnstMthd;
    QButtonGroup* RGCnstMthdItems;  // the group's items by index: 0, 1 and 2
    TVyEdit* EditNofPop;
    TVyEdit* EditNofGen;
    TVyEdit* EditMaxItr;
    TVyEdit* EditPrbCrs;
    TVyEdit* EditPrbMut;
    TVyEdit* EditNofUkw;  // hidden
    TVyEdit* EditBestVal;
    std::array<TVyEdit*, 5> EditMaxVal;  // row k at index k - 1 (1 = X ... 5 = V)
    std::array<TVyEdit*, 5> EditMinVal;
    std::array<TVyEdit*, 5> EditSolutn;
    QProgressBar* Gauge1;
    QLabel* LabelWarnings;  // the formula warnings, under the formulas
    QCheckBox* CBContinue;  // "Continue run"
    QCheckBox* CBRefine;  // "Refine the best point"
    QCheckBox* CBRobust;  // "Robust search"
    // The labels of the conditions frame, whose texts the window sets when it is created.
    std::array<QLabel*, 6> conditionLabels;
};

// Creates the controls on `client` with their positions, kinds, alignments, hints and tab order.
DisplayControls placeDisplayControls(QWidget& client);

}  // namespace zolva
