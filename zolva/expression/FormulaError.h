#pragma once
// A formula that cannot be converted to RPN (a closing parenthesis without an opening one).
#include "platform/Errors.h"

namespace zolva {

class FormulaError : public PlatformError {
public:
    using PlatformError::PlatformError;
};

}  // namespace zolva
