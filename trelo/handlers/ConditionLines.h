#pragma once
// Lines 1 to 7 of a condition file, in order: each line's label, and the window element its value
// comes from and goes to, whose caption names the value in messages. The writer and the reader share
// this one table.
#include <array>
#include <string>
#include <string_view>

#include "trelo/handlers/DisplayElements.h"

namespace trelo {

struct ConditionLine {
    const char* label;  // written before the value; the reader skips it
    std::string (*caption)(const DisplayElements& window);
    std::string (*value)(const DisplayElements& window);
    void (*setValue)(const DisplayElements& window, const std::string& value);
    Field* (*field)(const DisplayElements& window);  // the field that holds it, else nullptr
};

extern const std::array<ConditionLine, 7> ConditionLines;

// Sets the condition of the line labelled `label` ("Hidden", "MaxIteration") as a condition file
// sets it; a label that no line bears is a programming error.
void setCondition(const DisplayElements& window, std::string_view label, const std::string& value);

}  // namespace trelo
