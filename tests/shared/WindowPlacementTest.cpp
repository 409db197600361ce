// Further windows open beside the main window; fixed-layout windows keep their size.
#include "shared/QtElements/WindowPlacement.h"
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include "tests/support/QtTestApplication.h"

namespace {

TEST(WindowPlacement, BesideTheMainWindowWhereItFitsAndNeverOverItsMenuBar)
{
    const QRect screen(0, 0, 1280, 1024);
    struct Case {
        const char* what;
        QRect main;
        QSize outer;
        QPoint expected;
    };
    // Right of it puts x at 0+569. Left of it puts x at 700-564 = 136. Below puts y at 0+448.
    // Above puts y at 600-500 = 100, so the window's bottom meets the main window's top.
    const Case cases[] = {
        {"right of it", QRect(0, 0, 569, 431), QSize(564, 293), QPoint(569, 0)},
        {"left of it", QRect(700, 100, 569, 431), QSize(564, 293), QPoint(136, 100)},
        {"below it", QRect(300, 0, 674, 448), QSize(600, 400), QPoint(300, 448)},
        {"above it", QRect(300, 600, 674, 424), QSize(600, 500), QPoint(300, 100)},
        // Fits nowhere whole: on the screen, clear of the menu bar, covering the least.
        {"pushed on screen", QRect(120, 111, 674, 448), QSize(560, 560), QPoint(120, 464)},
        // Taller than the screen below the menu bar: below the menu bar all the same.
        {"under the menu bar", QRect(100, 0, 1080, 500), QSize(560, 1024), QPoint(720, 40)},
    };
    for (const Case& c : cases) {
        // The top 40 rows across the main window's width form the band to keep clear.
        const QRect keepClear(c.main.topLeft(), QSize(c.main.width(), 40));
        // In "pushed on screen" no side fits whole, so x stays 120 and y is 1024-560 = 464, with
        // the bottom on the screen's. In "under the menu bar" x is 1280-560 = 720 and y 40, just
        // under the band.
        const QPoint at = besidePosition(c.main, keepClear, c.outer, screen);
        EXPECT_EQ(at, c.expected) << c.what;
        // Only the band is checked here: the last case's 1024-tall window at y 40 reaches past the
        // screen's bottom.
        EXPECT_FALSE(QRect(at, c.outer).intersects(keepClear)) << c.what;
    }
}

TEST(WindowPlacement, APreferredSideComesFirstWhereItFits)
{
    const QRect screen(0, 0, 1280, 1024);
    const QRect main(0, 0, 569, 431);
    const QRect keepClear(main.topLeft(), QSize(main.width(), 40));
    struct Case {
        QSize outer;
        Qt::Edge first;
        QPoint expected;
    };
    // For 940 by 260 the preferred bottom wins, since 431+260 fits while 569+940 does not fit on
    // the right. For 600 by 700, 431+700 = 1131 leaves no room below, so the right is used.
    const Case cases[] = {
        {QSize(940, 260), Qt::BottomEdge, QPoint(0, 431)},
        {QSize(600, 700), Qt::BottomEdge, QPoint(569, 0)},  // no room below: the usual order
        {QSize(560, 380), Qt::RightEdge, QPoint(569, 0)},
        {QSize(560, 380), Qt::LeftEdge, QPoint(569, 0)},  // no room on the left
    };
    for (const Case& c : cases)
        EXPECT_EQ(besidePosition(main, keepClear, c.outer, screen, c.first), c.expected)
            << c.outer.width() << "x" << c.outer.height() << " first " << c.first;
}

TEST(WindowPlacement, ClearOfTheProgramsOtherWindowsAndShrunkToFitWhereItMay)
{
    const QRect screen(0, 0, 1280, 1024);
    const QRect main(120, 111, 674, 448);
    const QRect keepClear(main.topLeft(), QSize(main.width(), 40));
    const QRect rightOfMain(794, 111, 440, 320);  // a chart already open on the right
    struct Case {
        const char* what;
        QSize outer, minimum;
        std::vector<QRect> taken;
        QRect expected;
    };
    // Left of main gives x 120-100 = 20, and below gives y 111+448 = 559. With both taken, the
    // window lands 30 right of and 30 below the chart's corner. Help shrinks to 1280-794 = 486
    // wide and keeps its 560 height, since 111+560 fits. The fixed window cannot shrink and is
    // pushed up to 464.
    const Case cases[] = {
        {"free: on the right", QSize(440, 320), QSize(440, 320), {}, QRect(794, 111, 440, 320)},
        {"the right taken: on the left",
         QSize(100, 320),
         QSize(100, 320),
         {rightOfMain},
         QRect(20, 111, 100, 320)},
        {"the right taken, no other side: below it",
         QSize(440, 320),
         QSize(440, 320),
         {rightOfMain},
         QRect(120, 559, 440, 320)},
        {"every side taken: not over the other's title",
         QSize(440, 320),
         QSize(440, 320),
         {rightOfMain, QRect(120, 559, 440, 320)},
         QRect(824, 141, 440, 320)},
        // Help, 560 x 560, fits whole nowhere: shrunk into the room on the right, not over the
        // main window's buttons nor off the screen.
        {"help shrunk beside it", QSize(560, 560), QSize(240, 160), {}, QRect(794, 111, 486, 560)},
        {"a fixed window pushed on screen",
         QSize(560, 560),
         QSize(560, 560),
         {},
         QRect(120, 464, 560, 560)},
    };
    for (const Case& c : cases) {
        // A rectangle comes back because the size may change: help asks for 560 wide and gets 486,
        // above its 240 minimum.
        const QRect placed = besideGeometry(main, keepClear, c.outer, c.minimum, screen, c.taken);
        EXPECT_EQ(placed, c.expected) << c.what;
        EXPECT_TRUE(screen.contains(placed)) << c.what;
        EXPECT_FALSE(placed.intersects(keepClear)) << c.what;
    }
}

TEST(WindowPlacement, EscapeClosesAFurtherWindow)
{
    ensureQApplication();
    QWidget help;
    // Escape is sent only after the window is exposed and activated, so the key reaches a live
    // window.
    closeOnEscape(help);
    help.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    help.activateWindow();
    QTest::keyClick(&help, Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
}

TEST(WindowPlacement, PlacesAWindowBesideTheMainWindowOnItsScreen)
{
    ensureQApplication();
    QMainWindow main;
    main.menuBar()->addMenu(QStringLiteral("&File"));
    main.setGeometry(0, 0, 300, 200);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    QWidget help;
    help.resize(250, 150);
    // The position is set before showing. The check compares frame geometries, so window
    // decorations count on both sides.
    placeBeside(help, main);
    help.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    EXPECT_EQ(help.frameGeometry().topLeft(),
              QPoint(main.frameGeometry().right() + 1, main.frameGeometry().top()));
    EXPECT_TRUE(main.screen()->availableGeometry().contains(help.frameGeometry()));
}

TEST(WindowPlacement, AFixedWindowCannotBeMaximisedOrResized)
{
    ensureQApplication();
    QWidget window;
    // The maximise button must go while minimise and close stay, and the size must hold against
    // both showMaximized and resize.
    fixWindowSize(window, QSize(569, 400));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
    window.showMaximized();
    // Pending events are processed so any state change from showMaximized lands before isMaximized
    // is read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isMaximized());
    EXPECT_EQ(window.size(), QSize(569, 400));
    window.resize(800, 600);
    EXPECT_EQ(window.size(), QSize(569, 400));
}

}  // namespace
