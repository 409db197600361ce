#pragma once
// The formula window `Equation`: each formula of a run in ordinary notation and in Reverse Polish
// Notation, with the constraints' right-hand values. It only displays; the run fills it.
#include <QWidget>

class QLabel;
class QLineEdit;

namespace zolva {

class TEquation : public QWidget {
    Q_OBJECT
public:
    // A window of its own, owned by `owner` (the main window) so that it lives and ends with it.
    // Closing it with its close box hides it.
    explicit TEquation(QWidget* owner = nullptr);

    QLineEdit* EditFunctEqn;
    QLineEdit* EditFunctRPN;
    QLineEdit* EditCnst1Eqn;
    QLineEdit* EditCnst1RPN;
    QLineEdit* EditCnst1RHV;
    QLineEdit* EditCnst2Eqn;
    QLineEdit* EditCnst2RPN;
    QLineEdit* EditCnst2RHV;
    QLabel* LabelWarnings;  // the warnings about the formulas shown
};

}  // namespace zolva
