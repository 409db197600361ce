#include "Program.h"

#include <algorithm>
#include <numbers>

#include "Arithmetic.h"
#include "AsciiCase.h"
#include "NumberToken.h"

namespace program {

namespace {

struct NamedOp {
    const char* name;
    Op op;
};

// Operator signs compare exactly, names without regard to case.
constexpr NamedOp Signs[] = {{"+", Op::Plus},  {"-", Op::Minus}, {"@", Op::Negate},
                             {"*", Op::Times}, {"/", Op::Divide}, {"^", Op::Power}};
constexpr NamedOp Names[] = {
    {"pi", Op::Pi},     {"e", Op::E},       {"exp", Op::Exp},   {"sin", Op::Sin},
    {"cos", Op::Cos},   {"tan", Op::Tan},   {"asin", Op::Asin}, {"acos", Op::Acos},
    {"atan", Op::Atan}, {"sinh", Op::Sinh}, {"cosh", Op::Cosh}, {"tanh", Op::Tanh},
    {"abs", Op::Abs},   {"log", Op::Log},   {"ln", Op::Ln}};
constexpr const char* UnknownNames[] = {"x", "y", "z", "u", "v"};

// Instructions for one token; none for a token the evaluator skips.
void readToken(const std::string& text, int kind, std::vector<Instruction>& out)
{
    if (kind == TokenKind::Number) {
        if (const auto value = numberTokenValue(text))
            out.push_back({Op::Number, 0, *value, {}});
        else
            out.push_back({Op::BadNumber, 0, 0, text});
        return;
    }
    for (const NamedOp& sign : Signs)
        if (text == sign.name) {
            out.push_back({sign.op, 0, 0, {}});
            return;
        }
    const std::string name = lowerAscii(text);
    for (int u = 0; u < 5; ++u)
        if (name == UnknownNames[u]) {
            out.push_back({Op::Unknown, u, 0, {}});
            return;
        }
    for (const NamedOp& named : Names)
        if (name == named.name) {
            out.push_back({named.op, 0, 0, {}});
            return;
        }
}

// Functions, replacing v (slot d, or slot 0 on an empty stack).
Action functionAction(Op op)
{
    switch (op) {
    case Op::Negate: return Action::Negate;
    case Op::Exp: return Action::Exp;
    case Op::Sin: return Action::Sin;
    case Op::Cos: return Action::Cos;
    case Op::Tan: return Action::Tan;
    case Op::Asin: return Action::Asin;
    case Op::Acos: return Action::Acos;
    case Op::Atan: return Action::Atan;
    case Op::Sinh: return Action::Sinh;
    case Op::Cosh: return Action::Cosh;
    case Op::Tanh: return Action::Tanh;
    case Op::Abs: return Action::Abs;
    case Op::Log: return Action::Log;
    case Op::Ln: return Action::Ln;
    default: return Action::None;
    }
}

Action binaryAction(Op op)
{
    switch (op) {
    case Op::Plus: return Action::Add;
    case Op::Minus: return Action::Subtract;
    case Op::Times: return Action::Multiply;
    case Op::Divide: return Action::Divide;
    case Op::Power: return Action::Power;
    case Op::E: return Action::Scale;
    default: return Action::None;
    }
}

// With fewer than two values: "+" does nothing, "-" negates, "e" pushes Euler's number, and
// "*", "/", "^" set the error flag.
Step shortOfValues(Op op, int depth, int& depthAfter)
{
    switch (op) {
    case Op::Plus: return {Action::None};
    case Op::Minus: return {Action::Negate, depth};
    case Op::E: ++depthAfter; return {Action::Load, depthAfter, 0, std::exp(Extended{1})};
    default: return {Action::Flag};
    }
}

} // namespace

std::vector<Instruction> readInstructions(const TokenList& rpn)
{
    std::vector<Instruction> instructions;
    for (int t = 1; t <= rpn.count(); ++t)
        readToken(rpn.texts[t], rpn.kinds[t], instructions);
    return instructions;
}

Step resolve(const std::vector<Instruction>& instructions, int index, int depth, int& depthAfter)
{
    const Instruction& in = instructions[index];
    depthAfter = depth;
    Step step;
    switch (in.op) {
    case Op::Number:
        step = {Action::Load, ++depthAfter, 0, in.number};
        break;
    case Op::BadNumber:
        step = {Action::LoadBad, ++depthAfter};
        break;
    case Op::Unknown:
        step = {Action::LoadUnknown, ++depthAfter, in.unknown};
        break;
    case Op::Pi:
        step = {Action::Load, ++depthAfter, 0, std::numbers::pi_v<Extended>};
        break;
    case Op::Plus: case Op::Minus: case Op::Times: case Op::Divide: case Op::Power: case Op::E:
        if (depth >= 2) {
            --depthAfter;
            step = {binaryAction(in.op), depth - 1};
        } else {
            step = shortOfValues(in.op, depth, depthAfter);
        }
        break;
    default:
        step = {functionAction(in.op), depth};
        break;
    }
    step.instruction = index;
    return step;
}

namespace {

// The steps' effects, shared by the general machine and the plans.
[[gnu::always_inline]] inline bool performStep(const Step& step, Machine& m)
{
    using namespace arithmetic;
    Extended* const s = m.slots;
    const int i = step.slot;
    switch (step.action) {
    case Action::None: break;
    case Action::Flag: m.errorFlag = true; break;
    case Action::Load: s[i] = step.number; break;
    case Action::LoadUnknown: s[i] = *m.unknowns[step.unknown]; break;
    case Action::LoadBad:
        m.messages.showMessage(badNumberMessage(i, m.instructions[step.instruction].text));
        m.errorFlag = true;
        break;
    case Action::Negate: s[i] = -s[i]; break;
    case Action::Add: s[i] = add(s[i], s[i + 1]); break;
    case Action::Subtract: s[i] = subtract(s[i], s[i + 1]); break;
    case Action::Multiply: s[i] = multiply(s[i], s[i + 1]); break;
    case Action::Divide:
        if (!tryDivide(s[i], s[i + 1], s[i])) {
            m.errorFlag = true;
            return false;
        }
        break;
    case Action::Power: s[i] = power(s[i], s[i + 1]); break;
    case Action::Scale: s[i] = scale(s[i], s[i + 1]); break;
    case Action::Exp: s[i] = arithmetic::exp(s[i]); break;
    case Action::Sin: s[i] = std::sin(s[i]); break;
    case Action::Cos: s[i] = std::cos(s[i]); break;
    case Action::Tan: s[i] = fp::checked(std::tan(s[i]), "tan"); break;
    case Action::Asin: s[i] = arcSin(s[i]); break;
    case Action::Acos: s[i] = arcCos(s[i]); break;
    case Action::Atan: s[i] = std::atan(s[i]); break;
    case Action::Sinh: s[i] = hyperbolicSin(s[i]); break;
    case Action::Cosh: s[i] = hyperbolicCos(s[i]); break;
    case Action::Tanh: s[i] = hyperbolicTan(s[i]); break;
    case Action::Abs: s[i] = std::fabs(s[i]); break;
    case Action::Log:
        if (s[i] < 0)
            m.errorFlag = true;
        else
            s[i] = log10(s[i]);
        break;
    case Action::Ln:
        if (s[i] < 0)
            m.errorFlag = true;
        else
            s[i] = ln(s[i]);
        break;
    case Action::AddNumber: s[i] = add(s[i], step.number); break;
    case Action::SubtractNumber: s[i] = subtract(s[i], step.number); break;
    case Action::MultiplyNumber: s[i] = multiply(s[i], step.number); break;
    case Action::PowerNumber: s[i] = power(s[i], step.number); break;
    case Action::PowerWhole:
        s[i] = powerWhole(s[i], static_cast<std::uint32_t>(step.unknown), step.negative);
        break;
    case Action::ScaleBy: s[i] = fp::checked(s[i] * step.number, "e"); break;
    case Action::AddUnknown: s[i] = add(s[i], *m.unknowns[step.unknown]); break;
    case Action::SubtractUnknown: s[i] = subtract(s[i], *m.unknowns[step.unknown]); break;
    case Action::MultiplyUnknown: s[i] = multiply(s[i], *m.unknowns[step.unknown]); break;
    case Action::PowerUnknown: s[i] = power(s[i], *m.unknowns[step.unknown]); break;
    }
    return true;
}

// The binary operation `op` with its b merged in from the push `b`; None when they don't merge.
Step merged(const Step& b, const Step& op)
{
    Step step = op;
    const bool number = b.action == Action::Load;
    if (!number && b.action != Action::LoadUnknown)
        return {};
    step.number = b.number;
    step.unknown = b.unknown;
    switch (op.action) {
    case Action::Add: step.action = number ? Action::AddNumber : Action::AddUnknown; break;
    case Action::Subtract:
        step.action = number ? Action::SubtractNumber : Action::SubtractUnknown;
        break;
    case Action::Multiply:
        step.action = number ? Action::MultiplyNumber : Action::MultiplyUnknown;
        break;
    case Action::Power:
        step.action = number ? Action::PowerNumber : Action::PowerUnknown;
        if (number && arithmetic::isWholeExponent(b.number)) {
            step.action = Action::PowerWhole;
            step.unknown = static_cast<int>(std::fabs(b.number));
            step.negative = b.number < 0;
        }
        break;
    case Action::Scale:
        if (!number)
            return {};
        try {
            step.number = arithmetic::power(10, b.number);
            step.action = Action::ScaleBy;
        } catch (const FloatError&) {
            return {};  // the fault happens when the formula is evaluated
        }
        break;
    default:
        return {};
    }
    return step;
}

// Merges each push into the binary operation that follows it and takes it as b.
std::vector<Step> mergePushes(const std::vector<Step>& steps)
{
    std::vector<Step> out;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        if (k + 1 < steps.size() && steps[k].slot == steps[k + 1].slot + 1) {
            const Step step = merged(steps[k], steps[k + 1]);
            if (step.action != Action::None) {
                out.push_back(step);
                ++k;
                continue;
            }
        }
        out.push_back(steps[k]);
    }
    return out;
}

} // namespace

