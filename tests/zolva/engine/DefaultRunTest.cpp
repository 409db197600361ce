// Runs with the default options stay bit-identical: the exact best values and points that every
// run shows, the generator's final state, and the texts of a whole Solve, for sample problems,
// every constraint method and two seeds, against a trace recorded before any option was added.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/Random.h"
#include "zolva/handlers/DisplayHandlers.h"
#include "zolva/handlers/MemoryDisplay.h"
#include "zolva/handlers/WindowProblem.h"

namespace zolva {

namespace {

// The ten bytes of an 80-bit value in hex: equal texts mean equal bits.
std::string bits(Extended value)
{
    unsigned char bytes[10];
    std::memcpy(bytes, &value, sizeof bytes);
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (int b = 9; b >= 0; --b)
        text += {digits[bytes[b] >> 4], digits[bytes[b] & 15]};
    return text;
}

// What a run shows: every DisplaySols call with exact values, then the generator's state; then
// the fields and messages of the window's own Solve of the same problem with the same seed.
std::string trace(const std::string& file, int method, std::uint32_t seed)
{
    std::ostringstream out;
    MemoryDisplay display;
    display.dialogs.onMessage = [&out](const std::string& text) {
        out << "message " << text << '\n';
    };
    Random random;
    random.setSeedSource([seed] { return seed; });
    DisplayHandlers handlers(display.elements(), random, display.typedWork());
    handlers.runWithoutMethod(true);  // the recorded runs ignore constraints without a method
    handlers.OpenFilesRt(file);
    display.elements().RGCnstMthd.setItemIndex(method);

    TEngine engine(random);
    const RunCallbacks callbacks{
        [](int, const std::string&) {},
        [](const RunProgress&) {},
        [] { return false; },
        [&out](const RunResult& shown) {
            out << "shown " << bits(shown.value);
            for (int i = 0; i < shown.count; ++i)
                out << ' ' << bits(shown.point[i]);
            out << '\n';
        },
    };
    const RunReport report =
        engine.ExecutionGA(*readWindowProblem(display.elements(), FieldPlaces{}), callbacks);
    for (const std::string& message : report.messages)
        out << "message " << message << '\n';
    out << "seed " << random.seed() << '\n';

    handlers.BtSolvClick();
    out << "Value=" << display.elements().EditBestVal.text();
    for (const Field* field : display.elements().EditSolutn)
        out << ' ' << field->text();
    out << "\nseed " << random.seed() << '\n';
    return out.str();
}

TEST(DefaultRun, IsBitIdenticalToTheRecordedRuns)
{
    const char* const problems[] = {
        "ZolvaInput.txt",          "ZolvaConstrained.txt",        "ZolvaFiveUnknowns.txt",
        "ZolvaFormulaBounds.txt",  "literature/G08.txt",          "literature/HS35.txt",
        "literature/Townsend.txt", "literature/RosenSuzuki2.txt", "literature/Simionescu.txt",
    };
    std::ostringstream actual;
    for (const char* problem : problems)
        for (const int method : {0, 1, -1})
            for (const std::uint32_t seed : {1u, 7u}) {
                actual << "== " << problem << " method " << method << " seed " << seed << '\n';
                actual << trace(std::string(EXAMPLES_DIR) + "/" + problem, method, seed);
            }

    std::ifstream goldenFile(DEFAULT_RUNS_GOLDEN);
    ASSERT_TRUE(goldenFile) << DEFAULT_RUNS_GOLDEN;
    const std::string golden{std::istreambuf_iterator<char>(goldenFile), {}};
    if (actual.str() != golden) {
        const std::string path = ::testing::TempDir() + "DefaultRuns.actual.txt";
        std::ofstream(path) << actual.str();
        FAIL() << "default runs differ from " << DEFAULT_RUNS_GOLDEN
               << "; this build's runs are in " << path;
    }
}

}  // namespace

}  // namespace zolva
