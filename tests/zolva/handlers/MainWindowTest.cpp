/*
 * These tests drive the main window's handlers through a SolveFixture. They cover the unknowns
 * found in the function, the warnings from problemWarnings and equationWarnings, and the inputs
 * that Solve refuses before it runs anything. They also cover how results and run conditions are
 * shown, what All Clear empties, how the Seed field repeats runs, and when closing would lose
 * work. Each test sets text, ticks or choices through the display's elements, then calls a handler
 * such as BtSolvClick. It then checks the field texts, the dialog messages, the gauge or
 * problem().conditions.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/zolva/engine/SolveFixture.h"
#include "zolva/handlers/ProblemWarnings.h"
#include "zolva/handlers/WindowProblem.h"

namespace zolva {

namespace {

TEST(MainWindow, FindsTheUnknownsOfTheFunction)
{
    // Unknowns are numbered X=1, Y=2, Z=3, U=4, V=5. They are listed once each, in ascending
    // order, with zeros after. Case does not matter: "U*u+Z" gives {3, 4}. count is the text
    // expected in EditNofUkw.
    struct Case {
        std::string function;
        UnknownsList unknowns;
        std::string count;
    };
    const Case cases[] = {
        {"x*y+z", {1, 2, 3, 0, 0}, "3"},  {"V+x", {1, 5, 0, 0, 0}, "2"},
        {"exp(y)", {1, 2, 0, 0, 0}, "2"},  // the x of exp counts
        {"U*u+Z", {3, 4, 0, 0, 0}, "2"},  {"2*pi", {0, 0, 0, 0, 0}, "0"},
    };
    for (const Case& k : cases) {
        SolveFixture f(k.function);
        // The list starts as all 9s, so a slot that FunctnCnfrm left unwritten would show up as 9
        // instead of the expected 0.
        UnknownsList unknowns{9, 9, 9, 9, 9};
        f.handlers.FunctnCnfrm(unknowns);
        EXPECT_EQ(unknowns, k.unknowns) << k.function;
        EXPECT_EQ(f.display.elements().EditNofUkw.text(), k.count) << k.function;
    }
}

// A formula far deeper than a recursive evaluation's call stack allows, in the function and in a
// constraint: the run ends normally.
TEST(MainWindow, SolvesWithFormulasOfAnyDepth)
{
    // 200000 repetitions of "x+" followed by "0" make one sum of 200001 terms.
    std::string sum;
    for (int term = 0; term < 200000; ++term)
        sum += "x+";
    SolveFixture f(sum + "0");
    // Two iterations keep the run short, since only its ending matters.
    f.display.elements().EditMaxItr.setText("2");
    f.constrain(1, sum + "0", "1e9");
    f.handlers.BtSolvClick();
    // No dialog at all, together with a best value and a first solution that are not empty, shows
    // that the run finished and was displayed.
    EXPECT_EQ(f.display.dialogs.messages, std::vector<std::string>{});
    EXPECT_NE(f.display.elements().EditBestVal.text(), "");
    EXPECT_NE(f.display.elements().EditSolutn[0]->text(), "");
}

TEST(MainWindow, WarnsAboutTheFormulasThatSolveReads)
{
    // Constraint 2 is not ticked, so its "*-" is not warned about. Max Z is not read, since Z is
    // not in the function. Min Y is read, since Y is.
    SolveFixture f("sqrt(x)+y");
    f.constrain(1, "x<=1", "5");
    f.display.elements().EditCnst2Eqn.setText("2*-x");  // not in use
    f.display.elements().EditMaxVal[0]->setText("1e-3");
    f.display.elements().EditMinVal[1]->setText("2*-1");
    f.display.elements().EditMaxVal[2]->setText("sqrt(4)");  // Z is not in the function
    const std::string skipped =
        "\"sqrt\" is not a name Zolva knows: it is skipped; the formula is read as ";
    EXPECT_EQ(problemWarnings(f.display.elements()),
              (std::vector<std::string>{
                  "Function: " + skipped + "x+y",
                  "Constraint 1: \"<=\" compares nothing: a formula has no comparisons (a "
                  "constraint is formula < value, the value in its own field)",
                  "Max X: \"1e-3\": the sign after e is not part of the exponent; the formula is "
                  "read as 1; write 1e(-3)",
                  "Min Y: \"*-\" subtracts instead of negating: write *(-...)"}));

    // The formula window's own check warns about constraint 2 here. Y is not in the function
    // "sqrt(x)", so it also gets the unknown warning.
    f.display.Equation.EditFunctEqn.setText("sqrt(x)");
    f.display.Equation.EditCnst2Eqn.setText("sqrt(y)");
    EXPECT_EQ(equationWarnings(f.display.elements().Equation),
              (std::vector<std::string>{
                  "Function: " + skipped + "x", "Constraint 2: " + skipped + "y",
                  "Constraint 2: Y at column 6 is not in the function, so it is not searched: it "
                  "stands for 0 here, and the bounds follow the function's unknowns (X)"}));
}

// Unknowns that drop out of the search or appear in it without the user's knowing: a letter of
// an unknown inside a name of the function, an unknown of a constraint that the function lacks.
TEST(MainWindow, WarnsAboutUnknownsThatDropOutOrAppear)
{
    // Each row is checked twice with the same expected list: once through the whole display and
    // once through the formula window's fields.
    const struct {
        std::string function;
        std::string constraint;
        std::vector<std::string> warnings;
    } table[] = {
        {"x*y", "x+y", {}},
        {"exp(x)+y", "exp(y)", {}},  // X is used as well
        {"exp(-(y-1)^2)",
         "y",
         {"Function: the x of \"exp\" at column 2 makes X an unknown, though the function does "
          "not use X: X is searched between its bounds and shown, but changes nothing"}},
        {"x^2",
         "x+y*z+y",
         {"Constraint 1: Y at column 3 is not in the function, so it is not searched: it stands "
          "for 0 here, and the bounds follow the function's unknowns (X)",
          "Constraint 1: Z at column 5 is not in the function, so it is not searched: it stands "
          "for 0 here, and the bounds follow the function's unknowns (X)"}},
        {"EXP(u)",
         "v",
         {"Function: the x of \"exp\" at column 2 makes X an unknown, though the function does "
          "not use X: X is searched between its bounds and shown, but changes nothing",
          "Constraint 1: V at column 1 is not in the function, so it is not searched: it stands "
          "for 0 here, and the bounds follow the function's unknowns (X, U)"}},
    };
    // The fixture fills only the display, so the same texts are typed into the formula window
    // before equationWarnings runs.
    for (const auto& row : table) {
        SolveFixture f(row.function);
        f.constrain(1, row.constraint, "1");
        EXPECT_EQ(problemWarnings(f.display.elements()), row.warnings) << row.function;
        f.display.Equation.EditFunctEqn.setText(row.function);
        f.display.Equation.EditCnst1Eqn.setText(row.constraint);
        EXPECT_EQ(equationWarnings(f.display.elements().Equation), row.warnings) << row.function;
    }
}

// A blank bound of an unknown that the function reads would fix it at 0: Solve refuses it. An
// unknown that only the x of exp makes may keep its bounds empty.
TEST(MainWindow, RefusesABlankBoundOfAnUnknownInUse)
{
    SolveFixture f("x+y+z");
    // Index 2 is Z. Solve refuses before running, so EditBestVal stays empty.
    f.display.elements().EditMinVal[2]->setText("");
    f.handlers.BtSolvClick();
    EXPECT_EQ(f.display.dialogs.messages,
              std::vector<std::string>{
                  "Min Z is empty: the function uses Z, so it needs both bounds, Max and Min."});
    EXPECT_EQ(f.display.elements().EditBestVal.text(), "");

    SolveFixture blank("y*u");
    // A Max of blanks only counts as empty. When both bounds of U are empty, only Max is named.
    blank.display.elements().EditMaxVal[3]->setText("  ");
    blank.display.elements().EditMinVal[3]->setText("");
    blank.handlers.BtSolvClick();
    EXPECT_EQ(blank.display.dialogs.messages,
              std::vector<std::string>{
                  "Max U is empty: the function uses U, so it needs both bounds, Max and Min."});

    // X here comes only from the x of exp, so empty bounds are allowed and the run completes.
    SolveFixture exp("exp(-(y-1)^2)");
    exp.display.elements().EditMaxVal[0]->setText("");
    exp.display.elements().EditMinVal[0]->setText("");
    exp.handlers.BtSolvClick();
    EXPECT_TRUE(exp.display.dialogs.messages.empty());
    EXPECT_NE(exp.display.elements().EditBestVal.text(), "");
}

// A bound is evaluated before the unknowns have values, so an unknown in it would count as 0;
// a Min above its Max would be searched as if swapped. Solve refuses both, naming the field, and
// runs nothing. Equal bounds fix the unknown; an unknown not in use keeps its bounds unread.
TEST(MainWindow, RefusesAnUnknownInABoundAndMinAboveMax)
{
    const std::string inBound = "\" uses the unknown ";
    const std::string noValue =
        ", which has no value there (it would count as 0): a bound is a number or a formula of "
        "numbers.";
    struct Case {
        std::string function;
        int row;  // 0 = X ... 4 = V
        std::string max, min, message;
    };
    // The column is the place of the unknown in the bound's text. In "exp(v)" it is 5, the v, not
    // the x of exp at 2. Min above Max is judged after evaluation: "2*pi" is above "pi". Both
    // bounds are quoted as typed.
    const Case cases[] = {
        {"x+y", 1, "y+5", "0", "Max Y, column 1: the bound \"y+5" + inBound + "y" + noValue},
        {"x+y", 0, "4", "2*X", "Min X, column 3: the bound \"2*X" + inBound + "X" + noValue},
        {"x*v", 4, "exp(v)", "0", "Max V, column 5: the bound \"exp(v)" + inBound + "v" + noValue},
        {"x", 0, "-5", "5", "Min X (5) is above Max X (-5): Min must be at most Max."},
        {"x+z", 2, "pi", "2*pi", "Min Z (2*pi) is above Max Z (pi): Min must be at most Max."},
    };
    for (const Case& k : cases) {
        SolveFixture f(k.function);
        f.display.elements().EditMaxVal[static_cast<std::size_t>(k.row)]->setText(k.max);
        f.display.elements().EditMinVal[static_cast<std::size_t>(k.row)]->setText(k.min);
        f.handlers.BtSolvClick();
        EXPECT_EQ(f.display.dialogs.messages, std::vector<std::string>{k.message});
        EXPECT_EQ(f.display.elements().EditBestVal.text(), "") << k.message;
    }

    SolveFixture fixed("x+y");
    // Max 1.5 and Min 3/2 both evaluate to 1.5, so X is fixed there and shown with five decimals.
    // "z" as Max Z is never read, because Z is not in use.
    fixed.display.elements().EditMaxVal[0]->setText("1.5");
    fixed.display.elements().EditMinVal[0]->setText("3/2");
    fixed.display.elements().EditMaxVal[2]->setText("z");  // Z is not in use
    fixed.handlers.BtSolvClick();
    EXPECT_TRUE(fixed.display.dialogs.messages.empty());
    EXPECT_EQ(fixed.display.elements().EditSolutn[0]->text(), "1.50000");
}

// An error in a formula keeps its message as the first line, then names the formula and the
// column and marks the spot under the formula.
TEST(MainWindow, ErrorMessagesNameTheFormulaAndMarkTheSpot)
{
    // The marker line indents by the formula's two-space prefix plus the column minus one. Column
    // 2 puts the caret under "*".
    SolveFixture flagged("x*+y");
    flagged.handlers.BtSolvClick();
    EXPECT_EQ(flagged.display.dialogs.messages,
              std::vector<std::string>{"Function or constraint may be wrong.\n"
                                       "Function, column 2: \"*\" finds fewer than two values "
                                       "to work on\n  x*+y\n   ^"});

    SolveFixture unmatched;
    // Column 9 is the last ")". The caret line has 2 + 8 = 10 spaces before it.
    unmatched.constrain(2, "sin(x+y))", "1");
    unmatched.handlers.BtSolvClick();
    EXPECT_EQ(unmatched.display.dialogs.messages,
              std::vector<std::string>{
                  "The formula has a closing parenthesis without an opening one: sin(x+y))\n"
                  "Constraint 2, column 9: \")\" has no \"(\" before it to close\n"
                  "  sin(x+y))\n          ^"});

    // "(x-5)^0.5" has a negative base for x below 5. The caret sits under "^" at column 6.
    SolveFixture power("(x-5)^0.5");
    power.handlers.BtSolvClick();
    ASSERT_EQ(power.display.dialogs.messages.size(), 1u);
    EXPECT_EQ(power.display.dialogs.messages[0],
              "Invalid floating point operation: ^ (negative base with a fractional exponent)\n"
              "Function, column 6: a negative value to a power that is not whole, or asin or "
              "acos of a value beyond -1 to 1, at some values of the unknowns\n"
              "  (x-5)^0.5\n       ^");

    SolveFixture bound;
    bound.display.elements().EditMinVal[1]->setText("1+(-2)^0.5");
    bound.handlers.BtSolvClick();
    ASSERT_EQ(bound.display.dialogs.messages.size(), 1u);
    // Only the part after the first line is compared: the name of the bound, the column of "^" and
    // the marker.
    EXPECT_EQ(
        bound.display.dialogs.messages[0].substr(bound.display.dialogs.messages[0].find('\n') + 1),
        "Min Y, column 7: a negative value to a power that is not whole, or asin or acos "
        "of a value beyond -1 to 1, at some values of the unknowns\n"
        "  1+(-2)^0.5\n        ^");
}

TEST(MainWindow, ShowsResultsAsGroupedNumbers)
{
    SolveFixture f;
    f.display.elements().EditSolutn[2]->setText("kept");
    // Solution i goes to the slot of unknowns[i]. Unknown 1 is X (index 0) and takes 0.5; unknown
    // 5 is V (index 4) and takes -1/3. The other slots, like index 2 holding "kept", are left
    // alone. The 7s past the count of 2 are never shown. The best value is grouped by thousands
    // with seven decimals; solutions get five.
    f.handlers.DisplaySols(2, 1234.5L, {0.5L, -1.0L / 3, 7, 7, 7}, {1, 5, 0, 0, 0});
    EXPECT_EQ(f.display.elements().EditBestVal.text(), "1,234.5000000");
    EXPECT_EQ(f.display.elements().EditSolutn[0]->text(), "0.50000");
    EXPECT_EQ(f.display.elements().EditSolutn[4]->text(), "-0.33333");
    EXPECT_EQ(f.display.elements().EditSolutn[2]->text(), "kept");
}

TEST(MainWindow, LimitsTheRunConditions)
{
    struct Case {
        // A plain function pointer is enough here, because the lambdas capture nothing.
        Field* (*field)(const DisplayElements&);
        std::string typed, shown;
    };
    // The population is capped at 500, the genes at 100, and both probabilities are held to 0 to
    // 1. A clamped value is written back as "1.0" or "0.0", while an in-range value keeps its
    // text: "1" stays "1".
    const Case cases[] = {
        {[](const DisplayElements& e) { return &e.EditNofPop; }, "750", "500"},
        {[](const DisplayElements& e) { return &e.EditNofPop; }, "500", "500"},
        {[](const DisplayElements& e) { return &e.EditNofGen; }, "120", "100"},
        {[](const DisplayElements& e) { return &e.EditNofGen; }, "100", "100"},
        {[](const DisplayElements& e) { return &e.EditPrbCrs; }, "1.5", "1.0"},
        {[](const DisplayElements& e) { return &e.EditPrbCrs; }, "1", "1"},
        {[](const DisplayElements& e) { return &e.EditPrbMut; }, "-0.2", "0.0"},
        {[](const DisplayElements& e) { return &e.EditPrbMut; }, "0", "0"},
    };
    for (const Case& k : cases) {
        SolveFixture f;
        f.display.elements().EditMaxItr.setText("2");
        k.field(f.display.elements())->setText(k.typed);
        f.handlers.BtSolvClick();
        EXPECT_EQ(k.field(f.display.elements())->text(), k.shown) << k.typed;
        EXPECT_TRUE(f.display.dialogs.messages.empty());
    }
    SolveFixture f;
    f.display.elements().EditNofPop.setText("750");
    f.display.elements().EditNofGen.setText("120");
    f.display.elements().EditPrbCrs.setText("1.5");
    f.display.elements().EditPrbMut.setText("-0.2");
    f.display.elements().EditMaxItr.setText("1");
    f.handlers.BtSolvClick();
    // With all four values out of range in one run, every clamped value reaches the run
    // conditions.
    const RunConditions& c = f.handlers.problem().conditions;
    EXPECT_EQ(c.NofPop, 500);
    EXPECT_EQ(c.NofGen, 100);
    EXPECT_EQ(c.PrbCrs, 1);
    EXPECT_EQ(c.PrbMut, 0);
}

TEST(MainWindow, RefusesConditionsBelowOne)
{
    struct Case {
        Field* (*field)(const DisplayElements&);
        std::string typed, message;
    };
    // An empty population gives the generic message rather than a conversion error. In every case
    // the gauge is never repainted, so no run starts.
    const Case cases[] = {
        {[](const DisplayElements& e) { return &e.EditNofPop; }, "0",
         "Number of Population must be at least 1."},
        {[](const DisplayElements& e) { return &e.EditNofGen; }, "-3",
         "Number of Genes must be at least 1."},
        {[](const DisplayElements& e) { return &e.EditMaxItr; }, "0",
         "Maximum Generation must be at least 1."},
        {[](const DisplayElements& e) { return &e.EditNofPop; }, "",
         "Check Computational Conditions"},
    };
    for (const Case& k : cases) {
        SolveFixture f;
        k.field(f.display.elements())->setText(k.typed);
        f.handlers.BtSolvClick();
        EXPECT_EQ(f.display.dialogs.messages, std::vector<std::string>{k.message});
        EXPECT_EQ(f.display.elements().EditBestVal.text(), "");
        EXPECT_EQ(f.display.Gauge1.repaints, 0);
    }
    // The empty population is refused before anything changes.
    SolveFixture f;
    f.display.elements().EditNofPop.setText("");
    f.display.elements().EditBestVal.setText("old");
    f.handlers.BtSolvClick();
    // The old best value survives, and EditNofUkw stays empty, so the unknowns are not even
    // counted before the refusal.
    EXPECT_EQ(f.display.elements().EditBestVal.text(), "old");
    EXPECT_EQ(f.display.elements().EditNofUkw.text(), "");
}

// Every bound is a formula that the expression engine evaluates. After a bound that fails, every
// later bound of the pass warns again; the run then goes on with the values the engine gave.
TEST(MainWindow, AfterAFailingBoundEveryLaterBoundWarnsAgain)
{
    const std::string warning = "Function or constraint may be wrong.";
    SolveFixture f;  // x and y in use
    f.display.elements().EditMaxItr.setText("2");
    f.display.elements().EditMaxVal[0]->setText("3");
    // The column points at "/" of "1/0". The engine still hands back 1 as the value, which
    // MinVal[0] confirms below.
    f.display.elements().EditMinVal[0]->setText("1/0");  // fails, and keeps 1
    f.display.elements().EditMaxVal[1]->setText("2.2.2");  // fails, named by its place
    f.display.elements().EditMinVal[1]->setText("-1");
    f.handlers.BtSolvClick();
    // The bounds are read in the order Max X, Min X, Max Y, Min Y. Each failing bound gets its own
    // detailed message. Min Y, after the failures, repeats only the bare warning.
    EXPECT_EQ(
        f.display.dialogs.messages,
        (std::vector<std::string>{
            warning + "\nMin X, column 2: a division by zero or the logarithm of a "
                      "negative value, at some values of the unknowns\n  1/0\n   ^",
            warning + "\nMax Y, column 1: \"2.2.2\" is not a number\n  2.2.2\n  ^", warning}));
    const RunConditions& c = f.handlers.problem().conditions;
    EXPECT_EQ(c.MaxVal[0], 3);
    EXPECT_EQ(c.MinVal[0], 1);
    // The failed "2.2.2" leaves Max Y at 0, yet the run still goes on and shows a best value.
    EXPECT_EQ(c.MaxVal[1], 0);
    EXPECT_EQ(c.MinVal[1], -1);
    EXPECT_NE(f.display.elements().EditBestVal.text(), "");
}

// A number that does not convert is reported, with its place, before a floating-point fault
// later in the same formula, which ends Solve.
TEST(MainWindow, ABadNumberIsReportedBeforeAFaultAfterIt)
{
    const std::string overflow = "Floating point overflow: exp\n";
    // Column 7 is the e of "exp" in "1.2.3+exp(12000)".
    const std::string place = ", column 7: a result too large, at some values of the unknowns\n";
    const std::string badNumber = "Function or constraint may be wrong.\n";
    const std::string notANumber = ", column 1: \"1.2.3\" is not a number\n";
    SolveFixture inFunction("1.2.3+exp(12000)+x");
    inFunction.handlers.BtSolvClick();
    EXPECT_EQ(inFunction.display.dialogs.messages,
              (std::vector<std::string>{
                  badNumber + "Function" + notANumber + "  1.2.3+exp(12000)+x\n  ^",
                  overflow + "Function" + place + "  1.2.3+exp(12000)+x\n        ^"}));
    // The function's RPN text is still written, with the bad number kept as a token of its own.
    EXPECT_EQ(inFunction.display.Equation.EditFunctRPN.text(),
              " 1.2.3 , 12000 , exp , + , x , + , ");

    SolveFixture inBound;
    inBound.display.elements().EditMaxVal[1]->setText("1.2.3+exp(12000)");
    inBound.handlers.BtSolvClick();
    EXPECT_EQ(
        inBound.display.dialogs.messages,
        (std::vector<std::string>{badNumber + "Max Y" + notANumber + "  1.2.3+exp(12000)\n  ^",
                                  overflow + "Max Y" + place + "  1.2.3+exp(12000)\n        ^"}));
    // The overflow in a bound ends Solve before any result is shown.
    EXPECT_EQ(inBound.display.elements().EditBestVal.text(), "");
}

// Solve refuses, changing nothing, a problem it would misread: an empty function, and
// constraints in use that no method applies (as after All Clear).
TEST(MainWindow, RefusesAnEmptyFunctionAndConstraintsWithoutAMethod)
{
    const std::string askMethod =
        " in use, but no constraint method is chosen: choose one to apply the constraints, or "
        "untick Use Constraint.";
    struct Case {
        const char* what;
        void (*apply)(SolveFixture&);
        std::string message;
    };
    const Case cases[] = {
        {"empty function", [](SolveFixture& f) { f.display.elements().EditFunctEqn.setText(""); },
         NoFunctionMessage},
        {"blank function", [](SolveFixture& f) { f.display.elements().EditFunctEqn.setText("  "); },
         NoFunctionMessage},
        {"no method, constraint 2",
         [](SolveFixture& f) {
             f.constrain(2, "x", "1");
             f.display.elements().RGCnstMthd.setItemIndex(-1);
         },
         "Constraint 2 is" + askMethod},
        {"no method, both",
         [](SolveFixture& f) {
             f.constrain(1, "x", "1");
             f.constrain(2, "y", "1");
             f.display.elements().RGCnstMthd.setItemIndex(-1);
         },
         "Constraints 1 and 2 are" + askMethod},
    };
    for (const Case& k : cases) {
        // A first Solve with the defaults must show no dialog and records the shown result, the
        // RPN text and the repaint count. After the change, the second Solve must show exactly one
        // message and leave all three unchanged.
        SolveFixture f;
        f.handlers.BtSolvClick();
        const std::string shown = f.display.elements().EditBestVal.text();
        const std::string rpn = f.display.Equation.EditFunctRPN.text();
        const int repaints = f.display.Gauge1.repaints;
        k.apply(f);
        f.handlers.BtSolvClick();
        EXPECT_EQ(f.display.dialogs.messages, std::vector<std::string>{k.message}) << k.what;
        EXPECT_EQ(f.display.elements().EditBestVal.text(), shown) << k.what;
        EXPECT_EQ(f.display.Equation.EditFunctRPN.text(), rpn) << k.what;
        EXPECT_EQ(f.display.Gauge1.repaints, repaints) << k.what;
    }
    // Without a method and without constraints in use, Solve runs.
    SolveFixture f;
    // Item index -1 means no method is chosen. That is refused only when a constraint is in use.
    f.display.elements().RGCnstMthd.setItemIndex(-1);
    f.handlers.BtSolvClick();
    EXPECT_TRUE(f.display.dialogs.messages.empty());
    EXPECT_NE(f.display.elements().EditBestVal.text(), "");
}

TEST(MainWindow, EvaluatesTheBoundsOfTheUnknownsInUseBySlot)
{
    // The conditions hold bounds by position among the unknowns in use, not by row. X is at 0 and
    // V at 1, and slot 2 stays 0, since there is no third unknown. Min Y, "not used", is never
    // read.
    SolveFixture f("x*v");
    f.display.elements().EditMaxItr.setText("1");
    f.display.elements().EditMaxVal[0]->setText("2*pi");
    f.display.elements().EditMinVal[0]->setText("exp(0)");  // the x of exp is no unknown
    f.display.elements().EditMaxVal[4]->setText("10^3");
    f.display.elements().EditMinVal[4]->setText("5");
    f.display.elements().EditMinVal[1]->setText("not used");
    f.handlers.BtSolvClick();
    const RunConditions& c = f.handlers.problem().conditions;
    // The Max of X is compared exactly with the long double product of 2 and pi.
    EXPECT_EQ(c.MaxVal[0], 2 * 3.14159265358979323846264338327950288L);
    EXPECT_EQ(c.MinVal[0], 1);
    EXPECT_EQ(c.MaxVal[1], 1000);
    EXPECT_EQ(c.MinVal[1], 5);
    EXPECT_EQ(c.MaxVal[2], 0);
    EXPECT_TRUE(f.display.dialogs.messages.empty());
}

TEST(MainWindow, AllClearEmptiesEverything)
{
    SolveFixture f;
    ProgressLog log;
    // A log, a constraint, both options and a finished run are set up first. The gauge at 100 and
    // a non-empty log make the clearing observable.
    f.handlers.recordProgress(&log);
    f.constrain(1, "x", "1");
    f.display.elements().CBRefine.setChecked(true);
    f.display.elements().CBRobust.setChecked(true);
    f.handlers.BtSolvClick();
    f.display.elements().CBContinue.setChecked(true);
    ASSERT_EQ(f.display.Gauge1.position(), 100);
    ASSERT_FALSE(log.points().empty());
    f.handlers.AClearClick();
    const MemoryDisplay& d = f.display;
    const DisplayElements& e = d.elements();
    for (const Field* field : std::initializer_list<const Field*>{
             &e.EditFunctEqn, &e.EditCnst1Eqn, &e.EditCnst1RHV, &e.EditNofPop, &e.EditNofGen,
             &e.EditMaxItr, &e.EditPrbCrs, &e.EditPrbMut, &e.EditNofUkw, &e.EditBestVal,
             e.EditMaxVal[0], e.EditMinVal[4], e.EditSolutn[1], &d.Equation.EditFunctRPN,
             &d.Equation.EditCnst1RHV})
        EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(e.CBCnstrnt1.checked());
    EXPECT_EQ(e.RGCnstMthd.itemIndex(), -1);
    // All Clear resets the run conditions as well as the display.
    EXPECT_EQ(f.handlers.problem().conditions.NofPop, 0);
    for (const CheckBox* option : {&e.CBContinue, &e.CBRefine, &e.CBRobust})
        EXPECT_FALSE(option->checked()) << option->caption();
    EXPECT_EQ(e.EditSeed.text(), "");
    EXPECT_EQ(d.Gauge1.position(), 0);
    EXPECT_TRUE(log.points().empty());
}

// An empty Seed field runs from the clock, and every run writes the seed it began from there.
// A seed typed (or loaded) there repeats that run; Solve on the seed a run wrote draws a new one.
TEST(MainWindow, TheSeedFieldShowsAndRepeatsRuns)
{
    SolveFixture f;
    unsigned clock = 100;
    // Each draw from the seed source returns the counter and then increments it, so the test can
    // see how many times the clock was read.
    f.random.setSeedSource([&clock] { return clock++; });
    const DisplayElements& e = f.display.elements();
    f.handlers.BtSolvClick();
    EXPECT_EQ(e.EditSeed.text(), "100");
    const std::string first = e.EditBestVal.text() + e.EditSolutn[0]->text();
    f.handlers.BtSolvClick();  // the seed the run wrote: a new one
    EXPECT_EQ(e.EditSeed.text(), "101");
    EXPECT_NE(e.EditBestVal.text() + e.EditSolutn[0]->text(), first);

    // The surrounding blanks are dropped: seed 100 repeats the first run and is shown as "100".
    e.EditSeed.setText(" 100 ");
    f.handlers.BtSolvClick();
    EXPECT_EQ(e.EditSeed.text(), "100");
    EXPECT_EQ(e.EditBestVal.text() + e.EditSolutn[0]->text(), first);
    // SeedTyped marks the field's text as typed, so this Solve repeats seed 100 instead of drawing
    // a new one. Four runs, but only two clock reads, leave the counter at 102.
    f.handlers.SeedTyped();  // typed again, as it stands
    f.handlers.BtSolvClick();
    EXPECT_EQ(e.EditBestVal.text() + e.EditSolutn[0]->text(), first);
    EXPECT_EQ(clock, 102u);

    // A continued run goes on from where the run stopped, whatever the field holds, and shows
    // the seed that repeats it.
    e.EditSeed.setText("junk");
    // With Continue ticked, "junk" in the field neither stops the run nor is kept. The field ends
    // up showing 100.
    e.CBContinue.setChecked(true);
    f.handlers.BtSolvClick();
    EXPECT_TRUE(f.display.dialogs.messages.empty());
    EXPECT_EQ(e.EditSeed.text(), "100");
    e.CBContinue.setChecked(false);

    // A field without a seed refuses the run and changes nothing.
    for (const char* text : {"-1", "4294967296", "1.5", "seven"}) {
        f.display.dialogs.messages.clear();
        e.EditSeed.setText(text);
        const std::string shown = e.EditBestVal.text();
        f.handlers.BtSolvClick();
        EXPECT_EQ(f.display.dialogs.messages,
                  std::vector<std::string>{"Seed: '" + std::string(text) +
                                           "' is not a seed: write a whole number from 0 to "
                                           "4294967295, or leave the field empty for a seed from "
                                           "the clock."});
        EXPECT_EQ(e.EditBestVal.text(), shown);
        EXPECT_EQ(e.EditSeed.text(), text);
    }
}

// A field that does not hold the number its role needs is named by its caption.
TEST(MainWindow, ConversionErrorsNameTheField)
{
    struct Case {
        Field* (*field)(const DisplayElements&);
        std::string typed, message;
    };
    // Each message names the field by its caption. Empty text is a conversion error for these
    // fields, unlike for a bound. A comma such as "0,9" is not read as a decimal point.
    const Case cases[] = {
        {[](const DisplayElements& e) { return &e.EditNofGen; }, "",
         "Number of Genes (digits): '' is not a valid integer value"},
        {[](const DisplayElements& e) { return &e.EditNofPop; }, "1e2",
         "Number of Population: '1e2' is not a valid integer value"},
        {[](const DisplayElements& e) { return &e.EditMaxItr; }, "ten",
         "Maximum Generation (Iteration): 'ten' is not a valid integer value"},
        {[](const DisplayElements& e) { return &e.EditPrbCrs; }, "0,9",
         "Probability of Crossover: '0,9' is not a valid floating point value"},
        {[](const DisplayElements& e) { return &e.EditPrbMut; }, "",
         "Probability of Mutation: '' is not a valid floating point value"},
        {[](const DisplayElements& e) { return &e.EditCnst1RHV; }, "x",
         "Constraint 1 (right-hand value): 'x' is not a valid floating point value"},
        {[](const DisplayElements& e) { return &e.EditCnst2RHV; }, "",
         "Constraint 2 (right-hand value): '' is not a valid floating point value"},
    };
    for (const Case& k : cases) {
        SolveFixture f;
        // Both constraints are put in use first, so the right-hand values of constraints 1 and 2
        // are read.
        f.constrain(1, "x", "1");
        f.constrain(2, "y", "1");
        k.field(f.display.elements())->setText(k.typed);
        f.handlers.BtSolvClick();
        EXPECT_EQ(f.display.dialogs.messages, std::vector<std::string>{k.message});
    }
}

// Closing asks only when something would be lost: a typed input differs from what the window
// held when it opened, after the last load or after All Clear, or a result shows.
TEST(MainWindow, KnowsWhenClosingWouldLoseWork)
{
    struct Case {
        const char* what;
        std::function<void(MemoryDisplay&)> change;
        bool lost;
    };
    // A result field counts as lost work even though it is not typed work. The hidden count and
    // the formula window's fields count for nothing.
    const Case cases[] = {
        {"nothing", [](MemoryDisplay&) {}, false},
        {"a typed bound", [](MemoryDisplay& d) { d.elements().EditMinVal[3]->setText("1"); }, true},
        {"a typed formula", [](MemoryDisplay& d) { d.elements().EditCnst2Eqn.setText("x"); }, true},
        {"a ticked constraint", [](MemoryDisplay& d) { d.elements().CBCnstrnt2.setChecked(true); },
         true},
        {"another method", [](MemoryDisplay& d) { d.elements().RGCnstMthd.setItemIndex(0); }, true},
        {"a result", [](MemoryDisplay& d) { d.elements().EditSolutn[4]->setText("1.00000"); },
         true},
        {"the hidden count", [](MemoryDisplay& d) { d.elements().EditNofUkw.setText("2"); }, false},
        {"a formula window field", [](MemoryDisplay& d) { d.Equation.EditFunctRPN.setText("x"); },
         false},
    };
    for (const Case& k : cases) {
        MemoryDisplay display;
        Random random;
        // The handlers take the fresh display's typed work as their baseline. Each change is made
        // only after that.
        DisplayHandlers handlers(display.elements(), random, display.typedWork());
        k.change(display);
        EXPECT_EQ(handlers.workWouldBeLost(), k.lost) << k.what;
    }

    SolveFixture f;  // fields typed after the handlers were made
    // Clearing resets the baseline, so nothing is lost afterwards.
    EXPECT_TRUE(f.handlers.workWouldBeLost());
    f.handlers.AClearClick();
    EXPECT_FALSE(f.handlers.workWouldBeLost());
}

}  // namespace

}  // namespace zolva
