#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/NumberText.h"
#include "platform/Random.h"
#include "platform/SystemFiles.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"
#include "zolva/engine/ConstraintMethods.h"
#include "zolva/engine/TEngine.h"
#include "zolva/expression/CompiledFormula.h"
#include "zolva/expression/Equation.h"
#include "zolva/handlers/DisplayHandlers.h"
#include "zolva/handlers/MemoryDisplay.h"
#include "zolva/handlers/RunHistory.h"

namespace zolva {

namespace {

using BatchResult = ProgramRun;

BatchResult runBatch(const std::string& arguments)
{
    return runProgram(std::string(ZOLVA_BATCH) + " " + arguments);
}

// Standard error without its "note: " lines.
std::string withoutNotes(const std::string& err)
{
    std::istringstream lines(err);
    std::string kept;
    for (std::string line; std::getline(lines, line);)
        if (!line.starts_with("note: "))
            kept += line + '\n';
    return kept;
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
    std::string value, x, y, z, u, v;
    std::getline(lines, value), std::getline(lines, x), std::getline(lines, y);
    std::getline(lines, z), std::getline(lines, u), std::getline(lines, v);
    EXPECT_EQ(value.substr(0, 8), "Value=24");
    EXPECT_EQ(x.substr(0, 4), "X=4.");
    EXPECT_EQ(y.substr(0, 4), "Y=5.");
    EXPECT_EQ(z + u + v, "Z=U=V=");
    EXPECT_EQ(runBatch("--seed 7 " + example("ZolvaConstrained.txt")).out, first.out);
    EXPECT_NE(runBatch("--seed 8 " + example("ZolvaConstrained.txt")).out, first.out);
}

// A run seeded from the clock, as the window's runs are, is repeated digit for digit by
// zolva-batch with the seed that its history row names, the method and options it shows.
TEST(ZolvaBatch, RepeatsAHistoryRowFromItsSeed)
{
    struct Case {
        int method;
        const char* option;
        bool refine;
        int continueFor;  // 0: no continuation
        bool robust = false;
    };
    const Case cases[] = {{0, "penalty", false, 0},     {1, "discard", false, 0},
                          {2, "graded", true, 0},       {1, "discard", false, 120},
                          {2, "graded", true, 0, true}, {0, "penalty", false, 120, true}};
    for (const Case& k : cases) {
        MemoryDisplay display;
        Random random;
        DisplayHandlers handlers(display.elements(), random, display.typedWork());
        RunHistory history;
        handlers.recordHistory(&history);
        handlers.OpenFilesRt(example("ZolvaConstrained.txt"));
        display.elements().RGCnstMthd.setItemIndex(k.method);
        display.elements().CBRefine.setChecked(k.refine);
        display.elements().CBRobust.setChecked(k.robust);
        handlers.BtSolvClick();
        long long evaluations = handlers.report()->evaluations;
        if (k.continueFor > 0) {
            display.elements().EditMaxItr.setText(std::to_string(k.continueFor));
            display.elements().CBContinue.setChecked(true);
            handlers.BtSolvClick();
            evaluations += handlers.report()->evaluations;
        }
        ASSERT_FALSE(history.rows().empty());
        const HistoryRow& row = history.rows().back();
        ASSERT_TRUE(row.result) << k.option;
        const std::vector<std::string> texts = historyTexts(row);
        EXPECT_EQ(texts[4], std::to_string(300 + k.continueFor)) << k.option;

        std::string options = "--seed " + std::to_string(row.seed) + " --method " + k.option;
        if (k.refine)
            options += " --refine";
        if (k.robust)
            options += " --robust";
        EXPECT_EQ(texts[12].ends_with(", robust search"), k.robust) << texts[12];
        if (k.continueFor > 0)
            options += " --continue-for " + std::to_string(k.continueFor);
        const BatchResult repeated =
            runBatch(options + " --precise " + example("ZolvaConstrained.txt"));
        EXPECT_EQ(repeated.status, 0) << repeated.err;
        EXPECT_EQ(repeated.out, "Value=" + texts[6] + "\nX=" + texts[7] + "\nY=" + texts[8] +
                                    "\nZ=\nU=\nV=\nEvaluations=" + std::to_string(evaluations) +
                                    "\n")
            << options;
    }
}

// A problem file's Method, Robust, Refine and Seed lines repeat the run that the same options
// give, digit for digit; options given win over the file's lines.
TEST(ZolvaBatch, AProblemFilesSettingsRepeatTheFlaggedRun)
{
    const TempFolder folder;
    const std::string problem = "Function,\"x*y\"\nPopulation,40\nGenes,30\nGenerations,60\n"
                                "Crossover,0.9\nMutation,0.1\nX,10,0\nY,10,0\n"
                                "Constraint1,yes\nFormula1,\"x+y\",10\nConstraint2,no\n";
    const std::string plain = folder.write("plain.txt", problem);
    struct Case {
        std::string lines, options;
    };
    const Case cases[] = {
        {"Method,graded\nRobust,no\nRefine,yes\nSeed,123\n", "--seed 123 --method graded --refine"},
        {"Method,penalty\nRobust,yes\nRefine,no\nSeed,4000000000\n",
         "--seed 4000000000 --method penalty --robust"},
        {"Seed,9\n", "--seed 9 --method discard"},
    };
    for (const Case& k : cases) {
        const std::string settled = folder.write("settled.txt", problem + k.lines);
        const BatchResult fromFile = runBatch("--precise " + settled);
        const BatchResult fromFlags = runBatch("--precise " + k.options + " " + plain);
        EXPECT_EQ(fromFile.status, 0) << fromFile.err;
        EXPECT_EQ(fromFile.err, fromFlags.err) << k.lines;  // the same note, if any
        EXPECT_EQ(withoutNotes(fromFile.err), "") << k.lines;
        EXPECT_EQ(fromFile.out, fromFlags.out) << k.lines;
        EXPECT_NE(fromFile.out.substr(0, 8), "Value=\nX") << k.lines;
    }

    // The options given win; those not given leave the file's lines in force.
    const std::string settled =
        folder.write("settled.txt", problem + "Method,graded\nRefine,yes\nSeed,123\n");
    EXPECT_EQ(runBatch("--precise --seed 5 --method penalty " + settled).out,
              runBatch("--precise --seed 5 --method penalty --refine " + plain).out);
    EXPECT_NE(runBatch("--precise --seed 5 " + settled).out, runBatch("--precise " + settled).out);
}

TEST(ZolvaBatch, MessagesGoToStandardErrorWithStatusOne)
{
    const TempFolder folder;
    const std::string file = folder.write(
        "infeasible.txt", "F,x\nP,10\nG,8\nI,5\nC,0.9\nM,0.1\nX,1,0\nC1,yes\nK1,x,-5\nC2,no\n");
    const BatchResult discard = runBatch("--seed 1 " + file);
    EXPECT_EQ(discard.status, 1);
    EXPECT_EQ(discard.err, std::string(NoFeasibleSolutionMessage) + "\n");
    EXPECT_EQ(discard.out, "Value=\nX=\nY=\nZ=\nU=\nV=\n");

    // No individual meets the constraint: no result, said on standard error.
    for (const char* method : {"penalty", "graded"}) {
        const BatchResult penalty =
            runBatch("--seed 1 --method " + std::string(method) + " " + file);
        EXPECT_EQ(penalty.status, 1) << method;
        EXPECT_EQ(penalty.err,
                  "No individual met the constraints: there is no solution to show.\n");
        EXPECT_EQ(penalty.out, "Value=\nX=\nY=\nZ=\nU=\nV=\n");
    }

    // Without a method the constraint is not applied: the run goes on and says so.
    const BatchResult none = runBatch("--seed 1 --method none " + file);
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out.substr(0, 8), "Value=0.");  // unconstrained: x in 0..1
    EXPECT_EQ(none.err, "warning: Constraint 1 is not applied: no constraint method is chosen "
                        "(--method none)\n");
    const std::string both = folder.write(
        "both.txt", "F,x\nP,10\nG,8\nI,5\nC,0.9\nM,0.1\nX,1,0\nC1,yes\nK1,x,-5\nC2,yes\nK2,x,9\n");
    EXPECT_EQ(runBatch("--seed 1 --method none " + both).err,
              "warning: Constraints 1 and 2 are not applied: no constraint method is chosen "
              "(--method none)\n");

