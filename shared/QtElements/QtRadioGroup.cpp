/*
 * Maps a QButtonGroup's buttons to indices in the order buttons() returns them.
 */
#include "shared/QtElements/QtRadioGroup.h"

#include <QAbstractButton>

int QtRadioGroup::itemIndex() const
{
    const auto buttons = group_.buttons();
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            return i;
    return -1;
}

void QtRadioGroup::setItemIndex(int index)
{
    const auto buttons = group_.buttons();
    if (index >= 0 && index < buttons.size()) {
        buttons[index]->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its checked button.
    const bool exclusive = group_.exclusive();
    // Exclusivity is switched off only while every button is unchecked, then set back to what it
    // was.
    group_.setExclusive(false);
    for (QAbstractButton* button : buttons)
        button->setChecked(false);
    group_.setExclusive(exclusive);
}
