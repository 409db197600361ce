/*
 * Builds the seven-line table that both writing and reading condition files go through. Six lines
 * come from one template that turns a field accessor into four plain functions: the caption, the
 * text, a setter of the text and the field itself. The Bias line is written out by hand against
 * the check box and has no field. setCondition finds a line by its label and applies that line's
 * setter.
 */
#include "trelo/handlers/ConditionLines.h"

#include <stdexcept>

#include "platform/AsciiCase.h"

namespace trelo {

namespace {

// A condition held in a field, as its text.
template <Field& (*field)(const DisplayElements&)>
constexpr ConditionLine fieldLine(const char* label)
{
    // The accessor is a template argument rather than a capture, so each lambda stays captureless
    // and converts to the plain function pointers that ConditionLine holds.
    return {label, [](const DisplayElements& w) { return field(w).caption(); },
            [](const DisplayElements& w) { return field(w).text(); },
            [](const DisplayElements& w, const std::string& value) { field(w).setText(value); },
            [](const DisplayElements& w) { return &field(w); }};
}

Field& inputs(const DisplayElements& w)
{
    return w.EditNofIpNd;
}
Field& hidden(const DisplayElements& w)
{
    return w.EditNofHdNd;
}
Field& outputs(const DisplayElements& w)
{
    return w.EditNofOpNd;
}
Field& threshold(const DisplayElements& w)
{
    return w.EditThrshld;
}
Field& tolerance(const DisplayElements& w)
{
    return w.EditTolranc;
}
Field& maxIter(const DisplayElements& w)
{
    return w.EditMaxIter;
}

}  // namespace

const std::array<ConditionLine, 7> ConditionLines = {
    fieldLine<inputs>("Inputs"),
    fieldLine<hidden>("Hidden"),
    fieldLine<outputs>("Outputs"),
    fieldLine<threshold>("Threshold"),
    // "true" in any case of its ASCII letters ticks the box.
    ConditionLine{"Bias", [](const DisplayElements& w) { return w.CheckBox2.caption(); },
                  [](const DisplayElements& w) -> std::string {
                      return w.CheckBox2.checked() ? "true" : "false";
                  },
                  [](const DisplayElements& w, const std::string& value) {
                      // Any other text, including an empty one, clears the box.
                      w.CheckBox2.setChecked(lowerAscii(value) == "true");
                  },
                  nullptr},
    fieldLine<tolerance>("Tolerance"),
    fieldLine<maxIter>("MaxIteration"),
};

void setCondition(const DisplayElements& window, std::string_view label, const std::string& value)
{
    for (const ConditionLine& line : ConditionLines)
        if (label == line.label) {
            line.setValue(window, value);
            return;
        }
    throw std::logic_error("no condition line " + std::string(label));
}

}  // namespace trelo