    // An empty function is refused.
    const std::string empty =
        folder.write("empty.txt", "F,\"\"\nP,10\nG,8\nI,5\nC,0.9\nM,0.1\nC1,no\nC2,no\n");
    const BatchResult nothing = runBatch("--seed 1 " + empty);
    EXPECT_EQ(nothing.status, 1);
    EXPECT_EQ(nothing.err, "There is no function to maximise: type one after Maximize.\n");
    EXPECT_EQ(nothing.out, "");
}

TEST(ZolvaBatch, WarnsAboutTheFormulasOfTheProblem)
{
    const TempFolder folder;
    const std::string file =
        folder.write("warnings.txt", "F,\"sqrt(x)+y\"\nP,10\nG,8\nI,5\nC,0.9\nM,0.1\nX,1e+1,0\n"
                                     "Y,1,0\nC1,yes\nK1,\"x<=1\",5\nC2,no\n");
    const BatchResult run = runBatch("--seed 1 " + file);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err,
              "warning: Function: \"sqrt\" is not a name Zolva knows: it is skipped; the formula "
              "is read as x+y\n"
              "warning: Constraint 1: \"<=\" compares nothing: a formula has no comparisons (a "
              "constraint is formula < value, the value in its own field)\n"
              "warning: Max X: \"1e+1\": the sign after e is not part of the exponent; the "
              "formula is read as 1; write 1e1\n");
    EXPECT_EQ(run.out.substr(0, 6), "Value=");
}

