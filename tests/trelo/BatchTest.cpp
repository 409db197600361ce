// trelo-batch end to end on small condition files.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/TextLines.h"
#include "tests/support/ProgramRun.h"
#include "tests/trelo/TreloWindow.h"

namespace trelo {

namespace {

using BatchRun = ProgramRun;

// Runs the built trelo-batch program with the given arguments and returns its exit status,
// standard output and standard error.
BatchRun runBatch(const std::string& arguments)
{
    return runProgram(std::string(TRELO_BATCH) + " " + arguments);
}

// Tolerance 0 means the error norm never stops the run, so every run reaches MaxIteration 3 and
// meets the continue question.
const std::vector<std::string> Conditions = {
    "Inputs,1",    "Hidden,2",       "Outputs,1", "Threshold,0", "Bias,true",
    "Tolerance,0", "MaxIteration,3", "Samples",   "0,0",         "1,2"};

// Takes `lines` by value, so the shared Conditions list stays unchanged for the other tests.
std::vector<std::string> withLines(std::vector<std::string> lines,
                                   const std::vector<std::string>& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

TEST(TreloBatch, TrainsEstimatesAndPrints)
{
    TempFolder folder;
    const std::string file = folder.write("c.txt", withLines(Conditions, {"Estimate", "0.5", "1"}));
    const BatchRun run = runBatch("--seed 7 --extend 1 " + file);
    EXPECT_EQ(run.status, 0);
    // The answers show one Yes and then a No, and the run ends at iteration 6, which is twice the
    // file's maximum of 3.
    EXPECT_EQ(run.err, "Over Max Iteration.  Continue? Yes\nOver Max Iteration.  Continue? No\n");
    const std::vector<std::string> out = splitLines(run.out);
    ASSERT_EQ(out.size(), 4u) << run.out;
    EXPECT_EQ(out[0], "Iteration 6");
    // "ErrorNorm " plus 13 characters fixes the printed width of the norm without fixing its
    // value.
    EXPECT_TRUE(out[1].starts_with("ErrorNorm ") && out[1].size() == 23) << out[1];
    // Each estimate line starts with its input as written in the file, then the estimate.
    EXPECT_TRUE(out[2].starts_with("0.5, ")) << out[2];
    EXPECT_TRUE(out[3].starts_with("1, ")) << out[3];
    // The same seed must give output identical to the byte.
    EXPECT_EQ(runBatch("--seed 7 --extend 1 " + file).out, run.out);  // seeded: repeatable
}

TEST(TreloBatch, MessageStopsTheStepsAndFailsTheRun)
{
    struct Case {
        std::vector<std::string> file;
        std::string err;
        std::string out;
    };
    for (const Case& c : {
             // A file that stops after its first line fails before training, yet the run still
             // prints the zero iteration and norm.
             Case{{"Inputs,1"}, "Invalid Conditions\n", "Iteration 0\nErrorNorm 0\n"},
             Case{withLines(Conditions, {"   ", "Estimate", "0.5"}),
                  "Number of data is few at line 3\n", "Iteration 0\nErrorNorm 0\n0.5\n"},
             Case{withLines(Conditions, {"Estimate", "x"}), "Over Max Iteration.  Continue? No\n",
                  ""},
         }) {
        TempFolder folder;
        const BatchRun run = runBatch(folder.write("c.txt", c.file));
        EXPECT_EQ(run.status, 1);
        // An empty `out` marks the case whose message goes on past the question, after a full
        // three-iteration run.
        if (c.out.empty()) {  // the estimate step fails on its conversion
            EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
            EXPECT_TRUE(run.out.starts_with("Iteration 3\n")) << run.out;
        } else {
            EXPECT_EQ(run.err, c.err);
            EXPECT_EQ(run.out, c.out);
        }
    }
}

TEST(TreloBatch, UsageErrors)
{
    TempFolder folder;
    const std::string file = folder.write("c.txt", Conditions);
    for (const std::string& arguments :
         {std::string(""), "--verbose " + file, "--seed " + file, "--seed -1 " + file,
          "--seed 4294967296 " + file, "--seed 99999999999999999999 " + file,
          "--extend 99999999999999999999 " + file, folder.file("missing.txt"), file + " " + file}) {
        const BatchRun run = runBatch(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_TRUE(run.err.starts_with("usage: trelo-batch")) << arguments;
        EXPECT_TRUE(run.out.empty()) << arguments;
    }
    // 4294967295, the largest 32-bit seed, is accepted, while 4294967296 above is refused.
    EXPECT_EQ(runBatch("--seed 4294967295 " + file).status, 0);
}

}  // namespace

}  // namespace trelo
