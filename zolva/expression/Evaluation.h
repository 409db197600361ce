#pragma once
// What one evaluation of a formula gives: the formula's value, and a fault where the evaluator
// found an error on the way (an operator short of values, a failed division, the logarithm of a
// negative value, a number that does not convert). The evaluator goes on past such an error, so a
// faulty evaluation has its value too.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Extended.h"

namespace zolva {

// The message that ends the messages of every faulty evaluation.
inline constexpr const char* FormulaWarning = "Function or constraint may be wrong.";

// An error that a computation found, with its messages for the user, in order.
struct Fault {
    std::vector<std::string> messages;
};

// A computation's value and, where it found an error, the fault.
template <typename T>
struct Checked {
    Checked() = default;
    Checked(T v, std::optional<Fault> f = std::nullopt) : value(std::move(v)), fault(std::move(f))
    {}

    bool faulty() const { return fault.has_value(); }

    T value{};
    std::optional<Fault> fault;
};

// An evaluation's fault holds FormulaWarning, which the callers follow with where the formula
// goes wrong.
using Evaluation = Checked<Extended>;

}  // namespace zolva
