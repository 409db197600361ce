#pragma once
// A floating-point fault that ended an evaluation after the evaluator had found an error with
// messages for the user (a number that does not convert is reported as the evaluator meets it).
// The messages come before the fault's own; the fault's text is the text of the one it stands for.
#include <string>
#include <utility>
#include <vector>

#include "platform/Errors.h"

namespace zolva {

class FaultAfterMessages : public FloatError {
public:
    FaultAfterMessages(const FloatError& fault, std::vector<std::string> messages)
        : FloatError(fault.what()), messages_(std::move(messages))
    {}

    const std::vector<std::string>& messages() const { return messages_; }

private:
    std::vector<std::string> messages_;
};

}  // namespace zolva
