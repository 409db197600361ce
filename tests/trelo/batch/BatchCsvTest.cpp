// trelo-batch --csv: samples and rows to estimate from a table file, held-out scores, the curve.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/TextLines.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TreloDataSets.h"
#include "zolva/problem/ProblemFile.h"

namespace trelo {

namespace {

ProgramRun runBatch(const std::string& arguments)
{
    return runProgram(std::string(TRELO_BATCH) + " " + arguments);
}

// A line split into its numbers and the text around them ("#" for each number).
std::pair<std::string, std::vector<long double>> numbersOf(const std::string& line)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::string shape;
    std::vector<long double> numbers;
    for (std::size_t k = 0; k < line.size();) {
        if (!digit(line[k])) {
            shape += line[k++];
            continue;
        }
        std::size_t end = k;
        while (end < line.size() && (digit(line[end]) || line[end] == '.'))
            ++end;
        if (end + 1 < line.size() && (line[end] == 'e' || line[end] == 'E')) {
            std::size_t exponent = end + 1;
            if (line[exponent] == '-' || line[exponent] == '+')
                ++exponent;
            if (exponent < line.size() && digit(line[exponent])) {
                end = exponent;
                while (end < line.size() && digit(line[end]))
                    ++end;
            }
        }
        numbers.push_back(std::stold(line.substr(k, end - k)));
        shape += '#';
        k = end;
    }
    return {shape, numbers};
}

// Two problem files that differ at most in the last bits of their numbers: the x87's exponential
// may differ there from one processor to the next, and a long run carries it into the weights.
void expectSameProblem(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
        const auto [shapeA, numbersA] = numbersOf(a[k]);
        const auto [shapeB, numbersB] = numbersOf(b[k]);
        EXPECT_EQ(shapeA, shapeB);
        ASSERT_EQ(numbersA.size(), numbersB.size());
        for (std::size_t n = 0; n < numbersA.size(); ++n)
            EXPECT_LE(std::fabs(numbersA[n] - numbersB[n]), 1e-15L * std::fabs(numbersB[n]))
                << numbersA[n] << " " << numbersB[n];
    }
}

// Conditions whose own samples and rows would be refused: --csv ignores them.
const std::vector<std::string> Conditions = {
    "Inputs,9",         "Hidden,5", "Outputs,9", "Threshold,0", "Bias,true", "Tolerance,0",
    "MaxIteration,600", "Samples",  "x,y",       "Estimate",    "z"};

struct Files {
    TempFolder folder;
    std::string conditions = folder.write("c.txt", Conditions);
    std::string classes = folder.write("classes.csv", threeClassCsv(20, 21));
};

TEST(TreloBatchCsv, HoldsOutTrainsAndScores)
{
    Files f;
    const std::string semicolons =
        f.folder.write("classes-sc.csv", semicolonDialect(threeClassCsv(20, 21)));
    const std::string options =
        "--seed 5 --inputs 1-4 --outputs first,second,third --holdout 0.25 ";
    const ProgramRun run = runBatch(options + "--csv " + f.classes + " " + f.conditions);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "Over Max Iteration.  Continue? No\n");
    const std::vector<std::string> out = splitLines(run.out);
    ASSERT_EQ(out.size(), 2u + 15u + 1u) << run.out;
    EXPECT_EQ(out[0], "Iteration 600");
    EXPECT_EQ(std::count(out[2].begin(), out[2].end(), ','), 4 + 3 - 1) << out[2];
    EXPECT_TRUE(out.back().starts_with("HeldOut RMSE=")) << out.back();
    EXPECT_NE(out.back().find(" Accuracy="), std::string::npos) << out.back();
    // The seed repeats the run; the semicolon file with decimal commas gives the same one.
    EXPECT_EQ(runBatch(options + "--csv " + f.classes + " " + f.conditions).out, run.out);
    EXPECT_EQ(runBatch(options + "--csv " + semicolons + " " + f.conditions).out, run.out);
}

