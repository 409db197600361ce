// zolva-batch's expression modes, run as a program.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/ProgramRun.h"

namespace zolva {

namespace {

using BatchRun = ProgramRun;

// The arguments go as a list, so an empty formula stays one argument; the result holds the exit
// status, standard output and standard error.
BatchRun runBatch(const std::vector<std::string>& args)
{
    return runProgram(ZOLVA_BATCH, args);
}

TEST(ZolvaBatch, RunsTheExpressionModes)
{
    // Each row is one run, for example: x*y/(1+u^2) with u 1, x 3, y 4 gives 12/2 = 6, and an
    // unknown that is not given reads as 0, so z+1 prints value=1.
    const struct {
        std::vector<std::string> args;
        // 0 when only warnings are printed, 1 when the formula fails to read or evaluate, 2 for
        // usage errors such as a missing formula, an unknown option like --w, or the value "1,5".
        int status;
        // Output can still carry a value on status 1: 1/0 prints value=1 and 1.2.3 prints value=0
        // before their error text.
        std::string out;
        std::string err;  // "*" for any non-empty text
    } table[] = {
        {{"--rpn", "2*x^2+3*x-1"}, 0, " 2 , x , 2 , ^ , * , 3 , x , * , 1 , - , + , \n", ""},
        {{"--rpn", ""}, 0, " 0 , \n", ""},
        {{"--rpn", "x)"}, 1, "", "*"},
        {{"--eval", "x*y/(1+u^2)", "--u", "1", "--x", "3", "--y", "4"}, 0, "value=6\n", ""},
        {{"--eval", "z+1"}, 0, "value=1\n", ""},
        {{"--eval", "pi"}, 0, "value=3.14159265358979323851\n", ""},
        {{"--eval", "v/4", "--v", "-0.5"}, 0, "value=-0.125\n", ""},
        {{"--eval", "1/0"},
         1,
         "value=1\n",
         "Function or constraint may be wrong.\nFormula, column 2: a division by zero or the "
         "logarithm of a negative value, at some values of the unknowns\n  1/0\n   ^\n"},
        {{"--eval", "1.2.3"},
         1,
         "value=0\n",
         "Function or constraint may be wrong.\n"
         "Formula, column 1: \"1.2.3\" is not a number\n  1.2.3\n  ^\n"},
        // A bad number before a fault is told of first.
        {{"--eval", "1.2.3+exp(12000)"},
         1,
         "",
         "Function or constraint may be wrong.\n"
         "Formula, column 1: \"1.2.3\" is not a number\n  1.2.3+exp(12000)\n  ^\n"
         "Floating point overflow: exp\nFormula, column 7: a result too large, at some values of "
         "the unknowns\n  1.2.3+exp(12000)\n        ^\n"},
        {{"--eval", "exp(12000)"}, 1, "", "*"},
        {{"--eval", "(x"},
         0,
         "value=0\n",
         "warning: \"(\" is never closed: it is read as closed at the end of the formula\n"},
        // Warnings come first and leave the status as it is.
        {{"--rpn", "sqrt(x)"},
         0,
         " sqrt , x , \n",
         "warning: \"sqrt\" is not a name Zolva knows: it is skipped; the formula is read as "
         "x\n"},
        {{"--eval", "1.5e-3"},
         0,
         "value=1.5\n",
         "warning: \"1.5e-3\": the sign after e is not part of the exponent; the formula is "
         "read as 1.5; write 1.5e(-3)\n"},
        {{"--eval", "--x", "--x", "2"},
         0,
         "value=-2\n",
         "warning: \"--x\" at column 1: a minus right before another sign does not act on what "
         "follows; the formula is read as -x; write x\n"},
        {{"--eval", "2*-x", "--x", "3"},
         1,
         "value=-1\n",
         "warning: \"*-\" subtracts instead of negating: write *(-...)\n"
         "Function or constraint may be wrong.\n"
         "Formula, column 2: \"*\" finds fewer than two values to work on\n  2*-x\n   ^\n"},
        {{"--eval", "x)"}, 1, "", "*"},
        // Misreads and errors name their column.
        {{"--eval", "2x+y", "--x", "3", "--y", "4"},
         0,
         "value=2\n",
         "warning: \"2x\" at column 1: two values side by side with no operator between them; "
         "the formula is read as 2; write 2*x\n"},
        {{"--rpn", "sin(x+y))"},
         1,
         "",
         "The formula has a closing parenthesis without an opening one: sin(x+y))\n"
         "Formula, column 9: \")\" has no \"(\" before it to close\n  sin(x+y))\n          ^\n"},
        {{"--eval", "(-2)^0.5"},
         1,
         "",
         "Invalid floating point operation: ^ (negative base with a fractional exponent)\n"
         "Formula, column 5: a negative value to a power that is not whole, or asin or acos of "
         "a value beyond -1 to 1, at some values of the unknowns\n  (-2)^0.5\n      ^\n"},
        {{}, 2, "", "*"},
        {{"--rpn"}, 2, "", "*"},
        {{"--rpn", "x", "y"}, 2, "", "*"},
        {{"--eval"}, 2, "", "*"},
        {{"--eval", "x", "--x"}, 2, "", "*"},
        {{"--eval", "x", "--w", "1"}, 2, "", "*"},
        {{"--eval", "x", "--x", "1,5"}, 2, "", "*"},
        {{"--solve-nothing"}, 2, "", "*"},
    };
    // Each argument is shown in brackets in the trace, so an empty argument appears as [] when a
    // row fails.
    for (const auto& row : table) {
        std::string description;
        for (const std::string& arg : row.args)
            description += " [" + arg + "]";
        SCOPED_TRACE(description);
        const BatchRun run = runBatch(row.args);
        EXPECT_EQ(run.status, row.status);
        EXPECT_EQ(run.out, row.out);
        // Rows marked "*" check only that some error text appeared, not its wording.
        if (row.err == "*")
            EXPECT_NE(run.err, "");
        else
            EXPECT_EQ(run.err, row.err);
    }
}

}  // namespace

}  // namespace zolva
