#pragma once
// The Qt controls of the main window and the formula window as the handler logic and the engine
// see them: one element per control of the window's table, gathered into DisplayElements.
#include <deque>
#include <memory>

#include <QLineEdit>

#include "shared/Logic/WorkBaseline.h"
#include "shared/QtElements/QtCheckBox.h"
#include "shared/QtElements/QtField.h"
#include "shared/QtElements/QtGauge.h"
#include "shared/QtElements/QtRadioGroup.h"
#include "zolva/handlers/DisplayElements.h"
#include "zolva/handlers/DisplayTable.h"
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
    // The main window's inputs whose change would lose typed work.
    const WorkBaseline::Inputs& typedWork() const { return typedWork_; }

private:
    Field& field(QLineEdit* edit) { return equationFields_.emplace_back(*edit); }

    ElementsByName<QtField, QtCheckBox, QtRadioGroup> controls_;
    std::deque<QtField> equationFields_;  // a deque keeps the fields where they are as it grows
    QtGauge Gauge1_;
    std::unique_ptr<DisplayElements> elements_;
    WorkBaseline::Inputs typedWork_;
};

}  // namespace zolva