// The shipped three-class table: a 4-6-3 network with momentum learns the kinds of the flowers
// held out, for every seed tried.
TEST(TreloBatchCsv, ShippedFlowersAreLearned)
{
    TempFolder folder;
    const std::string conditions =
        folder.write("c.txt", {"Inputs,4", "Hidden,6", "Outputs,3", "Threshold,0", "Bias,true",
                               "Tolerance,0.001", "MaxIteration,30000",
                               "Samples,LearningRate,0.3,Momentum,0.9", "0,0", "Estimate"});
    for (const char* seed : {"1", "2", "3"}) {
        const ProgramRun run = runBatch(
            std::string("--seed ") + seed + " --check-per-pass --csv " + EXAMPLES_DIR +
            "/Flowers.csv --inputs 1-4 --outputs setosa-virginica --holdout 0.3 " + conditions);
        EXPECT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> out = splitLines(run.out);
        ASSERT_EQ(out.size(), 2u + 45u + 1u) << run.out;
        const std::size_t at = out.back().find(" Accuracy=");
        ASSERT_NE(at, std::string::npos) << out.back();
        EXPECT_GE(std::stod(out.back().substr(at + 10)), 0.95) << seed << ": " << out.back();
    }
}

// The manual's early-stop example: a run that lingers on a plateau of the validation error
// does not stop on it, and the flowers held out are learned for each seed.
TEST(TreloBatchCsv, ShippedEarlyStopExampleHoldsThroughPlateaus)
{
    const std::string examples = EXAMPLES_DIR;
    const std::string example = " --csv " + examples +
                                "/Flowers.csv --inputs 1-4 --outputs setosa-virginica "
                                "--holdout 0.3 --validation 0.15 --early-stop 10 " +
                                examples + "/Treloinput.txt";
    for (const std::string seed : {"--seed 1", "--seed 2", "--seed 3", "--seed 4", "--seed 5"}) {
        const ProgramRun run = runBatch(seed + example);
        EXPECT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> out = splitLines(run.out);
        ASSERT_FALSE(out.empty()) << run.err;
        const std::size_t at = out.back().find(" Accuracy=");
        ASSERT_NE(at, std::string::npos) << out.back();
        EXPECT_GE(std::stod(out.back().substr(at + 10)), 0.9) << seed << ": " << out.back();
    }
}

TEST(TreloBatchCsv, RowsToEstimateFromASecondFile)
{
    Files f;
    const std::string data = f.folder.write("curve.csv", noisyCurveCsv(60, 0.1L, 4));
    const std::string known = f.folder.write("known.csv", "y,x\n0.5,0.5\n-1,4.7\n");
    const std::string unknown = f.folder.write("unknown.csv", "x\n0.5\n4.7\n");
    const std::string options = "--seed 5 --csv " + data + " --inputs x --outputs y ";
    const ProgramRun withTargets = runBatch(options + "--estimate " + known + " " + f.conditions);
    const std::vector<std::string> out = splitLines(withTargets.out);
    ASSERT_EQ(out.size(), 5u) << withTargets.out << withTargets.err;
    EXPECT_TRUE(out[2].starts_with("0.5, ")) << out[2];
    EXPECT_TRUE(out[3].starts_with("4.7, ")) << out[3];
    EXPECT_TRUE(out[4].starts_with("HeldOut RMSE=")) << out[4];
    EXPECT_EQ(out[4].find("Accuracy"), std::string::npos);  // one output
    const ProgramRun without = runBatch(options + "--estimate " + unknown + " " + f.conditions);
    EXPECT_EQ(without.status, 0);
    EXPECT_EQ(splitLines(without.out), std::vector<std::string>(out.begin(), out.end() - 1));
}

