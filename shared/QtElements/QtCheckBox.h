#pragma once
// A check box as the engines see it. The window connects the box's click handler to
// QCheckBox::toggled, which fires for a change made here just as for a user's click; setting
// the state the box already has runs nothing.
#include <QCheckBox>

#include "shared/Logic/Elements.h"
#include "shared/QtElements/QtText.h"

class QtCheckBox : public CheckBox {
public:
    explicit QtCheckBox(QCheckBox& box) : box_(box) {}
    bool checked() const override { return box_.isChecked(); }
    void setChecked(bool on) override { box_.setChecked(on); }
    std::string caption() const override { return stdText(box_.text()); }

private:
    QCheckBox& box_;
};
