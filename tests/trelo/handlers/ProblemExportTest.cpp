// Export as Zolva Problem: the exported function gives Trelo's estimate to the last bit when
// Zolva's evaluator reads it, and the file holds the bounds, names and settings Zolva needs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/CommaText.h"
#include "platform/NumberText.h"
#include "tests/support/TreloWindow.h"
#include "zolva/expression/Equation.h"
#include "zolva/problem/ProblemFile.h"

namespace trelo {

namespace {

// Samples of a smooth function of `inputs` inputs and `outputs` outputs on a grid around
// negative and positive values, so that the ranges are not round numbers.
std::vector<std::string> gridSamples(int inputs, int outputs)
{
    std::vector<std::string> lines;
    // Thirty rows are built. For each input the index n is multiplied by i+2 and reduced mod 11,
    // so each input walks a different order through the same eleven grid steps.
    for (int n = 0; n < 30; ++n) {
        std::vector<std::string> items;
        Extended sum = 0;
        for (int i = 1; i <= inputs; ++i) {
            // Example: n=1 and i=1 give (1*3)%11=3, so v = -3.7+3.9+0.01 = 0.21. Over all rows the
            // values run from -3.7 to 9.3, plus 0.01*i, which keeps each range off round numbers.
            const Extended v = -3.7L + 1.3L * ((n * (i + 2)) % 11) + 0.01L * i;
            sum += v * i;
            items.push_back(exactText(v));
        }
        // Every output is a sine of the same weighted input sum, shifted by k. The outputs
        // therefore differ from each other but all depend on every input.
        for (int k = 1; k <= outputs; ++k)
            items.push_back(exactText(std::sin(sum / 5 + k) * 40 - 7 * k));
        // Each sample line lists the inputs first and then the outputs, joined as comma text.
        lines.push_back(joinCommaText(items));
    }
    return lines;
}

// A window trained for a few passes on gridSamples; a few passes give weights of every sign.
struct TrainedWindow : TreloWindow {
    TrainedWindow(int inputs, int hidden, int outputs, bool bias, const std::string& threshold)
    {
        // The shape and bias are set before the samples are loaded and Train is clicked, since
        // training reads these settings.
        conditions(intToText(inputs), intToText(hidden), intToText(outputs), bias, "0", "300");
        w.elements().EditThrshld.setText(threshold);
        w.elements().MemoLoadData.setLines(gridSamples(inputs, outputs));
        handlers.BtDatTraiClick();
        // If training fails, the dialog messages are printed so the reason shows in the test
        // output.
        EXPECT_TRUE(handlers.trained()) << testing::PrintToString(w.dialogs.messages);
    }

