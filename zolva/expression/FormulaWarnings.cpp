#include "zolva/expression/FormulaWarnings.h"

#include <optional>
#include <string_view>
#include <unordered_set>

#include "zolva/expression/Equation.h"
#include "zolva/expression/FormulaReading.h"
#include "zolva/expression/Program.h"

namespace zolva {

namespace {

using program::Op;

// A quoted piece of the formula; a long one is cut.
std::string quoted(const std::string& text)
{
    constexpr std::size_t longest = 24;
    if (text.size() <= longest)
        return '"' + text + '"';
    return '"' + text.substr(0, longest) + "...\"";
}

constexpr std::string_view ComparisonCharacters = "<>!=";

bool onlyComparisonCharacters(const std::string& text)
{
    return text.find_first_not_of(ComparisonCharacters) == std::string::npos;
}

// An operand as common notation writes it, with how tightly its outermost operation binds.
struct Written {
    enum Binding { Sum, Product, Power, Atom };
    std::string text;
    Binding binding = Atom;
};

// What the formula's value is, written in common notation: the bottom value of the stack that
// the evaluator leaves (the first of several values side by side). None where the reading
// leaves common notation (an operation below the bottom of the stack).
std::optional<std::string> readingOf(const FormulaReading& r)
{
    if (!r.order)
        return std::nullopt;
    const std::vector<program::Instruction>& instructions = r.program;
    const auto wrapped = [](const Written& w, bool wrap) {
        return wrap ? "(" + w.text + ")" : w.text;
    };
    std::vector<Written> stack;  // slot d at index d - 1
    int depth = 0;
    for (std::size_t i = 0; i < instructions.size(); ++i) {
        int depthAfter = 0;
        const program::Step step =
            program::resolve(instructions, static_cast<int>(i), depth, depthAfter);
        const std::string& text = r.tokens.texts[r.programSlots[i]];
        if (step.slot == 0 &&
            (step.action == program::Action::Negate || step.action == program::Action::Function)) {
            depth = depthAfter;  // slot 0 lies below the bottom: it never reaches the value
            continue;
        }
        const auto index = static_cast<std::size_t>(step.slot) - 1;
        const bool onStack = step.slot >= 1 && index < stack.size();
        switch (step.action) {
        case program::Action::None:
        case program::Action::Flag:
            break;
        case program::Action::Load:
        case program::Action::LoadUnknown:
        case program::Action::LoadBad:
            stack.push_back({text});
            break;
        case program::Action::Negate:
            if (!onStack)
                return std::nullopt;
            stack[index] = {"-" + wrapped(stack[index], stack[index].binding < Written::Power),
                            Written::Sum};
            break;
        case program::Action::Function:
            if (!onStack)
                return std::nullopt;
            stack[index] = {text + "(" + stack[index].text + ")"};
            break;
        case program::Action::Operate:
        case program::Action::Divide: {
            if (!onStack || index + 1 >= stack.size())
                return std::nullopt;
            const Op op = instructions[i].op;
            const Written::Binding binding = op == Op::Plus || op == Op::Minus ? Written::Sum
                                             : op == Op::Times || op == Op::Divide
                                                 ? Written::Product
                                                 : Written::Power;
            const Written& a = stack[index];
            const Written& b = stack[index + 1];
            if (op == Op::E)  // the exponent operator: a times 10 to the power b
                stack[index] = {wrapped(a, a.binding < Written::Product) + "*10^" +
                                    wrapped(b, b.binding <= Written::Power),
                                Written::Product};
            else
                stack[index] = {wrapped(a, a.binding < binding) + text +
                                    wrapped(b, b.binding <= binding),
                                binding};
            stack.pop_back();
            break;
        }
        }
        depth = depthAfter;
    }
    if (stack.empty())
        return std::nullopt;
    return stack.front().text;
}

// The formula's tokens, with what the evaluator makes of each: its instruction and the depth of
// the value stack when it runs.
class Analysis {
public:
    explicit Analysis(const std::string& formula) : r_(readFormula(formula))
    {
        const int count = r_.tokens.count();
        closings_.assign(count + 1, 0);
        openings_.assign(count + 1, 0);
        std::vector<int> openings;
        for (int t = 1; t <= count; ++t) {
            if (text(t) == "(") {
                openings.push_back(t);
            } else if (text(t) == ")" && !openings.empty()) {
                closings_[openings.back()] = t;
                openings_[t] = openings.back();
                openings.pop_back();
            }
        }
        unclosed_ = !openings.empty();
    }

