#pragma once
// Where in a formula an error that ended its conversion or evaluation arises, for the messages
// that report it: the formula once more, with the spot marked.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/Errors.h"

namespace zolva {

enum class FaultKind {
    Flagged,  // "Function or constraint may be wrong."
    Unmatched,  // a ")" without "("
    InvalidOperation,
    DivisionByZero,
    Overflow,
    OtherFloat,  // a floating-point fault of no known kind
};

// The kind of a floating-point fault (for FaultAfterMessages, of the fault it stands for).
FaultKind faultKindOf(const FloatError& fault);

struct FaultPlace {
    std::vector<int> columns;  // 1-based, in order
    std::string what;  // what goes wrong there
    bool certain = false;  // found whatever the values; else the operations that may fault
};

// Where `formula` has a fault of `kind`: the tokens that find it whatever the values (an operator
// short of values, a number that does not convert, a ")" without "("); failing those, the
// operations that fault at some values (a division, a logarithm, a power...). None when the
// formula has neither.
std::optional<FaultPlace> faultPlace(const std::string& formula, FaultKind kind);

// The columns a message lists and marks; past them it counts how many more there are, so that a
// long formula's message stays short enough for its box.
inline constexpr std::size_t ListedPlaces = 10;

// Lines for a message: "<name>, column C: <what>", then the formula and under it a "^" at each
// column listed, both indented by two blanks.
std::string placeLines(const std::string& name, const std::string& formula,
                       const FaultPlace& place);

}  // namespace zolva
