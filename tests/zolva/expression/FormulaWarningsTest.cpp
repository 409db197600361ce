#include "zolva/expression/FormulaWarnings.h"

#include <cmath>

#include "tests/zolva/expression/Evaluate.h"

namespace zolva {

namespace {

using Warnings = std::vector<std::string>;

const std::string Skipped = " is not a name Zolva knows: it is skipped";
const std::string Subtracts = " subtracts instead of negating: write ";
const std::string SignAfterE = ": the sign after e is not part of the exponent: write ";
const std::string ExponentOperator =
    ": e after two values is the exponent operator, not Euler's number: write exp(1)";
const std::string Unclosed =
    "\"(\" is never closed: it is read as closed at the end of the formula";
const std::string ComparesNothing =
    " compares nothing: a formula has no comparisons (a constraint is formula < value, the value "
    "in its own field)";

TEST(FormulaWarnings, NameWhatTheRulesReadDifferently)
{
    const std::string longName(100000, 'a');
    const struct {
        std::string formula;
        Warnings warnings;
    } table[] = {
        // Nothing to say.
        {"", {}},
        {"2*x^2+3*x-1", {}},
        {"-x+2", {}},
        {"2*(-x)", {}},
        {"exp(-x)", {}},
        {"x+-y", {}},  // x+(-y) and x-y are the same value
        {"( -x)", {}},  // nothing before it: the minus negates
        {"PI*x+SIN(x)", {}},
        {"1.5e3+1e(-3)", {}},
        {"2*e+e*x+e^x", {}},
        {"x*e^2", {}},
        {"(sin(x))^2+sin(x^2)", {}},
        {"x)", {}},
        // Skipped names, each once.
        {"sqrt(x)+sqrt(y)", {"\"sqrt\"" + Skipped}},
        {"atanh(x)", {"\"h\"" + Skipped}},
        {"2,5", {"\",\"" + Skipped}},
        {"sqrt(x))", {"\"sqrt\"" + Skipped}},
        {longName, {"\"" + longName.substr(0, 24) + "...\"" + Skipped}},
        // A minus right after an operator, after "(" and a blank, or after a function.
        {"2*-x", {"\"*-\"" + Subtracts + "*(-...)"}},
        {"x/-y+x^-2", {"\"/-\"" + Subtracts + "/(-...)", "\"^-\"" + Subtracts + "^(-...)"}},
        {"x--y", {"\"--\"" + Subtracts + "-(-...)"}},
        {"1-( -x)", {"\"( -\"" + Subtracts + "(- without a blank"}},
        {"sin-x", {"\"sin-\": sin does not take the negated value: write sin(-...)"}},
        {"EXP-x", {"\"exp-\": exp does not take the negated value: write exp(-...)"}},
        // A sign after the e of an exponent.
        {"1.5e-3", {"\"1.5e-3\"" + SignAfterE + "1.5e(-3)"}},
        {"1E+3", {"\"1E+3\"" + SignAfterE + "1E3"}},
        {"x*2e-y", {"\"2e-y\"" + SignAfterE + "2e(-y)"}},
        {"1e-(x)", {"\"1e-...\"" + SignAfterE + "1e(-...)"}},
        // A function followed by "^".
        {"sin(x)^2", {"\"sin(...)^2\" is read as sin((...)^2): write (sin(...))^2"}},
        {"COS (x+1)^y*2", {"\"COS(...)^y\" is read as COS((...)^y): write (COS(...))^y"}},
        {"sin^2(x)", {"\"sin^2\" is read as sin(2^...): write (sin(...))^2"}},
        // An e that works as the exponent operator.
        {"x+2*e", {"\"2*e\"" + ExponentOperator}},
        {"x+y*e", {"\"y*e\"" + ExponentOperator}},
        {"1+x*e^2", {"\"x*e\"" + ExponentOperator}},  // 1 and x wait before e
        // Comparison signs.
        {"x+y<=1", {"\"<=\"" + ComparesNothing}},
        {"x=1", {"\"=\"" + ComparesNothing}},
        {"x!=1", {"\"!=\"" + ComparesNothing}},
        {"x>=0 and y<1",
         {"\">=\"" + ComparesNothing, "\"and\"" + Skipped, "\"<\"" + ComparesNothing}},
        // A "(" without its ")": one warning however many.
        {"(x+1", {Unclosed}},
        {"2*(x+(y", {Unclosed}},
        {"(x+1))", {}},
        // Several in the order of the formula.
        {"sqrt(x)*-y+1.5e-3",
         {"\"sqrt\"" + Skipped, "\"*-\"" + Subtracts + "*(-...)",
          "\"1.5e-3\"" + SignAfterE + "1.5e(-3)"}},
    };
    for (const auto& row : table)
        EXPECT_EQ(formulaWarnings(row.formula), row.warnings)
            << "formula '" << row.formula.substr(0, 30) << "'";
}

// Each warning's claim holds: the formula's value differs from what common notation means, and
// the suggested form gives that.
TEST(FormulaWarnings, SuggestFormsThatGiveWhatCommonNotationMeans)
{
    const Extended x = 2, y = 3;
    const Extended E = std::exp(Extended{1});
    const struct {
        const char* formula;
        const char* suggested;
        Extended meant;
    } table[] = {
        {"2*-x", "2*(-x)", -2 * x},
        {"x^-2", "x^(-2)", 1 / (x * x)},
        {"x--y", "x-(-y)", x + y},
        {"1-( -x)", "1-(-x)", 1 + x},
        {"sin-x", "sin(-x)", std::sin(-x)},
        {"1.5e-3", "1.5e(-3)", 1.5e-3L},
        {"1e+3", "1e3", 1000},
        {"sin(x)^2", "(sin(x))^2", std::sin(x) * std::sin(x)},
        {"sin^2(x)", "(sin(x))^2", std::sin(x) * std::sin(x)},
        {"x+2*e", "x+2*exp(1)", x + 2 * E},
        {"1+x*e^2", "1+x*(exp(1))^2", 1 + x * E * E},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.formula);
        ASSERT_FALSE(formulaWarnings(row.formula).empty());
        EXPECT_TRUE(formulaWarnings(row.suggested).empty());
        const Outcome written = evaluateFormula(row.formula, xyz(x, y));
        const Outcome suggested = evaluateFormula(row.suggested, xyz(x, y));
        EXPECT_GT(std::fabs(written.value - row.meant), 1e-6L) << written.value;
        EXPECT_NEAR(static_cast<double>(suggested.value), static_cast<double>(row.meant), 1e-15);
    }
    // A skipped name is as if it were not there; a comparison compares nothing.
    EXPECT_TRUE(sameBits(evaluateFormula("sqrt(x)", xyz(x)).value, x));
    EXPECT_TRUE(sameBits(evaluateFormula("x+y<=1", xyz(x, y)).value, x + y));
    EXPECT_TRUE(sameBits(evaluateFormula("x+y<=100", xyz(x, y)).value, x + y));
    // An unclosed "(" closes at the end.
    EXPECT_TRUE(sameBits(evaluateFormula("2*(x+(y", xyz(x, y)).value, 2 * (x + y)));
}

// Operands written side by side: nothing multiplies them. Each warning names the piece and its
// column, what the formula is read as (the first value left on the stack) and the product to
// write; plain formulas say nothing.
TEST(FormulaWarnings, NameOperandsSideBySideAndWhatIsRead)
{
    const std::string Side = ": two values side by side with no operator between them";
    const struct {
        std::string formula;
        Warnings warnings;
    } table[] = {
        // Plain formulas stay quiet.
        {"x^2+y", {}},
        {"sin(x)*cos(y)", {}},
        {"-x", {}},
        {"2*(x+1)", {}},
        {"1e3*x", {}},
        {"x*y*z/(1+u^2)-v", {}},
        {"2*pi*x+exp(y)", {}},
        {"sin x + 1", {}},  // a function needs no parentheses
        // A number, then a name or "(".
        {"2x+y", {"\"2x\" at column 1" + Side + "; the formula is read as 2; write 2*x"}},
        {"3(x+y)", {"\"3(x+y)\" at column 1" + Side + "; the formula is read as 3; write 3*(x+y)"}},
        {"2pi", {"\"2pi\" at column 1" + Side + "; the formula is read as pi; write 2*pi"}},
        {"1-2sin(x)", {"\"2sin\" at column 3" + Side + "; the formula is read as 1; write 2*sin"}},
        // A name, then a number or a name.
        {"x2", {"\"x2\" at column 1" + Side + "; the formula is read as 2; write x*2"}},
        {"xy", {"\"xy\" at column 1" + Side + "; the formula is read as x; write x*y"}},
        {"y+2 x", {"\"2 x\" at column 3" + Side + "; the formula is read as y; write 2*x"}},
        // ")", then "(" or a name.
        {"(x+1)(y+1)",
         {"\"(x+1)(y+1)\" at column 1" + Side + "; the formula is read as x+1; write (x+1)*(y+1)"}},
        {"-(x)y", {"\"(x)y\" at column 2" + Side + "; the formula is read as x-y; write (x)*y"}},
        // Each place once, the reading of the whole formula in each.
        {"-2x+3y",
         {"\"2x\" at column 2" + Side + "; the formula is read as 2-x; write 2*x",
          "\"3y\" at column 5" + Side + "; the formula is read as 2-x; write 3*y"}},
    };
    for (const auto& row : table)
        EXPECT_EQ(formulaWarnings(row.formula), row.warnings) << "formula '" << row.formula << "'";

    // What a warning says is read gives the formula's value to the bit, and what it says to write
    // is the product without a warning.
    const std::string readAs = "the formula is read as ";
    for (const auto& row : table) {
        SCOPED_TRACE(row.formula);
        for (const std::string& warning : row.warnings) {
            const std::size_t from = warning.find(readAs) + readAs.size();
            const std::string reading = warning.substr(from, warning.find(';', from) - from);
            const std::string written = warning.substr(warning.rfind(' ') + 1);
            const Arguments values = xyz(2, 3, 5);
            EXPECT_TRUE(sameBits(evaluateFormula(row.formula, values).value,
                                 evaluateFormula(reading, values).value))
                << reading;
            EXPECT_TRUE(formulaWarnings(written).empty()) << written;
        }
    }
}

}  // namespace

}  // namespace zolva
