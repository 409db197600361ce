/*
 * Holds the seven condition-file lines in file order, each with a label, a caption, and a getter
 * and setter on a window element. Six lines read and write a field's text through fieldLine. Bias
 * maps the checkbox to and from "true" or "false". The field accessor is a template argument, so
 * the lambdas capture nothing and convert to ConditionLine's plain function pointers.
 */
#include "trelo/windows/ConditionLines.h"

#include "platform/AsciiCase.h"
#include "trelo/engine/FieldCaptions.h"

namespace trelo {

namespace {

// A condition held in a field, as its text.
template <Field& (*field)(const DisplayElements&)>
constexpr ConditionLine fieldLine(const char* label, const char* caption)
{
    // Both lambdas reach the field through the template argument, so the same pair serves every
    // text field.
    return {label, caption, [](const DisplayElements& w) { return field(w).text(); },
            [](const DisplayElements& w, const std::string& value) { field(w).setText(value); }};
}

// These accessors have linkage, so they can be passed as non-type template arguments to fieldLine.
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
    fieldLine<inputs>("Inputs", caption::EditNofIpNd),
    fieldLine<hidden>("Hidden", caption::EditNofHdNd),
    fieldLine<outputs>("Outputs", caption::EditNofOpNd),
    fieldLine<threshold>("Threshold", caption::EditThrshld),
    // "true" in any case of its ASCII letters ticks the box.
    ConditionLine{"Bias", caption::CheckBox2,
                  [](const DisplayElements& w) -> std::string {
                      return w.CheckBox2.checked() ? "true" : "false";
                  },
                  [](const DisplayElements& w, const std::string& value) {
                      // Any other value, such as "1" or "yes", unticks the box.
                      w.CheckBox2.setChecked(lowerAscii(value) == "true");
                  }},
    fieldLine<tolerance>("Tolerance", caption::EditTolranc),
    fieldLine<maxIter>("MaxIteration", caption::EditMaxIter),
};

}  // namespace trelo
