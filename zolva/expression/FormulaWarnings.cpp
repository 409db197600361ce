#include "zolva/expression/FormulaWarnings.h"

#include <optional>
#include <string_view>
#include <unordered_set>

#include "zolva/expression/Equation.h"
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

// The formula's tokens, with what the evaluator makes of each: its instruction and the depth of
// the value stack when it runs. The depths are those of an evaluation in which no division fails
// (a failed division keeps its two values).
class Analysis {
public:
    explicit Analysis(const std::string& formula)
    {
        DecomToBlk(formula, tokens_);
        const int count = tokens_.count();
        instructions_.resize(count + 1);
        depths_.assign(count + 1, -1);
        closings_.assign(count + 1, 0);
        std::vector<int> openings;
        for (int t = 1; t <= count; ++t) {
            instructions_[t] = program::readToken(tokens_.texts[t], tokens_.kinds[t]);
            if (text(t) == "(") {
                openings.push_back(t);
            } else if (text(t) == ")" && !openings.empty()) {
                closings_[openings.back()] = t;
                openings.pop_back();
            }
        }
        unclosed_ = !openings.empty();
        findDepths();
    }

    std::vector<std::string> warnings()
    {
        for (int t = 1; t <= tokens_.count(); ++t) {
            warnSkippedName(t);
            warnComparison(t);
            warnMinus(t);
            warnE(t);
            warnPowerAfterFunction(t);
        }
        if (unclosed_)
            add(quoted("(") + " is never closed: it is read as closed at the end of the formula");
        return std::move(warnings_);
    }

private:
    void findDepths()
    {
        const std::optional<std::vector<int>> order = rpnOrder(tokens_);
        if (!order)
            return;  // the formula cannot be evaluated at all
        std::vector<program::Instruction> instructions;
        std::vector<int> slots;
        for (const int t : *order)
            if (instructions_[t]) {
                instructions.push_back(*instructions_[t]);
                slots.push_back(t);
            }
        int depth = 0;
        for (std::size_t i = 0; i < instructions.size(); ++i) {
            depths_[slots[i]] = depth;
            int depthAfter = 0;
            program::resolve(instructions, static_cast<int>(i), depth, depthAfter);
            depth = depthAfter;
        }
    }

    const std::string& text(int t) const { return tokens_.texts[t]; }
    int kind(int t) const { return tokens_.kinds[t]; }
    bool exists(int t) const { return t >= 1 && t <= tokens_.count(); }
    bool is(int t, int k) const { return exists(t) && kind(t) == k; }
    bool is(int t, std::string_view s) const { return exists(t) && text(t) == s; }
    bool isOp(int t, Op op) const
    {
        return exists(t) && instructions_[t] && instructions_[t]->op == op;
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

    void warnSkippedName(int t)
    {
        if (kind(t) == TokenKind::Name && !instructions_[t] && !onlyComparisonCharacters(text(t)))
            add(quoted(text(t)) + " is not a name Zolva knows: it is skipped");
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
        if (text(t) != "-" || depths_[t] < 2)
            return;
        if (text(before) == "(")
            add(quoted("( -") + " subtracts instead of negating: write (- without a blank");
        else if (is(before, "*") || is(before, "/") || is(before, "^") ||
                 kind(before) == TokenKind::Minus)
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
                ": the sign after e is not part of the exponent: write " +
                (text(t + 1) == "-" ? number + "(-" + exponent + ")" : number + exponent));
            return;
        }
        if (!isOp(t, Op::E) || depths_[t] < 2)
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

    TokenList tokens_;
    std::vector<std::optional<program::Instruction>> instructions_;  // by slot
    std::vector<int> depths_;  // by slot: the depth its instruction meets, -1 when none
    std::vector<int> closings_;  // by slot of a "(": the slot of its ")", 0 when none
    bool unclosed_ = false;  // a "(" has no ")"
    std::vector<std::string> warnings_;
    std::unordered_set<std::string> seen_;
};

}  // namespace

std::vector<std::string> formulaWarnings(const std::string& formula)
{
    return Analysis(formula).warnings();
}

}  // namespace zolva
