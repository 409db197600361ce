#pragma once
// The Qt controls of the main window and the formula window as the handler logic and the engine
// see them: one element per control, gathered into DisplayElements.
#include <deque>
#include <memory>

#include "shared/QtElements/QtCheckBox.h"
#include "shared/QtElements/QtField.h"
#include "shared/QtElements/QtGauge.h"
#include "shared/QtElements/QtRadioGroup.h"
#include "zolva/engine/DisplayElements.h"
#include "zolva/windows/DisplayControls.h"

namespace zolva {

class TEquation;

class QtDisplayElements {
public:
    QtDisplayElements(const DisplayControls& controls, const TEquation& equation,
                      UserDialogs& dialogs);
    QtDisplayElements(const QtDisplayElements&) = delete;
    QtDisplayElements& operator=(const QtDisplayElements&) = delete;

    const DisplayElements& elements() const { return *elements_; }

private:
    Field& field(QLineEdit* edit) { return fields_.emplace_back(*edit); }

    std::deque<QtField> fields_;  // a deque keeps the fields where they are as it grows
    QtCheckBox CBCnstrnt1_;
    QtCheckBox CBCnstrnt2_;
    QtRadioGroup RGCnstMthd_;
    QtCheckBox CBContinue_;
    QtCheckBox CBRefine_;
    QtCheckBox CBRobust_;
    QtGauge Gauge1_;
    std::unique_ptr<DisplayElements> elements_;
};

}  // namespace zolva
