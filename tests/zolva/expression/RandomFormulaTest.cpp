// Seeded random formulas and byte strings through tokeniser, converter and both evaluators:
// nothing crashes, CompiledFormula agrees with ComputRPolN, errors are error reports.
#include <optional>
#include <random>

#include "tests/zolva/expression/Evaluate.h"
#include "zolva/expression/FormulaError.h"

namespace zolva {

namespace {

// A formula of pieces that mean something to the engine, and a few that do not.
std::string randomFormula(std::mt19937& random)
{
    // Each draw adds one piece, so tokens run together freely; "(" appears twice so opening
    // parentheses are drawn twice as often. "sqrt", "=" and "1.2.3" are pieces the engine skips,
    // ignores or cannot convert.
    static const char* const pieces[] = {
        "x",  "y",   "z",     "u",    "v",   "X",    "0",    "1",    "2",    "1.5",  "0.5",  "1e3",
        "3",  ".",   "1.2.3", "+",    "-",   "*",    "/",    "^",    "(",    "(",    ")",    "e",
        "E",  "pi",  "sin",   "cos",  "tan", "asin", "acos", "atan", "sinh", "cosh", "tanh", "exp",
        "ln", "log", "abs",   "sqrt", " ",   "=",    "-(",   "(-",   "^2",   "/0",   "10000"};
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    // Zero pieces is possible, so the empty formula is among the cases.
    std::uniform_int_distribution<int> length(0, 14);
    std::string formula;
    for (int n = length(random); n > 0; --n)
        formula += pieces[piece(random)];
    return formula;
}

// Row numbers run from 0 to 6, so some entries fall outside 1..5 and are skipped by the evaluator.
// nofUkw runs from 0 to 5, so some drawn entries are never read.
Arguments randomArguments(std::mt19937& random)
{
    static const Extended interesting[] = {0, -0.0L, 1, -1, 0.5L, 2, -3.25L, 1e-20L, 100, 1e300L};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(interesting) - 1);
    std::uniform_int_distribution<int> row(0, 6);
    Arguments args;
    args.nofUkw = std::uniform_int_distribution<int>(0, 5)(random);
    for (int i = 0; i < 5; ++i) {
        args.unknowns[i] = row(random);
        args.values[i] = interesting[pick(random)];
    }
    return args;
}

// The RPN tokens of a formula; none when it has an unmatched ")".
std::optional<TokenList> converted(const std::string& formula)
{
    std::string rpnText;
    TokenList rpn;
    // A FormulaError from the converter marks an unmatched ")"; any other exception propagates and
    // fails the test.
    try {
        StdToRPlshN(formula, rpnText, rpn);
    } catch (const FormulaError&) {
        return std::nullopt;
    }
    return rpn;
}

TEST(CompiledFormula, AgreesWithComputRPolNOnRandomFormulas)
{
    // A fixed seed makes every run draw the same formulas, so a failure reproduces.
    std::mt19937 random(20240611);
    int convertedCount = 0;
    for (int i = 0; i < 4000; ++i) {
        const std::string formula = randomFormula(random);
        SCOPED_TRACE("formula '" + formula + "'");
        const std::optional<TokenList> rpn = converted(formula);
        if (!rpn)
            continue;
        ++convertedCount;
        // Three argument sets per converted formula give each evaluator path different values.
        for (int round = 0; round < 3; ++round)
            evaluateBoth(*rpn, randomArguments(random));
        // The test stops at the first failing formula, so one disagreement does not repeat
        // thousands of times.
        if (HasFailure())
            return;
    }
    // This guards against the generator producing mostly unconvertible formulas, which would leave
    // the comparison nearly empty.
    EXPECT_GT(convertedCount, 1000);
}

TEST(ExpressionEngine, SurvivesArbitraryBytes)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 120);
    for (int i = 0; i < 3000; ++i) {
        // Bytes span 0 to 255, including NUL and high bytes, at lengths from 0 to 120.
        std::string formula(static_cast<std::size_t>(length(random)), '\0');
        for (char& c : formula)
            c = static_cast<char>(byte(random));
        const std::optional<TokenList> rpn = converted(formula);
        if (!rpn)
            continue;
        // The converter may yield at most one token more than the input has bytes. On failure,
        // ASSERT ends the test before evaluation.
        ASSERT_LE(rpn->count(), static_cast<int>(formula.size()) + 1);
        evaluateBoth(*rpn, randomArguments(random));
        if (HasFailure())
            return;
    }
}

}  // namespace

}  // namespace zolva