// What a problem file misreads is said on standard error with its place; the run is as before.
// A blank bound of an unknown that the function reads is refused, naming the field.
TEST(ZolvaBatch, NamesTheMisreadsOfAProblemFile)
{
    const TempFolder folder;
    const std::string misread =
        folder.write("misread.txt", "F,\"(x+1)(y+1)\"\nP,10\nG,8\nI,5\nC,0.9\nM,0.1\nX,5,0\nY,5,0\n"
                                    "C1,yes\nK1,x+u,5\nC2,no\n");
    const BatchResult run = runBatch("--seed 1 " + misread);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err,
              "warning: Function: \"(x+1)(y+1)\" at column 1: two values side by side with no "
              "operator between them; the formula is read as x+1; write (x+1)*(y+1)\n"
              "warning: Constraint 1: U at column 3 is not in the function, so it is not "
              "searched: it stands for 0 here, and the bounds follow the function's unknowns "
              "(X, Y)\n");
    const std::string plain =
        folder.write("plain.txt", "F,\"x+1+0*y\"\nP,10\nG,8\nI,5\nC,0.9\nM,0.1\nX,5,0\nY,5,0\n"
                                  "C1,yes\nK1,x+u,5\nC2,no\n");
    EXPECT_EQ(run.out, runBatch("--seed 1 " + plain).out);  // read as x+1, Y searched

    const std::string blank =
        folder.write("blank.txt", "F,\"x+y+z\"\nP,10\nG,8\nI,5\nC,0.9\nM,0.1\nX,1,0\nY,1,0\nZ,,\n"
                                  "C1,no\nC2,no\n");
    const BatchResult refused = runBatch("--seed 1 " + blank);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "Max Z (blank.txt line 9) is empty: the function uses Z, so it needs "
                           "both bounds, Max and Min.\n");
    EXPECT_EQ(refused.out, "");

    // Bounds that Solve would misread are refused the same way: an unknown in a bound, which
    // would count as 0, and Min above Max, which would be searched as if swapped.
    const struct {
        const char* bounds;
        const char* message;
    } cases[] = {
        {"X,1,0\nY,\"y+5\",0\n",
         "Max Y (bounds.txt line 8), column 1: the bound \"y+5\" uses the unknown y, which has no "
         "value there (it "
         "would count as 0): a bound is a number or a formula of numbers.\n"},
        {"X,-5,5\nY,1,0\n", "Min X (5, bounds.txt line 7) is above Max X (-5, bounds.txt line 7): "
                            "Min must be at most Max.\n"},
    };
    for (const auto& k : cases) {
        const std::string file =
            folder.write("bounds.txt", std::string("F,\"x+y\"\nP,10\nG,8\nI,5\nC,0.9\nM,0.1\n") +
                                           k.bounds + "C1,no\nC2,no\n");
        const BatchResult bounds = runBatch("--seed 1 " + file);
        EXPECT_EQ(bounds.status, 1) << k.bounds;
        EXPECT_EQ(bounds.err, k.message);
        EXPECT_EQ(bounds.out, "") << k.bounds;
    }
}

