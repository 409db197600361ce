/*
 * Runs the batch solver as a separate process on sample and temporary problem files, and checks
 * its standard output, standard error and exit status. A solve prints six lines: Value, then the
 * five unknowns. Status 0 means a result was reported, 1 a solver message such as no feasible
 * solution, and 2 a usage error. A fixed seed must reproduce the output exactly.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace zolva {

namespace {

using BatchResult = ProgramRun;

BatchResult runBatch(const std::string& arguments)
{
    return runProgram(std::string(ZOLVA_BATCH) + " " + arguments);
}

std::string example(const std::string& name)
{
    return std::string(EXAMPLES_DIR) + "/" + name;
}

TEST(ZolvaBatch, SolvesASampleWithAFixedSeed)
{
    const BatchResult first = runBatch("--seed 7 " + example("ZolvaConstrained.txt"));
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.err, "");
    // x*y under x+y < 10 is best near x = y = 5, value 25.
    std::istringstream lines(first.out);
    // Each getline reads one output line; a missing line leaves its string empty, so the prefix
    // checks below fail instead of throwing.
    std::string value, x, y, z, u, v;
    std::getline(lines, value), std::getline(lines, x), std::getline(lines, y);
    std::getline(lines, z), std::getline(lines, u), std::getline(lines, v);
    // Only prefixes are compared, because the later digits depend on the search. The unused
    // unknowns Z, U and V print their labels with no value.
    EXPECT_EQ(value.substr(0, 8), "Value=24");
    EXPECT_EQ(x.substr(0, 4), "X=4.");
    EXPECT_EQ(y.substr(0, 4), "Y=5.");
    EXPECT_EQ(z + u + v, "Z=U=V=");
    // The same seed twice must give identical output, and seed 8 must differ, so the seed really
    // drives the search.
    EXPECT_EQ(runBatch("--seed 7 " + example("ZolvaConstrained.txt")).out, first.out);
    EXPECT_NE(runBatch("--seed 8 " + example("ZolvaConstrained.txt")).out, first.out);
}

TEST(ZolvaBatch, MessagesGoToStandardErrorWithStatusOne)
{
    const std::string file = ::testing::TempDir() + "zolva-infeasible.txt";
    // There is one unknown x in 0..1, and constraint 1 reads x < -5, which no x in that range
    // meets.
    std::ofstream(file) << "F,x\nP,10\nG,8\nI,5\nC,0.9\nM,0.1\nX,1,0\nC1,yes\nK1,x,-5\nC2,no\n";
    const BatchResult discard = runBatch("--seed 1 " + file);
    EXPECT_EQ(discard.status, 1);
    EXPECT_EQ(discard.err,
              "No feasible solution can be found. Try again. or use Penalty Function method\n");
    // A failed solve still prints all six labels, each with an empty value.
    EXPECT_EQ(discard.out, "Value=\nX=\nY=\nZ=\nU=\nV=\n");

    const BatchResult penalty = runBatch("--seed 1 --method penalty " + file);
    EXPECT_EQ(penalty.status, 0);
    EXPECT_EQ(penalty.out, "Value=-1E100\nX=0.00000\nY=\nZ=\nU=\nV=\n");

    const BatchResult none = runBatch("--seed 1 --method none " + file);
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out.substr(0, 8), "Value=0.");  // unconstrained: x in 0..1
}

TEST(ZolvaBatch, WarnsAboutTheFormulasOfTheProblem)
{
    const std::string file = ::testing::TempDir() + "zolva-warnings.txt";
    // Three faults, each expected to give one warning in the order shown: an unknown name in the
    // function, a comparison inside a constraint formula, and a signed exponent in a bound. The
    // run still succeeds.
    std::ofstream(file) << "F,\"sqrt(x)+y\"\nP,10\nG,8\nI,5\nC,0.9\nM,0.1\nX,1e+1,0\nY,1,0\n"
                           "C1,yes\nK1,\"x<=1\",5\nC2,no\n";
    const BatchResult run = runBatch("--seed 1 " + file);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err,
              "warning: Function: \"sqrt\" is not a name Zolva knows: it is skipped\n"
              "warning: Constraint 1: \"<=\" compares nothing: a formula has no comparisons (a "
              "constraint is formula < value, the value in its own field)\n"
              "warning: Max X: \"1e+1\": the sign after e is not part of the exponent: write "
              "1e1\n");
    EXPECT_EQ(run.out.substr(0, 6), "Value=");
}

TEST(ZolvaBatch, UsageErrorsGiveStatusTwo)
{
    // The cases are no arguments, an unknown method, a flag without its value, an unknown flag, a
    // missing file and a negative seed. None may print anything to standard output.
    for (const std::string& arguments : std::vector<std::string>{
             "", "--method fastest " + example("ZolvaInput.txt"), "--seed", "--colour red x.txt",
             example("missing.txt"), "--seed -1 " + example("ZolvaInput.txt")}) {
        const BatchResult result = runBatch(arguments);
        EXPECT_EQ(result.status, 2) << arguments;
        EXPECT_EQ(result.out, "") << arguments;
    }
}

}  // namespace

}  // namespace zolva
