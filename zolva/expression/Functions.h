#pragma once
// The functions of one value that formulas may name, in one table sorted by name. Everything
// else is derived from it: the tokeniser's function-name test, the evaluator's stack machine and
// compiled formula, and the help text. To add a function, add its row (README, "How to add a
// function"); the checks below and in the tokeniser hold the table to what the engine can read.
#include <algorithm>
#include <cstddef>
#include <string_view>

#include "zolva/expression/Arithmetic.h"

namespace zolva {

struct NamedFunction {
    std::string_view name;  // in lower case; formulas may write it in any case
    Extended (*apply)(Extended v);  // the value that replaces v
    // The values that the evaluator refuses as an error, leaving v as it is; nullptr for none.
    bool (*refuses)(Extended v);
    std::string_view help;  // what it computes, for the help text
};

inline constexpr NamedFunction Functions[] = {
    {"abs", arithmetic::absolute, nullptr, "absolute value"},
    {"acos", arithmetic::arcCos, nullptr, "arccosine"},
    {"asin", arithmetic::arcSin, nullptr, "arcsine"},
    {"atan", arithmetic::arcTan, nullptr, "arctangent"},
    {"cos", arithmetic::cosine, nullptr, "cosine"},
    {"cosh", arithmetic::hyperbolicCos, nullptr, "hyperbolic cosine"},
    {"exp", arithmetic::exp, nullptr, "e to the power of the value"},
    {"ln", arithmetic::ln, arithmetic::negative, "natural logarithm"},
    {"log", arithmetic::log10, arithmetic::negative, "logarithm to base 10"},
    {"sin", arithmetic::sine, nullptr, "sine"},
    {"sinh", arithmetic::hyperbolicSin, nullptr, "hyperbolic sine"},
    {"tan", arithmetic::tangent, nullptr, "tangent"},
    {"tanh", arithmetic::hyperbolicTan, nullptr, "hyperbolic tangent"},
};

inline constexpr std::size_t FunctionCount = std::size(Functions);

namespace functions {

constexpr bool sortedAndLowerCase()
{
    for (std::size_t i = 0; i < FunctionCount; ++i) {
        const std::string_view name = Functions[i].name;
        if (name.empty() || (i > 0 && Functions[i - 1].name >= name))
            return false;
        for (const char c : name)
            if (c >= 'A' && c <= 'Z')
                return false;
    }
    return true;
}
static_assert(sortedAndLowerCase(), "function names: lower case, sorted, each once");

}  // namespace functions

namespace functions {

// The first function whose name is not ordered before `lowerName`.
constexpr const NamedFunction* lowerBound(std::string_view lowerName)
{
    return std::lower_bound(
        std::begin(Functions), std::end(Functions), lowerName,
        [](const NamedFunction& f, std::string_view name) { return f.name < name; });
}

}  // namespace functions

// The index in Functions of the function with this name (in lower case); -1 for none.
constexpr int functionIndex(std::string_view lowerName)
{
    const NamedFunction* found = functions::lowerBound(lowerName);
    return found != std::end(Functions) && found->name == lowerName
               ? static_cast<int>(found - std::begin(Functions))
               : -1;
}

// Whether some function's name begins with `lowerPrefix` (or is it).
constexpr bool beginsFunctionName(std::string_view lowerPrefix)
{
    const NamedFunction* found = functions::lowerBound(lowerPrefix);
    return found != std::end(Functions) && found->name.starts_with(lowerPrefix);
}

// The length of the longest function name: a longer name is no function.
inline constexpr std::size_t LongestFunctionName =
    std::max_element(std::begin(Functions), std::end(Functions),
                     [](const NamedFunction& a, const NamedFunction& b) {
                         return a.name.size() < b.name.size();
                     })
        ->name.size();

}  // namespace zolva
