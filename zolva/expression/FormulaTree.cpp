/*
 * Turns the evaluator's instructions into a tree by replaying the value stack; each node holds an
 * evaluator picked from compile-time tables by its operation and the kinds of its operands, so a
 * node costs one indirect call. Nodes whose operands are both numbers are folded as they are
 * added. build gives none when an instruction flags or loads a bad number, an operation lacks an
 * operand, or the tree exceeds MaxHeight. A refusing function sets the flag shared through
 * Context; a failed division throws DivisionFailed for the caller.
 */
#include "zolva/expression/FormulaTree.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/Errors.h"
#include "zolva/expression/Arithmetic.h"
#include "zolva/expression/Functions.h"

namespace zolva {

using arithmetic::Operator;
using Kind = FormulaTree::Kind;
using Node = FormulaTree::Node;
using Operand = FormulaTree::Operand;

// One evaluation: the nodes, the unknowns' values and whether a function refused its value.
struct FormulaTree::Context {
    const Node* nodes;
    const Extended* const* unknowns;
    // Shared by every evaluator of one evaluation; a function that refuses its value sets it.
    bool& flagged;
};

namespace {

using Context = FormulaTree::Context;
using Evaluator = Extended (*)(const Node&, const Context&);

template <Kind K>
[[gnu::always_inline]] inline Extended value(const Operand& operand, const Context& c)
{
    // A node operand evaluates through the function pointer chosen when it was built.
    if constexpr (K == Kind::Node) {
        const Node& node = c.nodes[operand.index];
        return node.evaluate(node, c);
    } else if constexpr (K == Kind::Number) {
        return operand.number;
    } else {
        return *c.unknowns[operand.index];
    }
}

Extended valueOf(const Operand& operand, const Context& c)
{
    // Used for the roots, whose kinds are known only at run time; inner operands dispatch through
    // the templates.
    switch (operand.kind) {
    case Kind::Node:
        return value<Kind::Node>(operand, c);
    case Kind::Number:
        return value<Kind::Number>(operand, c);
    case Kind::Unknown:
        return value<Kind::Unknown>(operand, c);
    }
    return 0;
}

template <Operator O>
struct Operation {
    static Extended apply(Extended a, Extended b, const Node&)
    {
        return arithmetic::operate(O, a, b);
    }
};

struct Division {
    static Extended apply(Extended a, Extended b, const Node&)
    {
        Extended quotient;
        // A zero divisor or an infinite quotient throws rather than flags, so the whole evaluation
        // falls back to the machine.
        if (!arithmetic::tryDivide(a, b, quotient))
            throw FormulaTree::DivisionFailed{};
        return quotient;
    }
};

// A power with a whole constant exponent, its size and sign taken apart when the tree is built.
struct WholePower {
    static Extended apply(Extended a, Extended, const Node& node)
    {
        // b is ignored: the constant exponent's size and sign live in the node.
        return arithmetic::powerWhole(a, node.whole, node.negative);
    }
};

// a is evaluated before b; a leaf a is read after b, whose evaluation cannot change it, so that
// b's value need not wait in memory.
template <class Op, Kind A, Kind B>
Extended binary(const Node& node, const Context& c)
{
    if constexpr (A == Kind::Node) {
        const Extended a = value<A>(node.a, c);
        return Op::apply(a, value<B>(node.b, c), node);
    } else {
        const Extended b = value<B>(node.b, c);
        return Op::apply(value<A>(node.a, c), b, node);
    }
}

template <std::size_t F, Kind A>
Extended unary(const Node& node, const Context& c)
{
    constexpr NamedFunction function = Functions[F];
    const Extended v = value<A>(node.a, c);
    if (function.refuses != nullptr) {
        if (function.refuses(v)) {
            // A refused value is passed on unchanged and the evaluation goes on, ending as a
            // warned evaluation.
            c.flagged = true;
            return v;
        }
    }
    return function.apply(v);
}

template <Kind A>
Extended negation(const Node& node, const Context& c)
{
    return -value<A>(node.a, c);
}

constexpr int KindCount = 3;

// Evaluators by the kinds of a and b: index a × 3 + b.
template <class Op, std::size_t... I>
constexpr std::array<Evaluator, sizeof...(I)> binaries(std::index_sequence<I...>)
{
    // For example, an a of kind value 1 and a b of kind value 2 sit at index 5, the index pair()
    // computes for them.
    return {binary<Op, Kind(I / KindCount), Kind(I % KindCount)>...};
}
template <class Op>
constexpr auto
    Binaries = binaries<Op>(std::make_index_sequence<std::size_t{KindCount} * KindCount>{});

template <std::size_t... O>
constexpr auto operatorTables(std::index_sequence<O...>)
{
    // One table per Operator value, 0 up to Scale, indexed by the operator's value in binaryNode.
    return std::array{Binaries<Operation<Operator(O)>>...};
}
constexpr auto Operators = operatorTables(std::make_index_sequence<arithmetic::OperatorCount>{});

// Evaluators by function and the kind of v: index function × 3 + kind.
template <std::size_t... I>
constexpr std::array<Evaluator, sizeof...(I)> unaries(std::index_sequence<I...>)
{
    return {unary<I / KindCount, Kind(I % KindCount)>...};
}
constexpr auto Unaries = unaries(std::make_index_sequence<FunctionCount * KindCount>{});
constexpr Evaluator Negations[KindCount] = {negation<Kind::Node>, negation<Kind::Number>,
                                            negation<Kind::Unknown>};

int pair(const Operand& a, const Operand& b)
{
    return static_cast<int>(a.kind) * KindCount + static_cast<int>(b.kind);
}

Node binaryNode(const program::Step& step, const Operand& a, const Operand& b)
{
    Node node{nullptr, a, b};
    if (step.action == program::Action::Divide) {
        node.evaluate = Binaries<Division>[pair(a, b)];
    } else if (step.op == Operator::Power && b.kind == Kind::Number &&
               arithmetic::isWholeExponent(b.number)) {
        // A constant whole exponent is split once: x ^ -3 stores whole 3 and negative true, and
        // each evaluation computes 1 / x³ by repeated squaring.
        node.evaluate = Binaries<WholePower>[pair(a, b)];
        node.whole = static_cast<std::uint32_t>(std::fabs(b.number));
        node.negative = b.number < 0;
    } else {
        node.evaluate = Operators[static_cast<int>(step.op)][pair(a, b)];
    }
    return node;
}

Node functionNode(const program::Step& step, const Operand& v)
{
    const int kind = static_cast<int>(v.kind);
    // A negation has its own table; every other function is looked up by its index.
    if (step.action == program::Action::Negate)
        return {Negations[kind], v, {}};
    return {Unaries[step.function * KindCount + kind], v, {}};
}

}  // namespace

std::optional<FormulaTree> FormulaTree::build(const std::vector<program::Instruction>& instructions)
{
    using program::Action;
    FormulaTree tree;
    std::vector<Operand> stack;  // the operands at depths 1 to d
    std::vector<int> heights;  // for each operand, the levels of nodes it nests (0 for a leaf)
    // An operation's height: one level above its deepest operand, 0 once folded to a number.
    const auto placed = [&](Operand result, int deepest) {
        stack.back() = result;
        heights.back() = result.kind == Kind::Node ? deepest + 1 : 0;
        // Past MaxHeight the build gives up, and the caller evaluates with the machine.
        return heights.back() <= MaxHeight;
    };
    int depth = 0;
    for (std::size_t i = 0; i < instructions.size(); ++i) {
        int depthAfter = 0;
        const program::Step step =
            program::resolve(instructions, static_cast<int>(i), depth, depthAfter);
        depth = depthAfter;
        switch (step.action) {
        case Action::None:
            break;
        case Action::Load:
            stack.push_back({Kind::Number, 0, step.number});
            heights.push_back(0);
            break;
        case Action::LoadUnknown:
            stack.push_back({Kind::Unknown, step.unknown});
            heights.push_back(0);
            break;
        case Action::Negate:
        case Action::Function:
            // An operation without an operand gives up the tree and leaves the formula to the
            // machine.
            if (stack.empty())
                return std::nullopt;
            if (!placed(tree.add(functionNode(step, stack.back())), heights.back()))
                return std::nullopt;
            break;
        case Action::Operate:
        case Action::Divide: {
            // b is on top; the node replaces a below it, one level above the taller of the two.
            const Operand b = stack.back();
            const int heightB = heights.back();
            stack.pop_back();
            heights.pop_back();
            if (!placed(tree.add(binaryNode(step, stack.back(), b)),
                        std::max(heights.back(), heightB)))
                return std::nullopt;
            break;
        }
        // Programs that flag or hold a number that does not convert are left to the machine.
        case Action::Flag:
        case Action::LoadBad:
            return std::nullopt;
        }
    }
    // Operands left on the stack all become roots; evaluate returns the bottom one's value, and
    // the tree's height is that root's.
    tree.roots_ = std::move(stack);
    tree.height_ = heights.empty() ? 0 : heights.front();
    return tree;
}

FormulaTree::Operand FormulaTree::add(Node node)
{
    // "2" "3" "*" folds to the number 6 and stores no node. A node is kept when a function refuses
    // its value or the folding faults, so each evaluation meets the flag or fault again.
    if (node.a.kind == Kind::Number && node.b.kind == Kind::Number) {
        bool flagged = false;
        try {
            const Extended folded = node.evaluate(node, Context{nullptr, nullptr, flagged});
            if (!flagged)
                return {Kind::Number, 0, folded};
        } catch (const FloatError&) {  // the fault belongs to every evaluation
        } catch (const DivisionFailed&) {
        }
    }
    nodes_.push_back(node);
    return {Kind::Node, static_cast<int>(nodes_.size()) - 1};
}

namespace {

// Out of line: an evaluation without a fault builds no message.
[[gnu::noinline]] Evaluation warned(Extended value)
{
    return {value, Fault{{FormulaWarning}}};
}

}  // namespace

Evaluation FormulaTree::evaluate(const program::UnknownValues& unknowns) const
{
    // A program that leaves no operand evaluates to 0 without a fault.
    if (roots_.empty())
        return {0};
    bool flagged = false;
    const Context c{nodes_.data(), unknowns.data(), flagged};
    Extended result = valueOf(roots_[0], c);
    // The other roots are evaluated only for their flags and floating-point faults; their values
    // are dropped.
    for (std::size_t k = 1; k < roots_.size(); ++k)
        valueOf(roots_[k], c);
    return flagged ? warned(result) : Evaluation{result};
}

}  // namespace zolva