// A table is measured once per pass (48 rows to train on here) unless --check-every-update asks
// for every update (then in full every 100); the curve has a column per kind of row measured.
TEST(TreloBatchCsv, WritesTheCurveOncePerPass)
{
    Files f;
    const std::string curve = f.folder.file("curve.csv");
    const std::string both = f.folder.file("both.csv");
    const std::string plain = f.folder.file("plain.csv");
    const std::string options = "--seed 5 --csv " + f.classes + " --inputs 1-4 --outputs 5-7 ";
    EXPECT_EQ(runBatch(options + "--holdout 0.2 --curve " + curve + " " + f.conditions).status, 0);
    EXPECT_EQ(
        runBatch(options + "--holdout 0.2 --validation 0.25 --curve " + both + " " + f.conditions)
            .status,
        0);
    EXPECT_EQ(
        runBatch(options + "--check-every-update --curve " + plain + " " + f.conditions).status, 0);
    const std::vector<std::string> lines = readTextFileLines(curve);
    ASSERT_EQ(lines.size(), 1u + 13u);  // iterations 48, 96, ..., 576 and 600
    EXPECT_EQ(lines[0], "iteration,training norm,held-out norm");
    EXPECT_TRUE(lines[1].starts_with("48,")) << lines[1];
    EXPECT_TRUE(lines[12].starts_with("576,")) << lines[12];
    EXPECT_TRUE(lines[13].starts_with("600,")) << lines[13];
    EXPECT_EQ(std::count(lines[13].begin(), lines[13].end(), ','), 2);
    const std::vector<std::string> bothLines = readTextFileLines(both);
    ASSERT_EQ(bothLines.size(), 1u + 17u);  // 36 rows to train on: 36, 72, ..., 576 and 600
    EXPECT_EQ(bothLines[0], "iteration,training norm,validation norm,held-out norm");
    EXPECT_TRUE(bothLines[1].starts_with("36,")) << bothLines[1];
    EXPECT_EQ(std::count(bothLines[17].begin(), bothLines[17].end(), ','), 3);
    const std::vector<std::string> plainLines = readTextFileLines(plain);
    ASSERT_EQ(plainLines.size(), 1u + 7u);  // iterations 99, 199, ..., 599 and 600
    EXPECT_EQ(plainLines[0], "iteration,training norm");
    EXPECT_TRUE(plainLines[1].starts_with("99,")) << plainLines[1];
}

// The early stop watches the validation rows, in passes, whatever the rows to estimate are. With
// a patience of 1 pass the wait is the run up to the best: the run stops at twice its iteration.
TEST(TreloBatchCsv, EarlyStopSaysWhereItStopped)
{
    Files f;
    const std::string options = "--seed 5 --csv " + f.classes +
                                " --inputs 1-4 --outputs 5-7 --validation 0.25 --early-stop 1 ";
    const ProgramRun run = runBatch(options + "--holdout 0.2 " + f.conditions);
    EXPECT_EQ(run.status, 0) << run.err;
    const auto [shape, numbers] = numbersOf(run.err);
    ASSERT_EQ(shape, "Stopped at iteration #: the validation error had not improved for # passes "
                     "(at least # and as many as up to its best); kept the weights of iteration # "
                     "(validation error norm #)\n")
        << run.err;
    const auto stoppedAt = static_cast<long>(numbers[0]), passes = static_cast<long>(numbers[1]),
               kept = static_cast<long>(numbers[3]);
    EXPECT_EQ(numbers[2], 1);
    EXPECT_EQ(stoppedAt, 2 * kept) << run.err;
    EXPECT_EQ(passes * 36, kept) << run.err;  // 60 rows less 0.2, less 0.25 of the rest
    EXPECT_TRUE(run.out.starts_with("Iteration " + std::to_string(kept) + "\n")) << run.out;
    EXPECT_NE(run.out.find("\nHeldOut RMSE="), std::string::npos) << run.out;
}

