#pragma once
// A radio group over a QButtonGroup. An item's index is its position in the order the buttons
// were added to the group; -1 means that no button is checked.
#include <QButtonGroup>

#include "shared/Logic/Elements.h"

class QtRadioGroup : public RadioGroup {
public:
    explicit QtRadioGroup(QButtonGroup& group) : group_(group) {}
    int itemIndex() const override;
    // Checks the button at `index`; -1, or any index that names no button, unchecks them all.
    void setItemIndex(int index) override;

private:
    QButtonGroup& group_;
};
