/*
 * Turns RPN tokens into instructions and runs them on a stack machine. readInstructions reads each
 * token with readToken and drops those that are nothing it knows. For each instruction, resolve
 * picks a Step, an action on one slot, from the current depth. evaluate applies the steps to a
 * Machine in order with perform. Slot 0 lies below the bottom of the stack, and the result is the
 * bottom value in slot 1. A found error never stops the run; it only sets a flag that becomes a
 * Fault beside the value.
 */
#include "zolva/expression/Program.h"

#include <numbers>

#include "platform/AsciiCase.h"
#include "zolva/expression/FaultAfterMessages.h"
#include "zolva/expression/Functions.h"
#include "zolva/expression/NumberToken.h"

namespace zolva {

namespace program {

namespace {

using arithmetic::Operator;

struct NamedOp {
    const char* name;
    Op op;
};

// Operator signs compare exactly, names without regard to case.
constexpr NamedOp Signs[] = {{"+", Op::Plus},  {"-", Op::Minus},  {"@", Op::Negate},
                             {"*", Op::Times}, {"/", Op::Divide}, {"^", Op::Power}};
constexpr NamedOp Constants[] = {{"pi", Op::Pi}, {"e", Op::E}};

}  // namespace

// The checks run in a set order: number tokens, then exact signs, then case-free names as
// unknowns, constants and functions. Nothing found gives none, so readInstructions drops the
// token.
std::optional<Instruction> readToken(const std::string& text, int kind)
{
    if (kind == TokenKind::Number) {
        if (const auto value = numberTokenValue(text))
            return Instruction{Op::Number, 0, *value};
        // The text is kept; running it flags an error and loads nothing into its slot.
        return Instruction{Op::BadNumber, 0, 0, text};
    }
    for (const NamedOp& sign : Signs)
        if (text == sign.name)
            return Instruction{sign.op};
    const std::string name = lowerAscii(text);
    // Only a one-letter name can be an unknown; a row of 0 means none, so row - 1 is the index.
    if (name.size() == 1)
        if (const int row = unknownRow(name[0]))
            return Instruction{Op::Unknown, row - 1};
    for (const NamedOp& constant : Constants)
        if (name == constant.name)
            return Instruction{constant.op};
    if (const int function = functionIndex(name); function >= 0)
        return Instruction{Op::Function, 0, 0, {}, function};
    return std::nullopt;
}

namespace {

Step binaryStep(Op op, int slot)
{
    switch (op) {
    case Op::Plus:
        return {Action::Operate, slot, 0, 0, {}, Operator::Add};
    case Op::Minus:
        return {Action::Operate, slot, 0, 0, {}, Operator::Subtract};
    case Op::Times:
        return {Action::Operate, slot, 0, 0, {}, Operator::Multiply};
    case Op::Power:
        return {Action::Operate, slot, 0, 0, {}, Operator::Power};
    case Op::E:
        return {Action::Operate, slot, 0, 0, {}, Operator::Scale};
    default:
        // Divide is the only operator left here; it gets its own action because tryDivide can
        // fail.
        return {Action::Divide, slot};
    }
}

// With fewer than two values: "+" does nothing, "-" negates, "e" pushes Euler's number, and
// "*", "/", "^" find an error.
Step shortOfValues(Op op, int depth, int& depthAfter)
{
    switch (op) {
    case Op::Plus:
        return {Action::None};
    case Op::Minus:
        return {Action::Negate, depth};
    case Op::E:
        ++depthAfter;
        // Euler's number goes on top of the stack like a loaded number.
        return {Action::Load, depthAfter, 0, std::exp(Extended{1})};
    default:
        return {Action::Flag};
    }
}

// The machine's state: the value stack, where the unknowns' values are, whether an error was
// found and whether it was a number that did not convert.
struct Machine {
    UnknownValues unknowns;
    std::vector<Extended> slots;
    bool flagged = false;
    bool badNumber = false;
};

// Runs one step; false when it was a division that failed.
bool perform(const Step& step, Machine& m)
{
    // A binary step combines slots i and i + 1 into slot i.
    Extended* const s = m.slots.data();
    const int i = step.slot;
    switch (step.action) {
    case Action::None:
        break;
    case Action::Flag:
        m.flagged = true;
        break;
    case Action::Load:
        s[i] = step.number;
        break;
    case Action::LoadUnknown:
        s[i] = *m.unknowns[step.unknown];
        break;
    case Action::LoadBad:
        m.badNumber = true;
        m.flagged = true;
        break;
    case Action::Negate:
        s[i] = -s[i];
        break;
    case Action::Function: {
        const NamedFunction& function = Functions[step.function];
        // A refused value stays in its slot unchanged, and only the flag records it.
        if (function.refuses && function.refuses(s[i]))
            m.flagged = true;
        else
            s[i] = function.apply(s[i]);
        break;
    }
    case Action::Operate:
        s[i] = arithmetic::operate(step.op, s[i], s[i + 1]);
        break;
    case Action::Divide:
        // On failure perform returns false, so evaluate keeps the depth from before the step: both
        // operands stay on the stack.
        if (!arithmetic::tryDivide(s[i], s[i + 1], s[i])) {
            m.flagged = true;
            return false;
        }
        break;
    }
    return true;
}

}  // namespace

std::vector<Instruction> readInstructions(const TokenList& rpn)
{
    std::vector<Instruction> instructions;
    for (int t = 1; t <= rpn.count(); ++t)
        if (std::optional<Instruction> instruction = readToken(rpn.texts[t], rpn.kinds[t]))
            instructions.push_back(std::move(*instruction));
    return instructions;
}

// Loads go to slot depth + 1, and negation and functions act on slot depth (slot 0 when the stack
// is empty). With depth 3, "+" resolves to Operate on slot 2, meaning s[2] = s[2] + s[3], and
// depthAfter becomes 2.
Step resolve(const std::vector<Instruction>& instructions, int index, int depth, int& depthAfter)
{
    const Instruction& in = instructions[index];
    depthAfter = depth;
    switch (in.op) {
    case Op::Number:
        return {Action::Load, ++depthAfter, 0, in.number};
    case Op::BadNumber:
        return {Action::LoadBad, ++depthAfter};
    case Op::Unknown:
        return {Action::LoadUnknown, ++depthAfter, in.unknown};
    case Op::Pi:
        return {Action::Load, ++depthAfter, 0, std::numbers::pi_v<Extended>};
    case Op::Negate:
        return {Action::Negate, depth};
    case Op::Function:
        return {Action::Function, depth, 0, 0, in.function};
    default:
        if (depth < 2)
            return shortOfValues(in.op, depth, depthAfter);
        // The two top values become one.
        --depthAfter;
        return binaryStep(in.op, depth - 1);
    }
}

Evaluation evaluate(const std::vector<Instruction>& instructions, int tokenCount, int nofUkw,
                    const UnknownsList& unknowns, const ValuesList& values)
{
    if (tokenCount == 0)  // nothing to evaluate: no value, so 0 with an error
        return {0, Fault{{FormulaWarning}}};

    // Each instruction pushes at most one value: slots 0 to instructions + 1 hold every depth
    // and the result's slot 1.
    Machine m{bindUnknowns(nofUkw, unknowns, values),
              std::vector<Extended>(instructions.size() + 2, Extended{0})};
    int depth = 0;
    try {
        for (std::size_t index = 0; index < instructions.size(); ++index) {
            int depthAfter = 0;
            const Step step = resolve(instructions, static_cast<int>(index), depth, depthAfter);
            // The depth moves on only when the step succeeded.
            if (perform(step, m))
                depth = depthAfter;
        }
    } catch (const FloatError& fault) {
        // A number that did not convert is reported before the fault that ended the evaluation.
        if (!m.badNumber)
            throw;
        throw FaultAfterMessages(fault, {FormulaWarning});
    }

    // Slot 1 still holds 0 when nothing was ever loaded.
    const Extended result = m.slots[1];
    if (!m.flagged)
        return {result};
    return {result, Fault{{FormulaWarning}}};
}

}  // namespace program

}  // namespace zolva