// A run refused with a message prints nothing on standard output.
TEST(TreloBatchCsv, RefusedRunPrintsNothing)
{
    Files f;
    const std::string iris = f.folder.write(
        "iris.csv", "sepal length (cm),sepal width (cm),target\n5.1,x3.5,0\n4.9,3.0,0\n");
    const std::string empty = f.folder.write(
        "empty.txt", {"Inputs,1", "Hidden,2", "Outputs,1", "Threshold,0", "Bias,true",
                      "Tolerance,0", "MaxIteration,10", "Samples", "Estimate"});
    std::string prices = "a,b,price\n", labels = "a,b,label\n";
    for (int r = 0; r < 30; ++r)
        prices += std::to_string(r) + ",1,\"1," + std::to_string(300 + r) + ".50\"\n";
    for (int r = 0; r < 4000; ++r)
        labels += std::to_string(r) + ",1,L" + std::to_string(r) + "\n";
    const std::string table = f.folder.write("empty.csv", "");
    const std::string twice = f.folder.write("twice.csv", "x,y,x\n1,2,3\n4,5,6\n");
    const std::string counted = f.folder.write("counted.csv", "506\nCRIM,ZN,MEDV\n1,2,3\n4,5,6\n");
    const struct {
        std::string arguments, message;
    } cases[] = {
        {"--csv " + iris + " --inputs 1,2 --outputs target " + f.conditions,
         "iris.csv line 2, column 'sepal width (cm)': 'x3.5' is not a number\n"},
        {"--csv " + f.classes + " --inputs 1-40 --outputs 5 " + f.conditions,
         "classes.csv: no column '1-40' (columns 1-7)\n"},
        {empty, "Supervised Data holds no samples\n"},
        {"--csv " + f.folder.write("prices.csv", prices) + " --inputs a,b --outputs price " +
             f.conditions,
         "prices.csv line 2, column 'price': '1,300.50' is not a number; without its thousands "
         "separators it reads 1300.50: write the numbers without them\n"},
        {"--csv " + f.folder.write("labels.csv", labels) + " --inputs a --outputs label " +
             f.conditions,
         "labels.csv, column 3 'label': 4,000 classes in 4,000 rows: is this a number column? (a "
         "text output becomes one output per class)\n"},
        {"--csv " + table + " --inputs 1 --outputs 2 " + f.conditions,
         "empty.csv: the file holds no rows\n"},
        {"--csv " + f.classes + " --skip-lines 90 --inputs 1 --outputs 2 " + f.conditions,
         "classes.csv: the file holds no rows after line 90\n"},
        {"--csv " + twice + " --inputs x --outputs y " + f.conditions,
         "twice.csv: column name 'x' is ambiguous: columns 1 and 3 bear it; choose one by "
         "number\n"},
        {"--csv " + counted + " --inputs CRIM,ZN --outputs MEDV " + f.conditions,
         "counted.csv line 2: the row has 3 cells, the first row 1; to skip line 1, start at "
         "line 2 (--skip-lines 1)\n"},
        {"--seed 5 --csv " + twice + " --inputs 1 --outputs 2 --holdout 0.5 " + f.conditions,
         "twice.csv, column 2 'y': one value only (5) in the rows to train; an output needs "
         "two\n"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = runBatch(c.arguments);
        EXPECT_EQ(run.status, 1) << c.arguments;
        EXPECT_EQ(run.err, c.message);
        EXPECT_EQ(run.out, "") << c.arguments;
    }
}

// A held-out share too small to hold out a row is refused, and a run refused before training
// writes no curve file.
TEST(TreloBatchCsv, AnImportRefusedForItsShareWritesNoCurve)
{
    Files f;
    const std::string curve = f.folder.file("curve.csv");
    const ProgramRun run =
        runBatch("--csv " + f.classes + " --inputs 1-4 --outputs 5-7 --holdout 1e-300 --curve " +
                 curve + " " + f.conditions);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.starts_with("classes.csv: the held-out share holds out none of the "))
        << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(std::filesystem::exists(curve));
}

