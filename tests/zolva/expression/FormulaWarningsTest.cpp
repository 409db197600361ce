#include "zolva/expression/FormulaWarnings.h"

#include <cmath>

#include "tests/zolva/expression/Evaluate.h"

namespace zolva {

namespace {

using Warnings = std::vector<std::string>;

const std::string Skipped = " is not a name Zolva knows: it is skipped";
const std::string Subtracts = " subtracts instead of negating: write ";
const std::string SignAfterE = ": the sign after e is not part of the exponent";
const std::string ReadAs = "; the formula is read as ";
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
        // Skipped names, each once, with what the formula is then read as.
        {"sqrt(x)+sqrt(y)", {"\"sqrt\"" + Skipped + ReadAs + "x+y"}},
        {"sqrt(-x)", {"\"sqrt\"" + Skipped + ReadAs + "-x"}},
        {"atanh(x)", {"\"h\"" + Skipped + ReadAs + "atan(x)"}},
        {"2,5", {"\",\"" + Skipped + ReadAs + "2"}},
        {"sqrt(x))", {"\"sqrt\"" + Skipped}},  // no reading past a ")" without "("
        {longName, {"\"" + longName.substr(0, 24) + "...\"" + Skipped}},
        // A minus right after an operator, after "(" and a blank, or after a function.
        {"2*-x", {"\"*-\"" + Subtracts + "*(-...)"}},
        {"x/-y+x^-2", {"\"/-\"" + Subtracts + "/(-...)", "\"^-\"" + Subtracts + "^(-...)"}},
        {"1-( -x)", {"\"( -\"" + Subtracts + "(- without a blank"}},
        {"sin-x", {"\"sin-\": sin does not take the negated value: write sin(-...)"}},
        {"EXP-x", {"\"exp-\": exp does not take the negated value: write exp(-...)"}},
        // A sign after the e of an exponent.
        {"1.5e-3", {"\"1.5e-3\"" + SignAfterE + ReadAs + "1.5; write 1.5e(-3)"}},
        {"1E+3", {"\"1E+3\"" + SignAfterE + ReadAs + "1; write 1E3"}},
        {"1e-3*x", {"\"1e-3\"" + SignAfterE + ReadAs + "1; write 1e(-3)"}},
        {"x*2e-y", {"\"2e-y\"" + SignAfterE + ReadAs + "x*10^2-y; write 2e(-y)"}},
        {"1e-(x)", {"\"1e-...\"" + SignAfterE + ReadAs + "1; write 1e(-...)"}},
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
         {"\">=\"" + ComparesNothing, "\"and\"" + Skipped + ReadAs + "x",
          "\"<\"" + ComparesNothing}},
        // A "(" without its ")": one warning however many.
        {"(x+1", {Unclosed}},
        {"2*(x+(y", {Unclosed}},
        {"(x+1))", {}},
        // Several in the order of the formula.
        {"sqrt(x)*-y+1.5e-3",
         {"\"sqrt\"" + Skipped + ReadAs + "(x-y)*10^1.5-3", "\"*-\"" + Subtracts + "*(-...)",
          "\"1.5e-3\"" + SignAfterE + ReadAs + "(x-y)*10^1.5-3; write 1.5e(-3)"}},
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

// Signs in a row where a minus stands before another sign, and an operator with no value after
// it: the evaluator reads them otherwise than common notation, with no error. Each warning names
// the piece and its column and what the formula is read as; the form it suggests reads as
// common notation does. Signs that read as common notation does stay quiet.
TEST(FormulaWarnings, NameSignsInARowAndOperatorsWithNothingAfter)
{
    const std::string Signs = ": a minus right before another sign does not act on what follows";
    const std::string Nothing = " has no value after it";
    const struct {
        std::string formula;
        Warnings warnings;
        Extended meant;  // at x = 2, y = 3, as common notation means it; 0 where it means nothing
    } table[] = {
        // Read as common notation reads them.
        {"x+-y", {}, -1},
        {"x++y", {}, 5},
        {"+-x", {}, -2},
        {"++x", {}, 2},
        {"x-(-y)", {}, 5},
        {"-(+x)", {}, -2},
        // A minus before another sign.
        {"--x", {"\"--x\" at column 1" + Signs + ReadAs + "-x; write x"}, 2},
        {"-+x", {"\"-+x\" at column 1" + Signs + ReadAs + "x; write -x"}, -2},
        {"(--x)", {"\"--x\" at column 2" + Signs + ReadAs + "-x; write x"}, 2},
        {"x--1", {"\"x--1\" at column 1" + Signs + ReadAs + "-x-1; write x-(-1)"}, 3},
        {"x--y", {"\"x--y\" at column 1" + Signs + ReadAs + "-x-y; write x-(-y)"}, 5},
        {"x-+y", {"\"x-+y\" at column 1" + Signs + ReadAs + "-x+y; write x-y"}, -1},
        {"1+--y", {"\"1+--y\" at column 1" + Signs + ReadAs + "-1-y; write 1+y"}, 4},
        {"--sin(x)*2",
         {"\"--...\" at column 1" + Signs + ReadAs + "-(sin(x)*2); write ..."},
         std::sin(Extended{2}) * 2},
        // An operator with no value after it.
        {"x+", {"\"+\" at column 2" + Nothing + ReadAs + "x"}, 0},
        {"x-", {"\"-\" at column 2" + Nothing + ReadAs + "-x"}, 0},
        {"(y+)*2", {"\"+\" at column 3" + Nothing + ReadAs + "y*2"}, 0},
        {"x+y^", {"\"^\" at column 4" + Nothing + ReadAs + "x^y"}, 0},
    };
    const Arguments values = xyz(2, 3);
    for (const auto& row : table) {
        SCOPED_TRACE(row.formula);
        EXPECT_EQ(formulaWarnings(row.formula), row.warnings);
        const Extended value = evaluateFormula(row.formula, values).value;
        if (row.warnings.empty()) {
            EXPECT_TRUE(sameBits(value, row.meant)) << value;
        }
        for (const std::string& warning : row.warnings) {
            // What it says is read gives the formula's value to the bit.
            const std::size_t from = warning.find(ReadAs) + ReadAs.size();
            const std::string reading = warning.substr(from, warning.find(';', from) - from);
            EXPECT_TRUE(sameBits(evaluateFormula(reading, values).value, value)) << reading;
            // What it says to write means what common notation means, without a warning.
            const std::size_t write = warning.find("; write ");
            if (write == std::string::npos)
                continue;
            std::string written = warning.substr(write + 8);
            if (const std::size_t dots = written.find("..."); dots != std::string::npos)
                written.replace(dots, 3, "sin(x)*2");
            EXPECT_TRUE(formulaWarnings(written).empty()) << written;
            EXPECT_TRUE(sameBits(evaluateFormula(written, values).value, row.meant)) << written;
            EXPECT_FALSE(sameBits(value, row.meant)) << "the formula means what it reads";
        }
    }
}

}  // namespace

}  // namespace zolva
