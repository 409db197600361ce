#include <cmath>
#include <numbers>

#include "tests/zolva/expression/Evaluate.h"

namespace zolva {

namespace {

constexpr const char* Warning = "Function or constraint may be wrong.";
const Extended E = std::exp(Extended{1});
const Extended Pi = std::numbers::pi_v<Extended>;

using Messages = std::vector<std::string>;
const Messages None;
const Messages Warned{Warning};

// Computed by the C library at run time, not folded by the compiler.
Extended runtimeLog10(Extended v)
{
    volatile Extended argument = v;
    return std::log10(argument);
}

// a^10 by squaring from 1: 1 × a² × a⁸.
Extended powerOfTen(Extended a)
{
    const Extended a2 = a * a;
    const Extended a4 = a2 * a2;
    const Extended a8 = a4 * a4;
    return 1 * a2 * a8;
}

struct Row {
    const char* formula;
    Arguments args;
    Extended value;
    bool flag;
    Messages messages;
};

void checkTable(const std::vector<Row>& table)
{
    for (const Row& row : table) {
        SCOPED_TRACE(std::string("formula '") + row.formula + "'");
        const Outcome outcome = evaluateFormula(row.formula, row.args);
        EXPECT_EQ(outcome.fault, "");
        EXPECT_TRUE(sameBits(outcome.value, row.value))
            << outcome.value << " expected " << row.value;
        EXPECT_EQ(outcome.flag, row.flag);
        EXPECT_EQ(outcome.messages, row.messages);
    }
}

TEST(ComputRPolN, FollowsPrecedenceAndAssociativity)
{
    checkTable({
        {"2*x^2+3*x-1", xyz(2), 13, false, None},
        {"x*y/(1+u^2)", {3, {1, 2, 4}, {3, 4, 1}}, 6, false, None},
        {"x-y-z", xyz(10, 3, 2), 5, false, None},
        {"x-y+z", xyz(10, 3, 2), 9, false, None},
        {"x/y/z", xyz(12, 3, 2), 2, false, None},
        {"x^y^z", xyz(2, 3, 2), 64, false, None},
        {"-x^2", xyz(3), -9, false, None},
        {"(-x^2)", xyz(3), -9, false, None},
        {"sin(x)^2", xyz(0), 0, false, None},
        {"x y", xyz(5, 7), 5, false, None},
        {"2x", xyz(5), 2, false, None},
        {"X*Y", xyz(3, 4), 12, false, None},
        {"z+1", {1, {1}, {5}}, 1, false, None},  // Z unbound
        {"sqrt(x)", xyz(4), 4, false, None},  // unknown names are skipped
        {"PI*X", xyz(2), 2 * Pi, false, None},
        {"x=1", xyz(4), 4, false, None},
    });
}

TEST(ComputRPolN, AppliesUnaryMinusRules)
{
    checkTable({
        {"-x+2", xyz(3), -1, false, None},
        {"(-x+2)", xyz(3), -1, false, None},
        {"2*(-x)", xyz(3), -6, false, None},
        {"2*-x", xyz(3), -1, true, Warned},  // "*" finds one value, then 2 - x
        {"-sin(x)", xyz(0), -0.0L, false, None},
        {"-", xyz(3), 0, false, None},  // negates the slot below the bottom
        {"+3", xyz(0), 3, false, None},
        {"*3", xyz(0), 3, true, Warned},
    });
}

TEST(ComputRPolN, ReadsEAsConstantOrExponentOperator)
{
    checkTable({
        {"1.5e3", xyz(0), 1500, false, None},
        {"2E3", xyz(0), 2000, false, None},
        {"1.5e(-3)", xyz(0), 1.5L * (1 / 1000.0L), false, None},
        {"1.5e-3", xyz(0), 1.5L, false, None},
        {"x+2*e", xyz(3), 300, true, Warned},
        {"2*e", xyz(0), 2 * E, false, None},
        {"e", xyz(0), E, false, None},
        {"1e0.5", xyz(0), std::exp(Extended{0.5} * std::log(Extended{10})), false, None},
    });
}

TEST(ComputRPolN, FollowsThePowerRules)
{
    checkTable({
        {"(-2)^3", xyz(0), -8, false, None},
        {"(-2)^(-2)", xyz(0), 0.25L, false, None},
        {"0^0", xyz(0), 1, false, None},
        {"x^0", xyz(-0.0L), 1, false, None},
        {"x^3", xyz(-0.0L), 0, false, None},  // 0 for a zero base, whatever its sign
        {"0^0.5", xyz(0), 0, false, None},
        {"2^0.5", xyz(0), std::exp(Extended{0.5} * std::log(Extended{2})), false, None},
        {"3^5", xyz(0), 243, false, None},
        {"x^(-3)", xyz(2), 0.125L, false, None},
        {"1.1^10", xyz(0), powerOfTen(1.1L), false, None},
    });
}

TEST(ComputRPolN, FlagsDetectedErrorsAndGoesOn)
{
    checkTable({
        {"1/0", xyz(0), 1, true, Warned},
        {"0/0", xyz(0), 0, true, Warned},
        {"1/0+5", xyz(0), 1, true, Warned},  // the failed division keeps both values
        {"ln(x)+x/0", xyz(-1), -1, true, Warned},  // flagged before the division fails
        {"x/y*2", xyz(1e4000L, 1e-4000L), 1e4000L, true, Warned},  // overflowing quotient
        {"ln(-1)", xyz(0), -1, true, Warned},
        {"log(-100)", xyz(0), -100, true, Warned},
        {"log(x)", xyz(1000), runtimeLog10(1000), false, None},
        // A number that does not convert has no message of its own: the callers follow the
        // warning with where the formula goes wrong.
        {"1.2.3", xyz(0), 0, true, Warned},
        {"x+1.2.3", xyz(5), 5, true, Warned},
        // The bad number's slot keeps the 2 that "+" left above the bottom.
        {"(1+2)*1.2.3", xyz(0), 6, true, Warned},
    });
    const std::string huge = "1" + std::string(5000, '0');
    const Outcome outcome = evaluateFormula(huge, xyz(0));
    EXPECT_EQ(outcome.messages, (Messages{Warning}));
}

TEST(ComputRPolN, GivesZeroAndAnErrorForATokenListWithoutTokens)
{
    checkTable({
        {"", xyz(0), 0, false, None},
        {"   ", xyz(0), 0, true, Warned},
        {"(", xyz(0), 0, true, Warned},
        {"()", xyz(0), 0, true, Warned},
    });
}

TEST(ComputRPolN, ComputesFunctions)
{
    const Extended half = 0.5L;
    checkTable({
        {"sinh(x)", xyz(1e-16L), 0, false, None},
        {"cosh(x)", xyz(-1e-16L), 1, false, None},
        {"tanh(x)", xyz(1e-17L), 0, false, None},
        // tanh saturates where its exponentials would overflow, as it does from about 23 on
        {"tanh(x)", xyz(30), 1, false, None},
        {"tanh(20000)", xyz(0), 1, false, None},
        {"tanh(x)", xyz(-1e4000L), -1, false, None},
        {"sinh(x)", xyz(half), (std::exp(half) - std::exp(-half)) / 2, false, None},
        {"asin(x)", xyz(1), std::atan2(Extended{1}, Extended{0}), false, None},
        {"acos(x)", xyz(-1), Pi, false, None},
        {"abs(x)", xyz(-2.5L), 2.5L, false, None},
        {"exp exp exp exp", xyz(0), 0, false, None},  // on the slot below the bottom
        {"sin x", xyz(0), 0, false, None},
    });
}

TEST(ComputRPolN, BindsUnknownsByRowNumber)
{
    // A later entry for the same row overrides; rows outside 1..5 are skipped; entries beyond
    // the number of unknowns are not read.
    checkTable({
        {"x", {2, {1, 1}, {2, 3}}, 3, false, None},
        {"x+v", {3, {7, 5, 1}, {9, 4, 1}}, 5, false, None},
        {"x", {1, {2, 1}, {8, 9}}, 0, false, None},
    });
}

TEST(ComputRPolN, LetsUncaughtFaultsThrough)
{
    const struct {
        const char* formula;
        Arguments args;
        const std::type_info& fault;
    } table[] = {
        {"(-8)^(1/3)", xyz(0), typeid(InvalidOperation)},
        {"x^0.5", xyz(-1), typeid(InvalidOperation)},
        {"x^3000000000", xyz(-2), typeid(InvalidOperation)},  // beyond 32 bits: through ln
        {"asin(x)", xyz(1.5L), typeid(InvalidOperation)},
        {"acos(x)", xyz(-2), typeid(InvalidOperation)},
        {"0^(-1)", xyz(0), typeid(DivisionByZero)},
        {"0^(-0.5)", xyz(0), typeid(DivisionByZero)},
        {"ln(0)", xyz(0), typeid(DivisionByZero)},
        {"log(x)", xyz(-0.0L), typeid(DivisionByZero)},
        {"ln", xyz(0), typeid(DivisionByZero)},  // on the slot below the bottom
        {"x^(-2)", xyz(1e-3000L), typeid(DivisionByZero)},  // the power underflows to 0
        {"exp(12000)", xyz(0), typeid(FloatOverflow)},
        {"sinh(-20000)", xyz(0), typeid(FloatOverflow)},
        {"exp exp exp exp exp", xyz(0), typeid(FloatOverflow)},
        {"1e5000", xyz(0), typeid(FloatOverflow)},
        {"x^2", xyz(1e3000L), typeid(FloatOverflow)},
        {"x^(-2)", xyz(1e3000L), typeid(FloatOverflow)},
        {"x*x", xyz(1e3000L), typeid(FloatOverflow)},
        {"x+x", xyz(1e4932L), typeid(FloatOverflow)},
        {"-x-x", xyz(1e4932L), typeid(FloatOverflow)},
        {"10^x", xyz(5000.5L), typeid(FloatOverflow)},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(std::string("formula '") + row.formula + "'");
        const Outcome outcome = evaluateFormula(row.formula, row.args);
        EXPECT_EQ(outcome.fault.rfind(row.fault.name(), 0), 0u) << outcome.fault;
        EXPECT_TRUE(sameBits(outcome.value, -12345)) << "result written";
        EXPECT_FALSE(outcome.flag);
        EXPECT_EQ(outcome.messages, None);
    }
}

// Formulas nested far deeper than any call stack would allow a recursive evaluation.
TEST(CompiledFormula, EvaluatesFormulasOfAnyDepthAsTheMachine)
{
    constexpr int Terms = 200000;
    const auto repeated = [](const std::string& piece, int times) {
        std::string text;
        text.reserve(piece.size() * times);
        for (int i = 0; i < times; ++i)
            text += piece;
        return text;
    };
    const struct {
        std::string formula;
        Extended value;
    } table[] = {
        {repeated("x+", Terms) + "1", Terms * 0.5L + 1},  // ((x+x)+x)+...
        {repeated("x+(", Terms) + "1" + repeated(")", Terms), Terms * 0.5L + 1},  // x+(x+(...))
        {repeated("abs(", Terms) + "x" + repeated(")", Terms), 0.5L},
    };
    for (const auto& row : table) {
        SCOPED_TRACE("formula '" + row.formula.substr(0, 12) + "...'");
        const Outcome outcome = evaluateFormula(row.formula, xyz(0.5L));
        EXPECT_EQ(outcome.fault, "");
        EXPECT_TRUE(sameBits(outcome.value, row.value)) << outcome.value;
        EXPECT_FALSE(outcome.flag);
    }
}

TEST(ComputRPolN, ShowsEarlierMessagesBeforeAFault)
{
    const Outcome outcome = evaluateFormula("1.2.3+1/0+exp(12000)", xyz(0));
    EXPECT_NE(outcome.fault, "");
    EXPECT_TRUE(outcome.flag);  // set by the bad number and the division before the fault
    EXPECT_EQ(outcome.messages, (Messages{Warning}));
}

}  // namespace

}  // namespace zolva