    std::vector<std::string> warnings()
    {
        for (int t = 1; t <= r_.tokens.count(); ++t) {
            warnSkippedName(t);
            warnComparison(t);
            warnMinus(t);
            warnE(t);
            warnPowerAfterFunction(t);
            warnSideBySide(t);
            warnSigns(t);
            warnNothingAfter(t);
        }
        if (unclosed_)
            add(quoted("(") + " is never closed: it is read as closed at the end of the formula");
        return std::move(warnings_);
    }

private:
    const std::string& text(int t) const { return r_.tokens.texts[t]; }
    int kind(int t) const { return r_.tokens.kinds[t]; }
    bool exists(int t) const { return t >= 1 && t <= r_.tokens.count(); }
    bool is(int t, int k) const { return exists(t) && kind(t) == k; }
    bool is(int t, std::string_view s) const { return exists(t) && text(t) == s; }
    bool isOp(int t, Op op) const
    {
        return exists(t) && r_.instructions[t] && r_.instructions[t]->op == op;
    }
    // The token as the user wrote it: the unary minus "@" is a "-" in the formula.
    std::string written(int t) const { return text(t) == "@" ? "-" : text(t); }
    // A simple operand after `t` for the examples of a warning, "..." for anything else.
    std::string operandAfter(int t) const
    {
        const int next = t + 1;
        return is(next, TokenKind::Number) || is(next, TokenKind::Unknown) ? text(next) : "...";
    }

    void add(std::string warning)
    {
        if (seen_.insert(warning).second)
            warnings_.push_back(std::move(warning));
    }

    // "; the formula is read as ...", where the formula's reading can be written.
    std::string readingNote()
    {
        if (!reading_)
            reading_ = readingOf(r_);
        return *reading_ ? "; the formula is read as " + **reading_ : std::string();
    }

    void warnSkippedName(int t)
    {
        if (kind(t) == TokenKind::Name && !r_.instructions[t] && !onlyComparisonCharacters(text(t)))
            add(quoted(text(t)) + " is not a name Zolva knows: it is skipped" + readingNote());
    }

    // The comparison signs in a token: "=", or the signs within a name.
    std::string comparisonSigns(int t) const
    {
        if (!exists(t) || (kind(t) != TokenKind::Name && text(t) != "="))
            return {};
        std::string signs;
        for (const char c : text(t))
            if (ComparisonCharacters.find(c) != std::string_view::npos)
                signs += c;
        return signs;
    }

    // Neighbouring tokens with comparison signs make one sign, such as "<" and "=".
    void warnComparison(int t)
    {
        if (comparisonSigns(t).empty() || !comparisonSigns(t - 1).empty())
            return;
        std::string sign;
        for (int u = t; !comparisonSigns(u).empty(); ++u)
            sign += comparisonSigns(u);
        add(quoted(sign) +
            " compares nothing: a formula has no comparisons (a constraint is formula < value, "
            "the value in its own field)");
    }

    // A minus right after an operator or "(" (with a blank between) that the evaluator takes as
    // a subtraction, and a minus right after a function, which then takes what comes before.
    void warnMinus(int t)
    {
        if (kind(t) != TokenKind::Minus || !exists(t - 1))
            return;
        const int before = t - 1;
        if (kind(before) == TokenKind::Function) {
            add(quoted(text(before) + "-") + ": " + text(before) +
                " does not take the negated value: write " + text(before) + "(-...)");
            return;
        }
        if (text(t) != "-" || r_.depths[t] < 2)
            return;
        if (text(before) == "(")
            add(quoted("( -") + " subtracts instead of negating: write (- without a blank");
        else if (is(before, "*") || is(before, "/") || is(before, "^"))
            add(quoted(written(before) + "-") + " subtracts instead of negating: write " +
                written(before) + "(-...)");
    }

    // A sign after the e of a number's exponent, and an e that works as the exponent operator
    // outside a number's exponent.
    void warnE(int t)
    {
        if (kind(t) != TokenKind::E)
            return;
        const bool afterNumber = is(t - 1, TokenKind::Number);
        if (afterNumber && (is(t + 1, "-") || is(t + 1, "+"))) {
            const std::string number = text(t - 1) + text(t);
            const std::string exponent = operandAfter(t + 1);
            add(quoted(number + text(t + 1) + exponent) +
                ": the sign after e is not part of the exponent" + readingNote() + "; write " +
                (text(t + 1) == "-" ? number + "(-" + exponent + ")" : number + exponent));
            return;
        }
        if (!isOp(t, Op::E) || r_.depths[t] < 2)
            return;
        if (afterNumber && (is(t + 1, TokenKind::Number) || is(t + 1, "(")))
            return;  // a number's exponent, as in 1.5e3 and 1e(-3)
        std::string before = written(t - 1);
        if (exists(t - 2))
            before = written(t - 2) + before;
        add(quoted(before + text(t)) +
            ": e after two values is the exponent operator, not Euler's number: write exp(1)");
    }

