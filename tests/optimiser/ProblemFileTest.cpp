#include <gtest/gtest.h>

#include <filesystem>

#include "tests/optimiser/SolveFixture.h"
#include "tests/support/TempFolder.h"

namespace zolva {

namespace {

// A problem file in a fresh temporary folder, removed afterwards.
class ProblemFile : public ::testing::Test {
protected:
    std::string write(const std::string& text, const std::string& name = "problem.txt")
    {
        return folder.write(name, text);
    }

    TempFolder folder;
    SolveFixture f;
};

constexpr const char* Conditions = "P,100\nG,30\nI,200\nC,0.9\nM,0.1\n";

TEST_F(ProblemFile, FillsTheFieldsLineByLine)
{
    struct Case {
        std::string text;
        std::string function, maxY, minV;
        bool use1, use2;
        std::string cnst1, rhv1, cnst2, rhv2;
    };
    const Case cases[] = {
        // Constraint 1 off, constraint 2 on; the bounds follow the unknowns list (Y, then V).
        {std::string("F,\"y*v\"\n") + Conditions + "Y,5,-5\nV,3,1\nC1,no\nC2,Yes\nK2,\"y - v\",2\n",
         "y*v", "5", "1", false, true, "", "", "y - v", "2"},
        // "YES" switches a constraint on; extra lines are ignored.
        {std::string("F,y+v\n") + Conditions + "Y,1,0\nV,2,0\nC1,YES\nK1,y,3\nC2,y.\nextra\n",
         "y+v", "1", "0", true, false, "y", "3", "", ""},
        // Unquoted, the blanks end the function at its first field; a leading comma is an
        // empty label.
        {std::string("F,y + v\n") + Conditions + ",7,6\nC1,no\nC2,no\n", "y", "7", "", false, false,
         "", "", "", ""},
    };
    for (const Case& k : cases) {
        f.display.EditCnst1Eqn.setText("old");
        f.display.EditMaxVal[0].setText("old");
        f.handlers.OpenFilesRt(write(k.text));
        EXPECT_TRUE(f.display.dialogs.messages.empty()) << k.text;
        const MemoryDisplay& d = f.display;
        EXPECT_EQ(d.EditFunctEqn.text(), k.function);
        EXPECT_EQ(d.EditNofPop.text(), "100");
        EXPECT_EQ(d.EditPrbMut.text(), "0.1");
        EXPECT_EQ(d.EditMaxVal[0].text(), "");  // X is not used: its bounds are emptied
        EXPECT_EQ(d.EditMaxVal[1].text(), k.maxY);
        EXPECT_EQ(d.EditMinVal[4].text(), k.minV);
        EXPECT_EQ(d.CBCnstrnt1.checked(), k.use1);
        EXPECT_EQ(d.CBCnstrnt2.checked(), k.use2);
        EXPECT_EQ(d.EditCnst1Eqn.text(), k.cnst1);
        EXPECT_EQ(d.EditCnst1RHV.text(), k.rhv1);
        EXPECT_EQ(d.EditCnst2Eqn.text(), k.cnst2);
        EXPECT_EQ(d.EditCnst2RHV.text(), k.rhv2);
    }
}

TEST_F(ProblemFile, StopsAtAMissingFieldOrLine)
{
    // Line 7 holds a value without a label: its bound has no third field.
    f.handlers.OpenFilesRt(write(std::string("F,x\n") + Conditions + "10,0\nC1,no\nC2,no\n"));
    ASSERT_EQ(f.display.dialogs.messages.size(), 1u);
    EXPECT_NE(f.display.dialogs.messages[0].find("List index out of bounds"), std::string::npos);
    EXPECT_EQ(f.display.EditMaxVal[0].text(), "0");  // written before the failure
    EXPECT_EQ(f.display.EditMinVal[0].text(), "");

    f.display.dialogs.messages.clear();
    f.handlers.OpenFilesRt(write("F,x\nP,100\n"));
    EXPECT_EQ(f.display.dialogs.messages.size(), 1u);
}

TEST_F(ProblemFile, LoadSampleAndOpenFile)
{
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    f.handlers.LoadFlClick();
    EXPECT_EQ(f.display.dialogs.messages,
              std::vector<std::string>{"ZolvaInput.txt was not found in the current directory."});

    f.display.dialogs.messages.clear();
    write(std::string("F,x\n") + Conditions + "X,1,0\nC1,no\nC2,no\n", "ZolvaInput.txt");
    f.handlers.LoadFlClick();
    EXPECT_EQ(f.display.EditFunctEqn.text(), "x");

    const std::string other = write(std::string("F,y\n") + Conditions + "Y,1,0\nC1,no\nC2,no\n");
    f.handlers.OpenFlClick(std::nullopt);  // cancelled
    EXPECT_EQ(f.display.EditFunctEqn.text(), "x");
    f.handlers.OpenFlClick(folder.file("missing.txt"));
    EXPECT_EQ(f.display.EditFunctEqn.text(), "x");
    f.handlers.OpenFlClick(other);
    EXPECT_EQ(f.display.EditFunctEqn.text(), "y");
    EXPECT_TRUE(f.display.dialogs.messages.empty());
    std::filesystem::current_path(previous);
}

}  // namespace

}  // namespace zolva
