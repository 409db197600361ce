// trelo-batch --profile, --map and --best-setting: the response as CSV and the best setting as
// lines after the run's own, which stay as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/CommaText.h"
#include "platform/NumberText.h"
#include "platform/TextLines.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace trelo {

namespace {

// Same helper as in the other batch tests: the program path, one space, then the arguments as
// given.
ProgramRun runBatch(const std::string& arguments)
{
    return runProgram(std::string(TRELO_BATCH) + " " + arguments);
}

const std::string Examples = EXAMPLES_DIR;
// Shared options: a fixed seed, momentum 0.5, columns 1 and 2 of Yield.csv as inputs and column 3
// as the output, with a quarter of the rows held out; the trailing space lets further options or
// the condition file follow directly.
const std::string YieldRun = "--seed 5 --momentum 0.5 --csv " + Examples +
                             "/Yield.csv --inputs 1-2 --outputs 3 --holdout 0.25 ";
const std::string Conditions = Examples + "/Treloinput.txt";

// The response options add files and extra trailing lines, but leave standard error and the run's
// own output unchanged.
TEST(TreloBatchResponse, WritesProfilesMapAndBestSetting)
{
    TempFolder folder;
    const std::string profile = folder.file("profile.csv");
    const std::string map = folder.file("map.csv");
    const ProgramRun plain = runBatch(YieldRun + Conditions);
    // --grid 6 gives the number of points for each swept input, --at 160,40 sets the value used
    // for an input while it is not being swept, and --map 2,1 puts input 2, time, across.
    const ProgramRun run = runBatch(YieldRun + "--profile " + profile + " --map 2,1 --map-file " +
                                    map + " --grid 6 --at 160,40 --best-setting " + Conditions);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, plain.err);
    // The run's lines first, unchanged; then the best setting's.
    ASSERT_EQ(run.out.substr(0, plain.out.size()), plain.out);
    const std::vector<std::string> best = splitLines(run.out.substr(plain.out.size()));
    // Four lines: the estimate, one line for each of the two inputs, and the nearest measured row.
    ASSERT_EQ(best.size(), 4u) << run.out;
    EXPECT_EQ(best[0].rfind("Best setting: yield estimate = ", 0), 0u) << best[0];
    EXPECT_EQ(best[1].rfind("temperature = ", 0), 0u) << best[1];
    EXPECT_EQ(best[2].rfind("time = ", 0), 0u) << best[2];
    EXPECT_EQ(best[3].rfind("Nearest measured row: training row ", 0), 0u) << best[3];

    const std::vector<std::string> p = readTextFileLines(profile);
    // One header line, then 6 grid points for each of the 2 inputs: 1 + 2 * 6 = 13 lines.
    ASSERT_EQ(p.size(), 1u + 2 * 6);
    EXPECT_EQ(p[0], "input,temperature,time,\"yield estimate\",distance");
    // Temperature swept from its least to its greatest value with time held at 40, then time.
    const std::vector<std::string> first = splitCommaText(p[1]);
    const std::vector<std::string> last = splitCommaText(p[6]);
    EXPECT_EQ(first[0], "temperature");
    EXPECT_EQ(first[2], "40");
    // The endpoints are compared as numbers, because their text order can differ from their
    // numeric order.
    EXPECT_LT(textToExtended(first[1]), textToExtended(last[1]));
    EXPECT_EQ(splitCommaText(p[7])[0], "time");
    // In the time sweep, temperature is held at 160, the value --at gave it.
    EXPECT_EQ(splitCommaText(p[7])[1], "160");

    const std::vector<std::string> m = readTextFileLines(map);
    // One header line plus every pair of grid points: 1 + 6 * 6 = 37 lines.
    ASSERT_EQ(m.size(), 1u + 6 * 6);
    EXPECT_EQ(m[0], "time,temperature,\"yield estimate\",distance");
    // The first input named goes across: it changes fastest.
    EXPECT_NE(splitCommaText(m[1])[0], splitCommaText(m[2])[0]);
    EXPECT_EQ(splitCommaText(m[1])[1], splitCommaText(m[2])[1]);
    // Every line holds both inputs, the estimate and the distance.
    for (std::size_t k = 1; k < m.size(); ++k)
        EXPECT_EQ(splitCommaText(m[k]).size(), 4u) << m[k];
}

// Bad values and pairings are refused before any output: status 1 for a value the run rejects, and
// status 2 with the "trelo-batch: " prefix for options that are missing their partner.
TEST(TreloBatchResponse, RefusesWhatItCannotDraw)
{
    struct Case {
        const char* options;
        const char* message;
        int status;
    };
    TempFolder folder;
    // The markers " M " and " P " in the case options are replaced below by real output paths
    // inside the temporary folder.
    const std::string out = " --map-file " + folder.file("m.csv") + " ";
    const Case cases[] = {
        {"--at 1,2,3 --profile P ",
         "--at 1,2,3: give 2 numbers, one per input, separated by commas", 1},
        {"--map 1,1 M ", "--map 1,1: give two different input numbers from 1 to 2, such as 1,2", 1},
        {"--map 1,3 M ", "--map 1,3: give two different input numbers from 1 to 2, such as 1,2", 1},
        {"--grid 1 --profile P ", "--grid 1: a whole number from 2 to 1001", 1},
        {"--output 4 --best-setting ", "--output 4: no such output; the outputs are yield", 1},
        {"--region 0 --best-setting ", "--region 0: a distance above 0", 1},
        {"--map 1,2 ", "trelo-batch: --map I,J and --map-file FILE go together", 2},
        {"--region 0.2 ", "trelo-batch: --region goes with --best-setting", 2},
    };
    for (const Case& c : cases) {
        std::string options = c.options;
        // Replaces the three characters of the marker, spaces included, so each replacement puts
        // its own spaces back.
        if (const auto m = options.find(" M "); m != std::string::npos)
            options.replace(m, 3, out);
        if (const auto p = options.find(" P "); p != std::string::npos)
            options.replace(p, 3, " " + folder.file("p.csv") + " ");
        const ProgramRun run = runBatch(std::string(YieldRun).append(options).append(Conditions));
        EXPECT_EQ(run.status, c.status) << options;
        // Only the first line of standard error is compared, because usage errors print the usage
        // text after it.
        EXPECT_EQ(splitLines(run.err).at(0), c.message) << options;
        EXPECT_EQ(run.out, "") << options;
    }
}

}  // namespace

}  // namespace trelo
