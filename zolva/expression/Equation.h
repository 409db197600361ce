#pragma once
// The computing side of TEquation: tokenising a formula, converting it to Reverse Polish
// Notation and evaluating the RPN tokens. Nothing is kept between calls.
#include <optional>
#include <string>
#include <vector>

#include "platform/Extended.h"
#include "zolva/expression/Evaluation.h"
#include "zolva/expression/TokenList.h"
#include "zolva/expression/Unknowns.h"

namespace zolva {

// The token kind of one character (never TokenKind::Function).
int NumOrNot(char c);

// Splits `formula` into tokens (blank tokens dropped); the empty formula is read as "0".
void DecomToBlk(const std::string& formula, TokenList& tokens);

// The slots of `tokens` (1 to count) in RPN order, parentheses left out; none when a ")" has no
// opening parenthesis before it, and then `unmatched` (when given) receives that ")"'s slot.
std::optional<std::vector<int>> rpnOrder(const TokenList& tokens, int* unmatched = nullptr);

// Tokenises `formula` into `tokens`, then rewrites them in RPN order and sets `rpnText` to a blank
// followed by each token's text and " , ". A ")" without an opening parenthesis throws
// FormulaError; `rpnText` then keeps its value and `tokens` holds the formula's tokens.
void StdToRPlshN(const std::string& formula, std::string& rpnText, TokenList& tokens);

// Evaluates an RPN token list with the unknowns of the first `nofUkw` entries of `unknowns`
// bound to `values` (the others are 0). An error it detects makes the evaluation faulty and it
// goes on; the fault's message is "Function or constraint may be wrong.". Uncaught floating-point
// faults throw FloatError, or FaultAfterMessages after a number that did not convert.
Evaluation ComputRPolN(const TokenList& rpn, int nofUkw, const UnknownsList& unknowns,
                       const ValuesList& values);

}  // namespace zolva