// A curve that cannot be written refuses the run: the message on standard error, nothing on
// standard output, as for every other refusal.
TEST(TreloBatchCsv, ACurveThatCannotBeWrittenPrintsNoFigures)
{
    Files f;
    const std::string curve = f.folder.file("no-such-folder/curve.csv");
    const ProgramRun run =
        runBatch("--seed 5 --csv " + f.classes +
                 " --inputs 1-4 --outputs 5-7 --holdout 0.2 --curve " + curve + " " + f.conditions);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("curve.csv"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

// A saved network estimates the imported rows without training: the same rows for the same seed,
// so it prints what the training run printed, after an early stop too (the kept network's
// iteration and error norm, not those of the last measurement). A network of another shape is
// refused.
TEST(TreloBatchCsv, SavedNetworkEstimatesTheImportedRows)
{
    Files f;
    const std::string net = f.folder.file("net.txt");
    const std::string table = "--csv " + f.classes + " --outputs 5-7 --holdout 0.25 ";
    const std::string trains = "--save-network " + net + " " + f.conditions;
    const std::string opens = "--network " + net + " " + f.conditions;
    const std::string validation = "--validation 0.25 ";
    const struct {
        bool earlyStop;
        std::string trained, opened;
    } cases[] = {
        {false, "--seed 5 --inputs 1-4 " + table + trains,
         "--seed 5 --inputs 1-4 " + table + opens},
        {true, "--seed 5 --inputs 1-4 " + table + validation + "--early-stop 1 " + trains,
         "--seed 5 --inputs 1-4 " + table + validation + opens},
    };
    for (const auto& c : cases) {
        const ProgramRun trained = runBatch(c.trained);
        ASSERT_EQ(trained.status, 0) << trained.err;
        EXPECT_EQ(trained.err.starts_with("Stopped at iteration "), c.earlyStop) << trained.err;
        const ProgramRun opened = runBatch(c.opened);
        EXPECT_EQ(opened.status, 0) << opened.err;
        EXPECT_EQ(opened.err, "");
        EXPECT_EQ(opened.out, trained.out) << c.opened;
        EXPECT_NE(opened.out.find("\nHeldOut RMSE="), std::string::npos) << opened.out;
    }

    const ProgramRun narrower =
        runBatch("--seed 5 --inputs 1-3 " + table + "--network " + net + " " + f.conditions);
    EXPECT_EQ(narrower.status, 1);
    EXPECT_EQ(narrower.err, net + ": the network has 4 inputs and 3 outputs; the columns chosen "
                                  "are 3 inputs and 3 outputs\n");
    EXPECT_EQ(narrower.out, "");
}

// The three-class table with its classes in one text column "kind", below a count line.
std::string countLineAndKinds(const std::string& csv)
{
    std::string text = "60,4,3\n";
    for (const std::string& line : splitLines(csv)) {
        const std::size_t end = line.find(",first");
        if (end != std::string::npos) {
            text += line.substr(0, end) + ",kind\n";
            continue;
        }
        const std::size_t classes = line.size() - 6;  // ",1,0,0" and the like
        const std::string_view code = std::string_view(line).substr(classes);
        text += line.substr(0, classes) +
                (code == ",1,0,0"   ? ",first"
                 : code == ",0,1,0" ? ",second"
                                    : ",third") +
                "\n";
    }
    return text;
}

// A count line above the table is refused at line 2 with both counts; skipped, the class column
// trains and scores exactly as the table's own 0/1 columns do. A row with a missing cell is
// refused, or skipped and counted.
TEST(TreloBatchCsv, SkippedLinesClassColumnsAndMissingCells)
{
    Files f;
    const std::string kinds = f.folder.write("kinds.csv", countLineAndKinds(threeClassCsv(20, 21)));
    const std::string common = "--seed 5 --inputs 1-4 --holdout 0.25 ";
    const ProgramRun refused =
        runBatch(common + "--outputs kind --csv " + kinds + " " + f.conditions);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "kinds.csv line 2: the row has 5 cells, the first row 3; to skip line "
                           "1, start at line 2 (--skip-lines 1)\n");

    const ProgramRun columns =
        runBatch(common + "--outputs first-third --csv " + f.classes + " " + f.conditions);
    const ProgramRun kind =
        runBatch(common + "--skip-lines 1 --outputs kind --csv " + kinds + " " + f.conditions);
    EXPECT_EQ(kind.status, 0) << kind.err;
    EXPECT_EQ(kind.out, columns.out);
    EXPECT_NE(kind.out.find(" Accuracy="), std::string::npos) << kind.out;

    std::vector<std::string> lines = splitLines(countLineAndKinds(threeClassCsv(20, 21)));
    lines.insert(lines.begin() + 5, "5.1,NA,1.4,0.2,first");
    const std::string missing = f.folder.write("missing.csv", lines);
    const std::string options = common + "--skip-lines 1 --outputs kind --csv " + missing + " ";
    const ProgramRun unskipped = runBatch(options + f.conditions);
    EXPECT_EQ(unskipped.status, 1);
    EXPECT_TRUE(unskipped.err.starts_with("missing.csv line 6, column 'width a': missing ('NA')"))
        << unskipped.err;
    const ProgramRun skipped = runBatch(options + "--skip-missing " + f.conditions);
    EXPECT_EQ(skipped.status, 0) << skipped.err;
    EXPECT_TRUE(skipped.err.starts_with("1 row with a missing cell skipped\n")) << skipped.err;
    EXPECT_EQ(skipped.out, columns.out);
}

TEST(TreloBatchCsv, UsageErrors)
{
    Files f;
    const std::string c = f.conditions;
    const std::string data = " --csv " + f.classes;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"--inputs 1 " + c,
         "--inputs, --outputs, --estimate, --holdout, --validation, --early-stop, "
         "--check-every-update, --skip-lines and --skip-missing go with --csv"},
        {"--skip-missing " + c,
         "--inputs, --outputs, --estimate, --holdout, --validation, --early-stop, "
         "--check-every-update, --skip-lines and --skip-missing go with --csv"},
        {"--check-every-update " + c,
         "--inputs, --outputs, --estimate, --holdout, --validation, --early-stop, "
         "--check-every-update, --skip-lines and --skip-missing go with --csv"},
        {data + " --inputs 1 --outputs 2 --skip-lines x " + c, "bad --skip-lines count 'x'"},
        {data + " --inputs 1 " + c, "--csv needs --inputs and --outputs"},
        {data + " --inputs 1 --outputs 2 --holdout 0.2 --estimate " + c + " " + c,
         "--estimate and --holdout exclude each other"},
        {data + " --inputs 1 --outputs 2 --holdout 1 " + c,
         "bad --holdout share '1': a number above 0 and below 1"},
        {data + " --inputs 1 --outputs 2 --validation 0 " + c,
         "bad --validation share '0': a number above 0 and below 1"},
        {data + " --inputs 1 --outputs 2 --holdout 0.2 --early-stop 2 " + c,
         "--early-stop watches the validation rows: give --validation F, the share of the "
         "training rows to set aside"},
        {data + " --inputs 1 --outputs 2 --check-per-pass --check-every-update " + c,
         "--check-per-pass and --check-every-update exclude each other"},
        {data + " --inputs 1 --outputs 2 --holdout 0.5 --early-stop 0 " + c,
         "bad --early-stop count '0'"},
        {data + " --inputs 1 --outputs 2 --network n.txt --validation 0.2 --early-stop 1 " + c,
         "--network estimates without training: no --early-stop, --curve or "
         "--check-every-update beside it"},
        {"--csv " + f.folder.file("no.csv") + " --inputs 1 --outputs 2 " + c,
         "cannot read '" + f.folder.file("no.csv") + "': no such file"},
    };
    for (const auto& [arguments, reason] : cases) {
        const ProgramRun run = runBatch(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_TRUE(run.err.starts_with("trelo-batch: " + reason + "\n")) << arguments << "\n"
                                                                          << run.err;
    }
}