    // The problem file is built for the chosen output and objective. The test expects no error and
    // parses the text the way Zolva reads a problem file.
    zolva::ProblemText exported(const ProblemChoice& choice)
    {
        const ExportedProblem file = handlers.problemFile(choice);
        EXPECT_EQ(file.error, "");
        return zolva::readProblemText(file.text, "exported.txt");
    }
};

// The formula is first turned into reverse Polish tokens, then evaluated with unknown i+1 bound to
// point[i]. This is the path Zolva's evaluator takes.
Extended zolvaValue(const std::string& formula, const std::vector<Extended>& point)
{
    std::string rpnText;
    zolva::TokenList rpn;
    zolva::StdToRPlshN(formula, rpnText, rpn);
    // Both lists are value-initialised, so any slot past the point's size stays zero.
    zolva::UnknownsList unknowns{};
    zolva::ValuesList values{};
    for (std::size_t i = 0; i < point.size(); ++i) {
        unknowns[i] = static_cast<int>(i) + 1;
        values[i] = point[i];
    }
    const zolva::Evaluation value =
        zolva::ComputRPolN(rpn, static_cast<int>(point.size()), unknowns, values);
    // A faulty evaluation fails the test, but its value is still returned to the caller.
    EXPECT_FALSE(value.faulty());
    return value.value;
}

// Points inside, on and beyond the training ranges of `inputs` inputs.
ValueRows probePoints(int inputs)
{
    ValueRows points;
    for (int n = 0; n < 40; ++n) {
        std::vector<Extended> point;
        for (int i = 1; i <= inputs; ++i)
            point.push_back(-5 + 0.37L * ((n * (2 * i + 1)) % 41));
        points.push_back(point);
    }
    return points;
}

TEST(TreloProblemExport, FunctionIsTheEstimateToTheLastBit)
{
    struct Case {
        int inputs, hidden, outputs;
        bool bias;
        const char* threshold;
        ProblemChoice choice;
        const char* gain = "1.0";  // the node function's, which Train sets to 1
    };
    // The cases vary the shape, bias, threshold, chosen output, the minimise flag and the node
    // gain.
    for (const Case& c : {
             Case{2, 4, 1, true, "0", {1, false}},
             Case{2, 5, 1, false, "0.3", {1, false}},
             Case{1, 3, 1, false, "-0.25", {1, false}},
             Case{5, 6, 2, true, "0", {2, false}},
             Case{3, 4, 2, true, "0", {1, true}},
             Case{2, 3, 1, false, "0.2", {1, false}, "1.5"},
             Case{2, 3, 1, true, "0", {1, false}, "-0.5"},
         }) {
        TrainedWindow t(c.inputs, c.hidden, c.outputs, c.bias, c.threshold);
        // The gain is changed after training but before export and estimation, so both must read
        // the same current value.
        t.w.elements().EditCoefSgm.setText(c.gain);
        const zolva::ProblemText p = t.exported(c.choice);
        const ValueRows points = probePoints(c.inputs);
        const std::vector<Extended> estimates = t.estimates(points, c.choice.output);
        for (std::size_t n = 0; n < points.size(); ++n) {
            // A minimised output is exported negated, hence the sign flip. EXPECT_EQ demands
            // bitwise equality, not closeness.
            const Extended expected = c.choice.minimise ? -estimates[n] : estimates[n];
            EXPECT_EQ(zolvaValue(p.function, points[n]), expected)
                << c.inputs << "-" << c.hidden << "-" << c.outputs << " point " << n;
        }
    }
}

TEST(TreloProblemExport, FileHoldsBoundsNamesSettingsAndSource)
{
    TrainedWindow t(2, 3, 2, true, "0");
    const zolva::ProblemText p = t.exported({2, true});
    EXPECT_EQ(p.upper[0], exactFixedText(t.engine.MaxX[1]));
    EXPECT_EQ(p.lower[1], exactFixedText(t.engine.MinX[2]));
    EXPECT_EQ(textToExtended(p.lower[0]), t.engine.MinX[1]);
    // With two inputs the third unknown gets no bound at all.
    EXPECT_EQ(p.upper[2], "");
    EXPECT_EQ(p.names[0], "input1");
    EXPECT_EQ(p.names[1], "input2");
    EXPECT_EQ(p.constraints[0].used, false);
    EXPECT_EQ(p.settings.robust, true);
    EXPECT_EQ(p.settings.refine, true);
    EXPECT_EQ(p.source, (zolva::NetworkSource{"output2", true, "samples typed in Trelo"}));
    // An output can be named by its name or by its 1-based number. A number past the output count
    // gives nullopt.
    EXPECT_EQ(t.handlers.outputNamed("output2"), 2);
    EXPECT_EQ(t.handlers.outputNamed("1"), 1);
    EXPECT_EQ(t.handlers.outputNamed("3"), std::nullopt);
}

TEST(TreloProblemExport, RefusesWhatZolvaCannotTake)
{
    TreloWindow untrained;
    EXPECT_FALSE(untrained.handlers.problemExportable());
    EXPECT_EQ(untrained.handlers.problemFile({}).error,
              "Export as Zolva Problem: no trained network; click Train or Open Network first");

    TrainedWindow six(6, 2, 1, true, "0");
    // Six inputs exceed Zolva's five unknowns, so export is refused before any formula is built.
    EXPECT_FALSE(six.handlers.problemExportable());
    EXPECT_EQ(six.handlers.problemFile({}).error,
              "Export as Zolva Problem: the network has 6 inputs; a Zolva problem has at most 5 "
              "unknowns (X, Y, Z, U, V)");

    // A single input passes the unknown check, but 400 hidden nodes make the formula longer than
    // the function field allows.
    TrainedWindow wide(1, 400, 1, true, "0");
    EXPECT_TRUE(wide.handlers.problemExportable());
    const std::string tooLong = wide.handlers.problemFile({}).error;
    EXPECT_NE(tooLong.find("Zolva's function field holds at most 32,767"), std::string::npos)
        << tooLong;

    TrainedWindow small(2, 3, 1, true, "0");
    // The limits are passed in explicitly. A 2-3-1 network nests deeper than 5 levels, and a depth
    // limit of 1000 lets the same export through.
    EXPECT_EQ(small.handlers.problemFile({}, {.length = 32767, .depth = 5}).error,
              "Export as Zolva Problem: the formula of this network nests its operations more "
              "than 5 levels deep, deeper than Zolva evaluates at full speed (fewer hidden nodes "
              "make it shallower)");
    EXPECT_EQ(small.handlers.problemFile({}, {.length = 32767, .depth = 1000}).error, "");
}

}  // namespace

}  // namespace trelo
