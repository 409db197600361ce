// trelo-batch end to end on small condition files.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/TextLines.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TreloWindow.h"

namespace trelo {

namespace {

using BatchRun = ProgramRun;

// Same helper as in the other batch tests: the program path, one space, then the arguments as
// given.
BatchRun runBatch(const std::string& arguments)
{
    return runProgram(std::string(TRELO_BATCH) + " " + arguments);
}

// One input, two hidden nodes and one output, with MaxIteration 3 and two sample rows; the tests
// that train here reach the iteration limit.
const std::vector<std::string> Conditions = {
    "Inputs,1",    "Hidden,2",       "Outputs,1", "Threshold,0", "Bias,true",
    "Tolerance,0", "MaxIteration,3", "Samples",   "0,0",         "1,2"};

// Takes the lines by value, so the shared Conditions stays unchanged while the copy gets the extra
// lines.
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
    // --extend 1 answers Yes to the first limit prompt and No to the second, so training runs 3 +
    // 3 = 6 iterations.
    EXPECT_EQ(run.err, "Over Max Iteration.  Continue? Yes\nOver Max Iteration.  Continue? No\n");
    const std::vector<std::string> out = splitLines(run.out);
    ASSERT_EQ(out.size(), 4u) << run.out;
    EXPECT_EQ(out[0], "Iteration 6");
    // The line is 23 characters in total, so the number after the 10-character "ErrorNorm " label
    // takes 13 characters.
    EXPECT_TRUE(out[1].starts_with("ErrorNorm ") && out[1].size() == 23) << out[1];
    // Each estimate line starts with the input as written in the file, followed by ", ".
    EXPECT_TRUE(out[2].starts_with("0.5, ")) << out[2];
    EXPECT_TRUE(out[3].starts_with("1, ")) << out[3];
    EXPECT_EQ(runBatch("--seed 7 --extend 1 " + file).out, run.out);  // seeded: repeatable
}

// A message ends the run with status 1 and nothing on standard output, whichever step it stops.
TEST(TreloBatch, MessageStopsTheStepsAndFailsTheRun)
{
    struct Case {
        std::vector<std::string> file;
        std::string err;
    };
    for (const Case& c : {
             // A one-line file is refused before any sample is read.
             Case{{"Inputs,1"},
                  "Invalid Conditions: c.txt has 1 line; a condition file has at least 9\n"},
             Case{withLines(Conditions, {"   ", "Estimate", "0.5"}),
                  "Number of data is few at line 3 of Supervised Data (c.txt line 11)\n"},
             // The estimate step fails on its conversion, after training.
             Case{withLines(Conditions, {"Estimate", "x"}), "Over Max Iteration.  Continue? No\n"},
         }) {
        TempFolder folder;
        const BatchRun run = runBatch(folder.write("c.txt", c.file));
        EXPECT_EQ(run.status, 1);
        // starts_with is used because more text may follow the first message.
        EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
        EXPECT_EQ(run.out, "") << c.err;
    }
}

TEST(TreloBatch, UsageErrorsSayWhatWasWrong)
{
    TempFolder folder;
    const std::string file = folder.write("c.txt", Conditions);
    const std::string missing = folder.file("missing.txt");
    const std::string dir = folder.path().string();
    // The seed must fit in 32 unsigned bits: -1 and 2^32 = 4294967296 are refused, while
    // 4294967295 is accepted at the end of the test.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "no condition file given"},
        {"--verbose " + file, "unexpected argument '--verbose'"},
        {file + " " + file, "unexpected argument '" + file + "'"},
        {"--seed " + file, "bad seed '" + file + "'"},
        {file + " --seed", "--seed needs a value"},
        {"--seed -1 " + file, "bad seed '-1'"},
        {"--seed 4294967296 " + file, "bad seed '4294967296'"},
        {"--seed 99999999999999999999 " + file, "bad seed '99999999999999999999'"},
        {"--extend 99999999999999999999 " + file, "bad --extend count '99999999999999999999'"},
        {"--extend 1.5 " + file, "bad --extend count '1.5'"},
        {missing, "cannot read '" + missing + "': no such file"},
        {dir, "cannot read '" + dir + "': is a folder"},
        {"--minimise " + file, "--output and --minimise go with --export-problem, --profile, "
                               "--map or --best-setting"},
    };
    const std::string Usage =
        "usage: trelo-batch [--seed N] [--extend K] [--learning-rate X] [--momentum M] "
        "[--check-per-pass] [--init classic|scaled] [--save-network NET] FILE\n"
        "       trelo-batch [--seed N] --network NET FILE\n"
        "       trelo-batch [options] --csv DATA --inputs COLS --outputs COLS\n"
        "                   [--estimate ROWS | --holdout F] [--validation F [--early-stop K]]\n"
        "                   [--check-every-update] [--curve FILE] [--network NET]\n"
        "                   [--skip-lines N] [--skip-missing] FILE\n"
        "       any of these with [--export-problem FILE [--output K] [--minimise]]\n"
        "                   [--profile FILE] [--map I,J --map-file FILE] [--grid N] [--at "
        "V1,V2,...]\n"
        "                   [--best-setting [--region D]]\n";
    for (const auto& [arguments, reason] : cases) {
        const BatchRun run = runBatch(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        std::string expected = "trelo-batch: " + reason;
        expected += '\n';
        expected += Usage;
        EXPECT_EQ(run.err, expected) << arguments;
        EXPECT_TRUE(run.out.empty()) << arguments;
    }
    // The largest 32-bit unsigned value is still a valid seed.
    EXPECT_EQ(runBatch("--seed 4294967295 " + file).status, 0);
}

// --check-per-pass: a tolerance met at once ends the default run after its first update, the
// per-pass run at its first measurement, after one update per sample (two here).
TEST(TreloBatch, ChecksTheTolerancePerPass)
{
    TempFolder folder;
    std::vector<std::string> lines = Conditions;
    // Index 5 is the Tolerance line; a tolerance of 1 is met at the first check.
    lines[5] = "Tolerance,1";
    const std::string file = folder.write("c.txt", lines);
    for (const auto& [flag, iteration] :
         {std::pair{"", "Iteration 1\n"}, std::pair{"--check-per-pass ", "Iteration 2\n"}}) {
        const BatchRun run = runBatch(std::string("--seed 7 ") + flag + file);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(run.out.starts_with(iteration)) << flag << run.out;
    }
}

// A pipe is read like the file it carries, with the same results.
TEST(TreloBatch, ReadsAPipe)
{
    TempFolder folder;
    const std::string file = folder.write("c.txt", withLines(Conditions, {"Estimate", "0.5", "1"}));
    const BatchRun fromFile = runBatch("--seed 7 " + file);
    // bash is needed for the <(...) process substitution, which hands the program a pipe in place
    // of the file.
    const BatchRun fromPipe =
        runProgram("bash -c " + shellQuoted(std::string(TRELO_BATCH) + " --seed 7 <(cat " +
                                            shellQuoted(file) + ")"));
    EXPECT_EQ(fromPipe.status, fromFile.status);
    EXPECT_EQ(fromPipe.err, fromFile.err);
    EXPECT_EQ(fromPipe.out, fromFile.out);
    // Without --extend, MaxIteration 3 stops the run at iteration 3, so both ways of reading
    // trained to the same point before estimating.
    EXPECT_TRUE(fromFile.out.starts_with("Iteration 3\n")) << fromFile.out;
}

}  // namespace

}  // namespace trelo