// --export-problem after a run on the shipped two-factor table: the run prints what it prints
// without it, the file is the shipped worked example, and --output and --minimise choose what
// it is about.
TEST(TreloBatchCsv, ExportsTheNetworkAsAZolvaProblem)
{
    TempFolder folder;
    const std::string examples = EXAMPLES_DIR;
    const std::string run = "--seed 5 --momentum 0.5 --csv " + examples + "/Yield.csv " +
                            "--inputs 1-2 --outputs 3 " + examples + "/Treloinput.txt ";
    const std::string problem = folder.file("problem.txt");
    const ProgramRun exported = runBatch(run + "--export-problem " + problem);
    EXPECT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.out, runBatch(run).out);
    expectSameProblem(readTextFileLines(problem), readTextFileLines(examples + "/ZolvaYield.txt"));
    const zolva::ProblemText p = zolva::readProblemLines(readTextFileLines(problem), problem);
    EXPECT_EQ(p.names[0], "temperature");
    EXPECT_EQ(p.names[1], "time");
    EXPECT_EQ(p.source, (zolva::NetworkSource{"yield", false, "Yield.csv"}));

    const std::string least = folder.file("least.txt");
    EXPECT_EQ(runBatch(run + "--export-problem " + least + " --output yield --minimise").status, 0);
    const zolva::ProblemText q = zolva::readProblemLines(readTextFileLines(least), least);
    EXPECT_EQ(q.function, "0-(" + p.function + ")");

    const ProgramRun refused = runBatch(run + "--export-problem " + least + " --output cost");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "--output cost: no such output; the outputs are yield\n");
}