// Reads "Name=text" lines into texts by name.
std::map<std::string, std::string> printed(const std::string& out)
{
    std::map<std::string, std::string> texts;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        texts[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    return texts;
}

TEST(ZolvaBatch, RefinesWithTheGradedPenaltyAndPrintsAllDigits)
{
    // x*y under x+y < 10: 25 at x = y = 5, on the constraint's edge.
    const BatchResult result =
        runBatch("--seed 3 --method graded --refine --precise " + example("ZolvaConstrained.txt"));
    ASSERT_EQ(result.status, 0) << result.err;
    const std::map<std::string, std::string> texts = printed(result.out);
    EXPECT_EQ(texts.at("Value").size(), 22u) << texts.at("Value");  // 21 digits and the point
    const long double value = std::stold(texts.at("Value"));
    const long double x = std::stold(texts.at("X")), y = std::stold(texts.at("Y"));
    EXPECT_LE(value, 25);
    EXPECT_GT(value, 25 - 1E-9L);
    EXPECT_LE(x + y, 10);
    EXPECT_EQ(texts.at("Z") + texts.at("U") + texts.at("V"), "");
    // 100 individuals in generations 0..301, and at most 2000 points of the refinement.
    const long evaluations = std::stol(texts.at("Evaluations"));
    EXPECT_GT(evaluations, 100 * 302);
    EXPECT_LE(evaluations, 100 * 302 + 2000);

    // The same run without --precise prints the fields' rounded texts.
    const BatchResult rounded =
        runBatch("--seed 3 --method graded --refine " + example("ZolvaConstrained.txt"));
    EXPECT_EQ(printed(rounded.out).at("Value"), "25.0000000");
}

TEST(ZolvaBatch, ContinuingARunGivesTheLongerRun)
{
    const TempFolder folder;
    const auto problem = [&folder](int generations) {
        const std::string count = std::to_string(generations);
        return folder.write("continue-" + count + ".txt",
                            "F,\"x*y\"\nP,40\nG,20\nI," + count +
                                "\nC,0.9\nM,0.1\nX,10,0\nY,10,0\nC1,yes\nK1,\"x+y\",10\nC2,no\n");
    };
    for (const char* search : {"", "--robust "})
        for (const char* method : {"penalty", "discard", "graded"}) {
            const std::string options =
                "--seed 5 --precise " + std::string(search) + "--method " + method + " ";
            const BatchResult whole = runBatch(options + problem(230));
            const BatchResult continued = runBatch(options + "--continue-for 110 " + problem(120));
            EXPECT_EQ(whole.status, 0) << whole.err;
            EXPECT_EQ(withoutNotes(continued.err), "");
            EXPECT_EQ(continued.out, whole.out) << search << method;
        }
}

// A continuation that Solve refuses refuses the run: the first run's figures are not printed as
// if they were the continued run's.
TEST(ZolvaBatch, ARefusedContinuationPrintsNoFigures)
{
    for (const char* generations : {"0", "99999999999"}) {
        const BatchResult run = runBatch("--seed 1 --continue-for " + std::string(generations) +
                                         " " + example("ZolvaInput.txt"));
        EXPECT_EQ(run.status, 1) << generations;
        EXPECT_NE(run.err.find("Maximum Generation"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << generations;
    }
}

// A run whose best value still rose in its last tenth ends with a note on standard error, the
// status and the result unchanged; a run that settled, or whose refinement settled, ends without
// one.
TEST(ZolvaBatch, ARunStillImprovingAtItsEndSaysSoInANote)
{
    const TempFolder folder;
    const auto problem = [&folder](const std::string& generations) {
        return folder.write("note-" + generations + ".txt",
                            "F,\"x*y\"\nP,40\nG,20\nI," + generations +
                                "\nC,0.9\nM,0.1\nX,10,0\nY,10,0\nC1,yes\nK1,\"x+y\",10\nC2,no\n");
    };
    const BatchResult early = runBatch("--seed 5 " + problem("4"));
    EXPECT_EQ(early.status, 0);
    EXPECT_EQ(early.err, "note: " + StillImprovingNote(false) + "\n");
    EXPECT_EQ(early.out.substr(0, 6), "Value=");
    // Refined, the run shows the optimum x = y = 5 where the refinement settled: no note.
    const BatchResult refined = runBatch("--seed 5 --refine --precise " + problem("4"));
    EXPECT_EQ(refined.status, 0);
    EXPECT_EQ(refined.err, "");
    EXPECT_EQ(refined.out.substr(0, 8), "Value=24");
    const BatchResult settled = runBatch("--seed 5 " + problem("400"));
    EXPECT_EQ(settled.status, 0);
    EXPECT_EQ(settled.err, "");
}

// The value of `formula` at the point X, Y, Z printed with all digits.
Extended valueAt(const std::string& formula, const std::map<std::string, std::string>& printed)
{
    TRpnSet rpn;
    std::string text;
    StdToRPlshN(formula, text, rpn[0]);
    const CompiledFormula compiled(rpn[0]);
    TUkwValues point{};
    const char* names[] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i)
        if (printed.contains(names[i]) && !printed.at(names[i]).empty())
            point[i] = textToExtended(printed.at(names[i]));
    return compiled.evaluate(3, {1, 2, 3, 0, 0}, point).value;
}

// Robust search with refinement on problems whose optimum two constraints, or one, hold: every
// shown point meets every constraint with the slack the refinement promises, under every method,
// and a refinement that settled at the optimum leaves no note that the run was still improving.
TEST(ZolvaBatch, RefinedPointsOfTheLiteratureLeaveTheSlackOnEveryConstraint)
{
    struct Constraint {
        std::string formula;
        Extended rightHand;
    };
    struct Case {
        const char* file;
        Extended optimum;
        std::vector<Constraint> constraints;
    };
    const Case cases[] = {
        {"HS37.txt", 3456, {{"x+2*y+2*z", 72}, {"(-1)*(x+2*y+2*z)", 0}}},
        {"HS29.txt", 16 * std::sqrt(2.0L), {{"x^2+2*y^2+4*z^2", 48}}},
        {"ThreeBarTruss.txt",
         -263.8958434L,
         {{"2*(2^0.5*x+y)/(2^0.5*x^2+2*x*y)", 2}, {"2/(2^0.5*y+x)", 2}}},
    };
    for (const Case& k : cases)
        for (const char* method : {"", "--method penalty ", "--method graded "})
            for (const int seed : {1, 2}) {
                const std::string what = std::string(k.file) + " " + method + std::to_string(seed);
                const BatchResult run = runBatch(
                    "--robust --refine --precise " + std::string(method) + "--seed " +
                    std::to_string(seed) + " " + example(std::string("literature/") + k.file));
                ASSERT_EQ(run.status, 0) << what << run.err;
                EXPECT_EQ(withoutNotes(run.err), "") << what;
                std::map<std::string, std::string> printed;
                std::istringstream lines(run.out);
                for (std::string line; std::getline(lines, line);)
                    if (const std::size_t equals = line.find('='); equals != std::string::npos)
                        printed[line.substr(0, equals)] = line.substr(equals + 1);
                EXPECT_NEAR(textToExtended(printed["Value"]), k.optimum, 1E-6L) << what;
                for (const Constraint& c : k.constraints)
                    EXPECT_GE(c.rightHand - valueAt(c.formula, printed),
                              1E-15L * (1 + std::fabs(c.rightHand)))
                        << what << " " << c.formula;
                EXPECT_EQ(run.err, "") << what;
            }
}

TEST(ZolvaBatch, ReadsAPipeAndRefusesAFolder)
{
    const std::string problem = example("ZolvaConstrained.txt");
    const BatchResult fromFile = runBatch("--seed 7 " + problem);
    const BatchResult fromPipe =
        runProgram("bash -c " + shellQuoted(std::string(ZOLVA_BATCH) + " --seed 7 <(cat " +
                                            shellQuoted(problem) + ")"));
    EXPECT_EQ(fromPipe.status, 0) << fromPipe.err;
    EXPECT_EQ(fromPipe.out, fromFile.out);

    const BatchResult folder = runBatch(shellQuoted(EXAMPLES_DIR));
    EXPECT_EQ(folder.status, 2);
    EXPECT_NE(folder.err.find("is a folder"), std::string::npos) << folder.err;
}

TEST(ZolvaBatch, UsageErrorsGiveStatusTwo)
{
    for (const std::string& arguments : std::vector<std::string>{
             "", "--method fastest " + example("ZolvaInput.txt"), "--seed", "--colour red x.txt",
             "--continue-for x " + example("ZolvaInput.txt"), "--continue-for",
             example("missing.txt"), "--seed -1 " + example("ZolvaInput.txt")}) {
        const BatchResult result = runBatch(arguments);
        EXPECT_EQ(result.status, 2) << arguments;
        EXPECT_EQ(result.out, "") << arguments;
    }
}

}  // namespace

}  // namespace zolva

