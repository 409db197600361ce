#pragma once
// A menu item (or any action) that the handler logic enables and disables.
#include <QAction>

#include "shared/Logic/Elements.h"

class QtMenuItem : public Control {
public:
    explicit QtMenuItem(QAction& action) : action_(action) {}
    bool enabled() const override { return action_.isEnabled(); }
    void setEnabled(bool on) override { action_.setEnabled(on); }

private:
    QAction& action_;
};
