#pragma once
// A floating-point fault that ended an evaluation after the evaluator had found an error that the
// user is told of first (a number that does not convert: FormulaWarning, which callers follow with
// where the formula goes wrong). The messages come before the fault's own; the fault's text is the
// text of the one it stands for.
#include <string>
#include <utility>
#include <vector>

#include "platform/Errors.h"
#include "zolva/expression/FaultPlaces.h"

namespace zolva {

class FaultAfterMessages : public FloatError {
public:
    FaultAfterMessages(const FloatError& fault, std::vector<std::string> messages)
        : FloatError(fault.what()), messages_(std::move(messages)), kind_(faultKindOf(fault))
    {}
    // The same fault with its text and messages replaced.
    FaultAfterMessages(const FaultAfterMessages& fault, const std::string& what,
                       std::vector<std::string> messages)
        : FloatError(what), messages_(std::move(messages)), kind_(fault.kind_)
    {}

    const std::vector<std::string>& messages() const { return messages_; }
    // The kind of the fault it stands for.
    FaultKind kind() const { return kind_; }

private:
    std::vector<std::string> messages_;
    FaultKind kind_;
};

}  // namespace zolva
