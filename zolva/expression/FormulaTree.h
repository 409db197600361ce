#pragma once
// A formula's instructions as a tree of operations, evaluated with the values in registers
// instead of on a value stack. The tree takes the stack depths that the instructions meet when
// no division fails; it evaluates the operations in the instructions' order with the same
// arithmetic, so it gives the machine's value, fault and floating-point faults, and it reports a
// failed division (from which the machine's depths differ) instead of going on. Operations on
// constants alone are computed once when the tree is built, unless they fail or find an error.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Extended.h"
#include "zolva/expression/Evaluation.h"
#include "zolva/expression/Program.h"

namespace zolva {

class FormulaTree {
public:
    // The tree of `instructions`; none when they find an error for a missing value, have a
    // message for a bad number, work below the bottom of the stack or nest more than MaxHeight
    // levels of operations (the machine does those).
    static std::optional<FormulaTree> build(const std::vector<program::Instruction>& instructions);

    // evaluate() recurses once per level of nested operations. Deeper formulas, such as a sum of
    // some hundred thousand terms, would overflow the call stack; the machine's loop needs none.
    static constexpr int MaxHeight = 1000;

    // The levels of operations nested in the bottom value (0 for a number or an unknown).
    int height() const { return height_; }

    // Thrown by evaluate() when a division fails.
    struct DivisionFailed {};

    // The bottom value; a fault where a function refused its value (ln or log of a negative
    // value).
    Evaluation evaluate(const program::UnknownValues& unknowns) const;

    enum class Kind : std::uint8_t { Node, Number, Unknown };
    struct Operand {
        Kind kind = Kind::Number;
        int index = 0;  // Node: its index; Unknown: 0 = X ... 4 = V
        Extended number = 0;  // Number
    };
    struct Context;
    struct Node {
        Extended (*evaluate)(const Node&, const Context&);
        Operand a, b;  // a function's v is a
        std::uint32_t whole = 0;  // a power's whole exponent |b|
        bool negative = false;  // and its sign
    };

private:
    Operand add(Node node);

    std::vector<Node> nodes_;
    std::vector<Operand> roots_;  // the values left on the stack, bottom first
    int height_ = 0;
};

}  // namespace zolva