    // "^" right after a function, or after the parentheses of its argument: the power is taken
    // inside the function, since "^" binds tighter than a function.
    void warnPowerAfterFunction(int t)
    {
        if (kind(t) != TokenKind::Function)
            return;
        const std::string& f = text(t);
        if (is(t + 1, "^")) {
            const std::string power = operandAfter(t + 1);
            add(quoted(f + "^" + power) + " is read as " + f + "(" + power + "^...): write (" + f +
                "(...))^" + power);
        } else if (is(t + 1, "(") && closings_[t + 1] != 0 && is(closings_[t + 1] + 1, "^")) {
            const std::string power = operandAfter(closings_[t + 1] + 1);
            add(quoted(f + "(...)^" + power) + " is read as " + f + "((...)^" + power +
                "): write (" + f + "(...))^" + power);
        }
    }

    // Two operands side by side, the second starting at `t`: a number, an unknown, pi or ")"
    // followed by a number, an unknown, pi, "(" or a function. Nothing multiplies them: each
    // becomes a value of its own, and the formula's value is the first value left.
    void warnSideBySide(int t)
    {
        const int before = t - 1;
        if (!exists(before) || !endsOperand(before) || !startsOperand(t))
            return;
        const int first = text(before) == ")" ? openings_[before] : before;
        if (is(first - 1, "^") && is(first - 2, TokenKind::Function))
            return;  // sin^2(x): warned as a power after a function
        const int last = text(t) != "(" ? t : closings_[t] ? closings_[t] : r_.tokens.count();
        add(quoted(r_.piece(first, last)) + " at column " +
            std::to_string(r_.tokens.columns[first]) +
            ": two values side by side with no operator between them" + readingNote() + "; write " +
            r_.piece(first, before) + "*" + r_.piece(t, last));
    }

    bool isSign(int t) const { return is(t, "+") || is(t, "-") || is(t, "@"); }

    // Signs in a row, starting at `t`. A minus right before another sign is applied before the
    // value after them arrives: to the value before it (x--1 is -x-1) or to nothing (--x is -x,
    // -+x is x). Runs without such a minus (x+-y, x++y) read as common notation does. The form
    // suggested is what common notation means: one operator and the value, negated or not.
    void warnSigns(int t)
    {
        if (!isSign(t) || isSign(t - 1) || !isSign(t + 1))
            return;
        int last = t;
        bool misread = false;
        for (; isSign(last + 1); ++last)
            misread = misread || kind(last) == TokenKind::Minus;
        if (!misread)
            return;
        // After a value the first sign adds or subtracts; the others are the value's signs.
        const bool binary = exists(t - 1) && endsOperand(t - 1);
        const bool simpleBefore = is(t - 1, TokenKind::Number) || is(t - 1, TokenKind::Unknown);
        const std::string before = simpleBefore ? text(t - 1) : std::string();
        const std::string after = operandAfter(last);
        bool negative = false;
        for (int u = binary ? t + 1 : t; u <= last; ++u)
            negative = negative != (kind(u) == TokenKind::Minus);
        const std::string value = !negative ? after : t == 1 ? "-" + after : "(-" + after + ")";
        add(quoted(before + r_.piece(t, last) + after) + " at column " +
            std::to_string(r_.tokens.columns[simpleBefore ? t - 1 : t]) +
            ": a minus right before another sign does not act on what follows" + readingNote() +
            "; write " + before + (binary ? written(t) : std::string()) + value);
    }

    // An operator with no value after it: at the end of the formula or before ")".
    void warnNothingAfter(int t)
    {
        const bool sign = is(t, "+") || is(t, "-") || is(t, "*") || is(t, "/") || is(t, "^");
        if (!sign || !(t == r_.tokens.count() || is(t + 1, ")")))
            return;
        add(quoted(text(t)) + " at column " + std::to_string(r_.tokens.columns[t]) +
            " has no value after it" + readingNote());
    }

    bool isPi(int t) const { return r_.instructions[t] && r_.instructions[t]->op == Op::Pi; }
    bool endsOperand(int t) const
    {
        return kind(t) == TokenKind::Number || kind(t) == TokenKind::Unknown || isPi(t) ||
               (text(t) == ")" && openings_[t] != 0);
    }
    bool startsOperand(int t) const
    {
        return kind(t) == TokenKind::Number || kind(t) == TokenKind::Unknown || isPi(t) ||
               text(t) == "(" || kind(t) == TokenKind::Function;
    }

    FormulaReading r_;
    std::vector<int> closings_;  // by slot of a "(": the slot of its ")", 0 when none
    std::vector<int> openings_;  // by slot of a ")": the slot of its "(", 0 when none
    bool unclosed_ = false;  // a "(" has no ")"
    std::optional<std::optional<std::string>> reading_;  // readingOf, once it is needed
    std::vector<std::string> warnings_;
    std::unordered_set<std::string> seen_;
};

}  // namespace

std::vector<std::string> formulaWarnings(const std::string& formula)
{
    return Analysis(formula).warnings();
}

}  // namespace zolva
