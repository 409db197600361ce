// Menu shortcuts typed inside a field reach the menu before the field's own editing keys.
#include <QTest>

#include "tests/zolva_gui/ZolvaGuiFixture.h"
#include "zolva/windows/HelpWindow.h"

namespace zolva {

// Activates the window and puts focus in the function field, so each press goes through a focused
// line edit as typed keys would.
class ZolvaShortcutsTest : public ZolvaGuiTest {
protected:
    void SetUp() override
    {
        ZolvaGuiTest::SetUp();
        display->activateWindow();
        // Window-context shortcuts fire only in the active window, so the test stops here if
        // activation never happens.
        ASSERT_TRUE(QTest::qWaitForWindowActive(display.get()));
        field("EditFunctEqn").setFocus();
    }
    void press(Qt::Key key) { QTest::keyClick(&field("EditFunctEqn"), key, Qt::ControlModifier); }
};

TEST_F(ZolvaShortcutsTest, CtrlCAndCtrlXAskBeforeClearingOrClosingInsteadOfCopyingOrCutting)
{
    field("EditFunctEqn").setText("x*y");
    field("EditFunctEqn").selectAll();

    // Before any answer is scripted the dialogs say No, so neither Clear nor Exit goes ahead.
    press(Qt::Key_C);  // answered No
    press(Qt::Key_X);  // answered No
    // Both questions are recorded in order, which shows that Ctrl+C and Ctrl+X reached the menu
    // rather than the field.
    EXPECT_EQ(dialogs.questions, (std::vector<std::string>{"Clear all fields?", "Exit Zolva?"}));
    EXPECT_EQ(text("EditFunctEqn"), "x*y");  // not cut
    EXPECT_TRUE(display->isVisible());

    // From here every question is answered Yes.
    dialogs.answer = [](const std::string&) { return true; };
    press(Qt::Key_C);
    EXPECT_EQ(text("EditFunctEqn"), "");
    press(Qt::Key_X);
    EXPECT_FALSE(display->isVisible());
}

TEST_F(ZolvaShortcutsTest, LoadShowRpnAndHelpKeysWorkFromAField)
{
    writeSample();
    press(Qt::Key_L);
    EXPECT_EQ(text("EditNofPop"), "20");
    press(Qt::Key_R);
    EXPECT_TRUE(display->Equation().isVisible());
    press(Qt::Key_R);
    EXPECT_FALSE(display->Equation().isVisible());
    press(Qt::Key_H);
    EXPECT_TRUE(display->Help().isVisible());
    // The help window shows its text, which holds the number format it explains.
    EXPECT_TRUE(display->Help().toPlainText().contains(QStringLiteral("1.5e(-3)")));
}

TEST_F(ZolvaShortcutsTest, CtrlOOpensTheDialogFromAField)
{
    const std::string chosen = folder.write("problem.txt", sampleProblem);
    // The Open dialog returns this queued path, so Ctrl+O loads that file.
    files.answers = {chosen};
    press(Qt::Key_O);
    EXPECT_EQ(text("EditFunctEqn"), "-(x-1)^2-(y-2)^2+10");
}

}  // namespace zolva
