#pragma once
// A check box as the engines see it. The window connects the box's click handler to
// QCheckBox::toggled, which fires for a change made here just as for a user's click; setting
// the state the box already has runs nothing.
#include <QCheckBox>

#include "platform/Elements.h"

class QtCheckBox : public CheckBox {
public:
    explicit QtCheckBox(QCheckBox& box) : box_(box) {}
    bool checked() const override { return box_.isChecked(); }
    void setChecked(bool on) override { box_.setChecked(on); }

private:
    QCheckBox& box_;
};