// An input column of one value is kept with a note on standard error; a name with a comma is
// chosen in quotes.
TEST(TreloBatchCsv, InputsOfOneValueAreKeptWithANote)
{
    Files f;
    std::string csv = "zero,x,\"price, EUR\"\n";
    for (int n = 0; n < 12; ++n)
        csv += "0," + std::to_string(n) + "," + std::to_string(2 * n + 1) + "\n";
    const std::string data = f.folder.write("z.csv", csv);
    const ProgramRun run = runBatch("--seed 3 --csv " + data +
                                    " --inputs 1-2 --outputs '\"price, EUR\"' " + f.conditions);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "z.csv: column 1 'zero' holds one value only; it carries no information "
                       "and is kept as an input of a fixed value\n"
                       "Over Max Iteration.  Continue? No\n");
    EXPECT_TRUE(run.out.starts_with("Iteration 600\n")) << run.out;
}

// A network wider than a Zolva problem is refused before it is trained: no run, no question at
// the maximum, only the export's message.
TEST(TreloBatchCsv, RefusesAWideProblemBeforeTraining)
{
    Files f;
    std::string wide = "a,b,c,d,e,f,y\n";
    for (int r = 0; r < 8; ++r)
        wide += std::to_string(r) + "," + std::to_string(r % 2) + "," + std::to_string(r % 5) +
                "," + std::to_string(r % 4) + "," + std::to_string(r % 6) + "," +
                std::to_string(r % 3) + "," + std::to_string(r % 2) + "\n";
    const std::string table = f.folder.write("wide.csv", wide);
    const ProgramRun refused =
        runBatch("--seed 1 --csv " + table + " --inputs 1-6 --outputs 7 --export-problem " +
                 f.folder.file("p.txt") + " " + f.conditions);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "Export as Zolva Problem: the network has 6 inputs; a Zolva problem "
                           "has at most 5 unknowns (X, Y, Z, U, V)\n");
    EXPECT_FALSE(std::filesystem::exists(f.folder.file("p.txt")));
}

}  // namespace

}  // namespace trelo