namespace zolva {

// --landscape writes the grid of the run it prints (the run itself unchanged), each value the
// one --eval gives at that point.
TEST(ZolvaBatch, WritesTheLandscapeOfTheRunAsCsv)
{
    const TempFolder folder;
    const std::string csv = folder.file("land.csv");
    const std::string problem = example("ZolvaConstrained.txt");
    const BatchResult run = runBatch("--seed 4 --landscape y,x --grid 5 " + csv + " " + problem);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, runBatch("--seed 4 " + problem).out);
    std::istringstream lines(readWholeFile(csv));
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);)
        rows.push_back(line);
    ASSERT_EQ(rows.size(), 26U);
    EXPECT_EQ(rows[0], "Y,X,Value,Fault,Constraint1,Constraint2");
    EXPECT_EQ(rows[1], "0,0,0,,met,");
    // Across Y first, then up X, and the corner beyond x + y < 10.
    EXPECT_EQ(rows[1 + 5 + 2], "5,2.5,12.5,,met,");
    EXPECT_EQ(rows[1 + 5 + 3], "7.5,2.5,18.75,,violated,");  // x + y = 10 exactly
    EXPECT_EQ(rows[25], "10,10,100,,violated,");
    EXPECT_EQ(runBatch("--eval x*y --x 2.5 --y 7.5").out, "value=18.75\n");
    // A function and bounds that tell X from Y: each line's value is that of its own point.
    const std::string uneven = folder.write(
        "uneven.txt", "Function,x+10*y\nPopulation,10\nGenes,10\nGenerations,2\nCrossover,0.9\n"
                      "Mutation,0.1\nX,1,0\nY,2,0\nConstraint1,no\nConstraint2,no\n");
    ASSERT_EQ(runBatch("--seed 4 --landscape x,y --grid 2 " + csv + " " + uneven).status, 0);
    EXPECT_EQ(readWholeFile(csv), "X,Y,Value,Fault,Constraint1,Constraint2\n0,0,0,,,\n1,0,1,,,\n"
                                  "0,2,20,,,\n1,2,21,,,\n");

    const struct {
        const char* options;
        const char* err;
    } refused[] = {
        {"--landscape x,x --grid 5 ", "bad landscape unknowns 'x,x'"},
        {"--landscape x,y --grid 1 ", "bad grid size '1'"},
        {"--grid 5 ", "--landscape X,Y and --grid N FILE go together"},
    };
    for (const auto& k : refused) {
        const BatchResult bad =
            runBatch(std::string(k.options).append(csv).append(" ").append(problem));
        EXPECT_EQ(bad.status, 2) << k.options;
        EXPECT_NE(bad.err.find(k.err), std::string::npos) << bad.err;
    }
    const BatchResult unused = runBatch("--landscape x,z --grid 5 " + csv + " " + problem);
    EXPECT_EQ(unused.status, 1);
    EXPECT_NE(unused.err.find("the function has no unknown Z"), std::string::npos) << unused.err;
}

}  // namespace zolva