bool perform(const Step& step, Machine& m)
{
    return performStep(step, m);
}

void runFrom(Machine& m, std::size_t index, int depth)
{
    for (; index < m.instructions.size(); ++index) {
        int depthAfter = 0;
        const Step step = resolve(m.instructions, static_cast<int>(index), depth, depthAfter);
        if (depthAfter > m.zeroed)
            m.slots[++m.zeroed] = 0;
        depth = perform(step, m) ? depthAfter : depth;
    }
}

Plan makePlan(const std::vector<Instruction>& instructions)
{
    Plan plan;
    int depth = 0;
    for (std::size_t i = 0; i < instructions.size(); ++i) {
        int depthAfter = 0;
        plan.steps.push_back(resolve(instructions, static_cast<int>(i), depth, depthAfter));
        depth = depthAfter;
        plan.depth = std::max(plan.depth, depth);
    }
    plan.badNumbers = std::any_of(instructions.begin(), instructions.end(),
                                  [](const Instruction& in) { return in.op == Op::BadNumber; });
    if (!plan.badNumbers)
        plan.steps = mergePushes(plan.steps);
    return plan;
}

void runPlan(const Plan& plan, Machine& m)
{
    for (const Step& step : plan.steps)
        if (!performStep(step, m)) {
            // The division kept both values: from here on the depth differs from the plan.
            runFrom(m, step.instruction + 1, step.slot + 1);
            return;
        }
}

