#pragma once
// Warnings about a formula: what the rules of the tokeniser, the conversion to RPN and the
// evaluator read differently from common notation. The analysis uses the engine's own reading of
// the formula (its tokens, their RPN order and the stack depth each one meets), so it never
// disagrees with how the formula is evaluated. A warning changes nothing: the formula keeps its
// value.
#include <string>
#include <vector>

namespace zolva {

// The warnings about `formula` in the order of the formula, each once; empty when there is
// nothing to say. Warned about are names that the evaluator skips, a minus that subtracts right
// after an operator, signs in a row that are not read as common notation reads them (--x), an
// operator with no value after it (x+), a sign after the e of a number's exponent, a function
// followed by "^", an "e" that is the exponent operator where Euler's number may be meant,
// operands side by side, and comparison signs. Where a misreading changes the value, the warning
// says what the formula is read as, in common notation.
std::vector<std::string> formulaWarnings(const std::string& formula);

}  // namespace zolva
