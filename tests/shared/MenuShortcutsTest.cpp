// The keys of a main window's menu: its shortcuts win over the fields' editing keys in that window
// only, Alt+letter never types, mnemonics and F10 open the menu.
#include "shared/QtElements/MenuShortcuts.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "tests/support/QtTestApplication.h"

namespace {

// A main window whose File menu holds "All Clear" on Ctrl+C, a field in it, and a second window
// of the program (a formula window) with a field of its own.
class MenuShortcutsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureQApplication(); }
    void SetUp() override
    {
        main.setCentralWidget(field);
        file = main.menuBar()->addMenu(QStringLiteral("&File"));
        clear = file->addAction(QStringLiteral("&All Clear"));
        clear->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
        QObject::connect(clear, &QAction::triggered, [this] { ++clears; });
        other.setWindowTitle(QStringLiteral("Formulas"));
        main.show();
        other.show();
    }
    void TearDown() override
    {
        for (QWidget* popup = QApplication::activePopupWidget(); popup;
             popup = QApplication::activePopupWidget())
            popup->close();
    }

    void activate(QWidget& window, QLineEdit& edit)
    {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        edit.setFocus();
    }

    QMainWindow main;
    QLineEdit* field = new QLineEdit(QStringLiteral("x*y"));  // owned by `main`
    QMenu* file = nullptr;
    QAction* clear = nullptr;
    int clears = 0;
    QLineEdit other{QStringLiteral("-(x-1)^2")};
};

TEST_F(MenuShortcutsTest, MenuKeysWinInTheMainWindowOnlyAndCopyAndCutElsewhere)
{
    MenuShortcuts keys(main, {clear});
    activate(main, *field);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clears, 1);

    QApplication::clipboard()->clear();
    activate(other, other);
    other.selectAll();
    QTest::keyClick(&other, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("-(x-1)^2"));
    QTest::keyClick(&other, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(other.text(), QString());
    EXPECT_EQ(clears, 1);
}

TEST_F(MenuShortcutsTest, AltLetterNeverTypesAndAMnemonicOpensItsMenu)
{
    MenuShortcuts keys(main, {clear});
    for (QLineEdit* edit : {field, &other}) {
        activate(*edit->window(), *edit);
        edit->end(false);
        const QString before = edit->text();
        QTest::keyClick(edit, Qt::Key_Q, Qt::AltModifier);
        QTest::keyClick(edit, Qt::Key_7, Qt::AltModifier | Qt::ShiftModifier);
        EXPECT_EQ(edit->text(), before) << edit->window()->windowTitle().toStdString();
        QTest::keyClick(edit, Qt::Key_Q);
        EXPECT_EQ(edit->text(), before + QStringLiteral("q"));  // plain typing still works
    }

    activate(main, *field);
    QTest::keyClick(field, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(file->isVisible());
    EXPECT_EQ(field->text(), QStringLiteral("x*yq"));
}

TEST_F(MenuShortcutsTest, F10OpensTheFirstMenu)
{
    MenuShortcuts keys(main, {clear});
    activate(main, *field);
    QTest::keyClick(field, Qt::Key_F10);
    EXPECT_TRUE(file->isVisible());
}

}  // namespace
