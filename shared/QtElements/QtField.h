#pragma once
// A single-line edit field of a window (a QLineEdit or a TVyEdit) as the engines see it.
#include <string>
#include <utility>

#include <QLineEdit>

#include "shared/Logic/Elements.h"
#include "shared/QtElements/QtText.h"

class QtField : public Field {
public:
    explicit QtField(QLineEdit& edit, std::string caption = {})
        : edit_(edit), caption_(std::move(caption))
    {}
    bool enabled() const override { return edit_.isEnabled(); }
    void setEnabled(bool on) override { edit_.setEnabled(on); }
    std::string text() const override { return stdText(edit_.text()); }
    void setText(const std::string& text) override { edit_.setText(qtText(text)); }
    std::string caption() const override { return caption_; }

private:
    QLineEdit& edit_;
    std::string caption_;
};
