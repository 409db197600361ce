#pragma once
// The evaluator's stack machine. An RPN token list is read once into instructions (tokens
// recognised, numbers converted, skipped tokens left out). At a given depth an instruction
// resolves to a step on fixed stack slots; the machine resolves and runs the steps one by one.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Extended.h"
#include "zolva/expression/Arithmetic.h"
#include "zolva/expression/Evaluation.h"
#include "zolva/expression/TokenList.h"
#include "zolva/expression/Unknowns.h"

namespace zolva {

namespace program {

enum class Op : std::uint8_t {
    Number,
    BadNumber,
    Unknown,
    Pi,
    Plus,
    Minus,
    Times,
    Divide,
    Power,
    E,
    Negate,
    Function
};

struct Instruction {
    Op op;
    int unknown = 0;  // Unknown: 0 = X ... 4 = V
    Extended number = 0;  // Number: its value
    std::string text{};  // BadNumber: the token's text
    int function = 0;  // Function: its index in Functions
};

// The instruction of one token; none for a token that the evaluator skips.
std::optional<Instruction> readToken(const std::string& text, int kind);

// The instructions of an RPN token list, in order.
std::vector<Instruction> readInstructions(const TokenList& rpn);

// What one instruction does at a given depth.
enum class Action : std::uint8_t {
    None,
    Flag,
    Load,
    LoadUnknown,
    LoadBad,
    Negate,
    Function,
    Operate,
    Divide
};

struct Step {
    Action action = Action::None;
    int slot = 0;  // the slot written: a binary operation's a, a function's v, a push's
    int unknown = 0;  // LoadUnknown
    Extended number = 0;  // Load
    int function = 0;  // Function: its index in Functions
    arithmetic::Operator op = arithmetic::Operator::Add;  // Operate
};

// The step of instruction `index` at depth `depth`, and the depth after it (a failed division
// leaves the depth as it was instead).
Step resolve(const std::vector<Instruction>& instructions, int index, int depth, int& depthAfter);

// Where each unknown's value is (X to V): the values list's entry bound to it, or a 0.
using UnknownValues = std::array<const Extended*, 5>;
inline UnknownValues bindUnknowns(int nofUkw, const UnknownsList& unknowns,
                                  const ValuesList& values)
{
    static constexpr Extended unbound = 0;
    UnknownValues bound{&unbound, &unbound, &unbound, &unbound, &unbound};
    for (int i = 0; i < nofUkw && i < 5; ++i)
        if (unknowns[i] >= 1 && unknowns[i] <= 5)
            bound[unknowns[i] - 1] = &values[i];
    return bound;
}

// One evaluation of an RPN token list of `tokenCount` tokens read into `instructions`. A
// floating-point fault after a number that did not convert is thrown as FaultAfterMessages with
// FormulaWarning, which tells of that number.
Evaluation evaluate(const std::vector<Instruction>& instructions, int tokenCount, int nofUkw,
                    const UnknownsList& unknowns, const ValuesList& values);

}  // namespace program

}  // namespace zolva
