#pragma once
// Lines 1 to 7 of a condition file, in order: each line's label, the caption that names its value
// in messages, and the window element it comes from and goes to. The writer and the reader share
// this one table.
#include <array>
#include <string>

#include "trelo/windows/DisplayElements.h"

namespace trelo {

struct ConditionLine {
    const char* label;  // written before the value; the reader skips it
    const char* caption;
    std::string (*value)(const DisplayElements& window);
    void (*setValue)(const DisplayElements& window, const std::string& value);
};

extern const std::array<ConditionLine, 7> ConditionLines;

}  // namespace trelo