Extended evaluate(const std::vector<Instruction>& instructions, int tokenCount, const Plan* plan,
                  int nofUkw, const UnknownsList& unknowns, const ValuesList& values,
                  bool& errorFlag, UserDialogs& messages)
{
    if (tokenCount == 0) {  // nothing to evaluate: no value, so 0 with an error
        errorFlag = true;
        messages.showMessage(FormulaWarning);
        return 0;
    }

    // Each instruction pushes at most one value: slots 0 to instructions + 1 hold every depth
    // and the result's slot 1. Those above the plan's depth are zeroed as they are reached.
    constexpr std::size_t InlineSlots = 32;
    const std::size_t slotCount = instructions.size() + 2;
    Extended inlineSlots[InlineSlots];
    std::vector<Extended> heapSlots;
    Extended* slots = inlineSlots;
    if (slotCount > InlineSlots) {
        heapSlots.resize(slotCount);
        slots = heapSlots.data();
    }
    // Without bad numbers only slot 0 (below the bottom) and slot 1 (the result) are read before
    // a push writes them.
    const int zeroed = std::max(plan ? plan->depth : 0, 1);
    std::fill_n(slots, plan && !plan->badNumbers ? 2 : zeroed + 1, Extended{0});

    static const Extended unbound = 0;
    Machine m{instructions, {&unbound, &unbound, &unbound, &unbound, &unbound}, slots, zeroed,
              errorFlag, messages};
    for (int i = 0; i < std::min(nofUkw, 5); ++i)
        if (unknowns[i] >= 1 && unknowns[i] <= 5)
            m.unknowns[unknowns[i] - 1] = &values[i];

    if (plan)
        runPlan(*plan, m);
    else
        runFrom(m, 0, 0);

    const Extended result = slots[1];
    if (errorFlag)
        messages.showMessage(FormulaWarning);
    return result;
}

std::string badNumberMessage(int depth, const std::string& text)
{
    return "2.error=" + std::to_string(depth) + "sstack=" + text;
}

} // namespace program
