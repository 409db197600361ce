#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScatterSeries>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "shared/Logic/MemoryElements.h"
#include "shared/QtElements/ScriptedFileChooser.h"
#include "tests/support/TempFolder.h"
#include "trelo/windows/TreloWindows.h"

namespace trelo {

namespace {

class ConnectionsWindow : public testing::Test {
protected:
    void draw(const char* inputs, const char* hidden, const char* outputs, bool bias)
    {
        DisplayElements& e = windows.Display.elements();
        e.EditNofIpNd.setText(inputs);
        e.EditNofHdNd.setText(hidden);
        e.EditNofOpNd.setText(outputs);
        e.CheckBox2.setChecked(bias);
        windows.Display.BtCnnctDrawClick();
        picture = windows.Draw.grab().toImage();
    }
    bool dark(int x, int y) const { return qGray(picture.pixel(x, y)) < 128; }

    ScriptedDialogs dialogs;
    ScriptedFileChooser files;
    TreloWindows windows{{&dialogs, &files, &files}};
    QImage picture;
};

TEST_F(ConnectionsWindow, DrawsCirclesAndLinesWhereTheGeometryPutsThem)
{
    draw("2", "3", "1", true);  // 3 input, 4 hidden, 1 output circles
    ASSERT_TRUE(windows.Draw.isVisible());
    EXPECT_EQ(windows.Draw.windowTitle(), "Connections");
    EXPECT_EQ(windows.Draw.size(), QSize(600, 350));
    ASSERT_EQ(picture.size(), QSize(600, 350));

    // hidden circles at y = 50, 100, 150, 200: outline on the left and right edge, light inside
    for (int top : {50, 100, 150, 200}) {
        EXPECT_TRUE(dark(300, top + 15)) << top;
        EXPECT_TRUE(dark(329, top + 15)) << top;
        EXPECT_TRUE(dark(315, top)) << top;
        EXPECT_FALSE(dark(315, top + 8)) << top;
    }
    // input circles at 75, 125, 175; the output circle at 125; nothing above or below them
    for (int top : {75, 125, 175})
        EXPECT_TRUE(dark(150, top + 15)) << top;
    EXPECT_TRUE(dark(479, 140));
    EXPECT_FALSE(dark(165, 60));
    EXPECT_FALSE(dark(165, 215));
    EXPECT_FALSE(dark(465, 110));

    // a line from the right edge of input 1 (180, 90) to the left edge of hidden 4 (300, 215)
    EXPECT_TRUE(dark(240, 152) || dark(240, 153));
    // a line from hidden 1 (330, 65) to the output (450, 140), at its middle
    EXPECT_TRUE(dark(390, 102) || dark(390, 103));
    // the labels sit above the circles
    bool labelInk = false;
    for (int x = 150; x < 220; ++x)
        for (int y = 10; y < 24; ++y)
            labelInk = labelInk || dark(x, y);
    EXPECT_TRUE(labelInk);
}

TEST_F(ConnectionsWindow, RedrawsAnewForNewCounts)
{
    draw("10", "2", "1", false);
    EXPECT_EQ(windows.Draw.size(), QSize(600, 650));
    // the tallest column, the inputs, starts at y = 50 below the labels
    EXPECT_TRUE(dark(165, 50));
    EXPECT_TRUE(dark(150, 65));
    EXPECT_TRUE(dark(150, 515));  // the tenth input circle, at y = 500..530
    EXPECT_TRUE(dark(300, 265));  // hidden circles at 250 and 300

    draw("2", "3", "1", false);
    EXPECT_EQ(windows.Draw.size(), QSize(600, 300));
    EXPECT_FALSE(dark(150, 15));  // the old picture is gone
    EXPECT_TRUE(dark(150, 90));  // inputs at 75 and 125
    EXPECT_TRUE(dark(479, 115));  // the output at 100
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ConnectionsWindow, OpensNoWindowForCountsItCannotDraw)
{
    draw("2", "three", "1", false);
    EXPECT_FALSE(windows.Draw.isVisible());
    draw("2", "3", "-1", true);  // a layer of fewer than no nodes
    EXPECT_FALSE(windows.Draw.isVisible());
    EXPECT_EQ(dialogs.messages,
              (std::vector<std::string>{
                  "Number of Nodes on Hidden Layer: 'three' is not a valid integer value",
                  "Number of Nodes on Output Layer -1 is out of range 0..2147483646"}));
    // Train says the same
    windows.Display.elements().EditMaxIter.setText("10");
    windows.Display.BtDatTraiClick();
    EXPECT_EQ(dialogs.messages.back(),
              "Number of Nodes on Output Layer -1 is out of range 0..2147483646");
}

TEST_F(ConnectionsWindow, KeepsThePictureWhenTheNewCountsAreRefused)
{
    draw("2", "3", "1", false);
    const QImage drawn = picture;
    draw("2", "-5", "1", false);
    EXPECT_TRUE(windows.Draw.isVisible());
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{
                  "Number of Nodes on Hidden Layer -5 is out of range 0..2147483646"});
    EXPECT_EQ(picture, drawn);
}

// 29-29-29 with bias nodes is 1650 pixels tall: wherever the window's top is, it ends on the
// screen, and scrolled to the end it shows the last nodes.
TEST_F(ConnectionsWindow, LargestNetworkScrollsInsideTheScreen)
{
    const QRect screen = windows.Draw.screen()->availableGeometry();
    ASSERT_LT(screen.height(), 1650);
    for (const int top : {-1, screen.top() + screen.height() / 3, screen.bottom() - 60}) {
        if (top >= 0)
            windows.Draw.move(windows.Draw.pos().x(), top);
        draw("29", "29", "29", true);
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(windows.Draw.picture().size(), QSize(600, 1650));
        QScrollArea& scroll = windows.Draw.scrollArea();
        EXPECT_EQ(scroll.widget()->size(), QSize(600, 1650));
        const QRect window = windows.Draw.frameGeometry();  // with the title bar and borders
        EXPECT_GE(window.top(), screen.top()) << top;
        EXPECT_LE(window.bottom(), screen.bottom()) << top;
        EXPECT_GE(window.height(), std::min(150, screen.height())) << top;
        EXPECT_LE(window.width(), screen.width());
        EXPECT_GT(scroll.verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(scroll.horizontalScrollBar()->maximum(), 0);  // the whole width shows

        // scrolled to the end: the last hidden circle, which starts at y = 1500
        scroll.verticalScrollBar()->setValue(scroll.verticalScrollBar()->maximum());
        const QImage shown = windows.Draw.grab().toImage();
        const int offset = scroll.verticalScrollBar()->value();
        ASSERT_LT(1500 + 15 - offset, shown.height()) << top;
        EXPECT_LT(qGray(shown.pixel(300, 1500 + 15 - offset)), 128) << top;
    }

    windows.Draw.move(windows.Draw.pos().x(), screen.top());
    draw("2", "3", "1", false);  // a small network gets a window of its own size again
    EXPECT_EQ(windows.Draw.size(), QSize(600, 300));
}

// The connections are drawn antialiased: where a large network's lines crowd they shade, and
// fewer than half of the pixels between two layers are dark.
TEST_F(ConnectionsWindow, ALargeNetworkShadesInsteadOfTurningBlack)
{
    draw("29", "29", "29", true);
    const QImage& drawn = windows.Draw.picture();
    const int background = qGray(windows.Draw.palette().color(QPalette::Window).rgb());
    int dark = 0, shaded = 0, all = 0;
    for (int y = 50; y < 1550; ++y)
        for (int x = 185; x < 295; ++x) {
            const int gray = qGray(drawn.pixel(x, y));
            ++all;
            dark += gray < 64;
            shaded += gray >= 64 && gray < background - 8;
        }
    EXPECT_LT(dark * 2, all);
    EXPECT_GT(shaded * 4, all);
}

// An open Connections window and the fitting graph follow the network: after a load, a Train and
// All Clear the diagram shows the new counts and the chart drops the results it plotted. A closed
// window stays closed.
TEST_F(ConnectionsWindow, OpenWindowsFollowLoadsTrainingAndAllClear)
{
    TempFolder folder;
    const std::string file =
        folder.write("net.txt", "Inputs,2\nHidden,4\nOutputs,3\nThreshold,0\nBias,false\n"
                                "Tolerance,0\nMaxIteration,20\nSamples\n0,0,0,0,0\n1,1,1,1,1\n"
                                "Estimate\n0.5,0.5\n");
    dialogs.answer = [](const std::string& question) {
        return question.rfind("Replace ", 0) == 0 || question == "Clear all fields?";
    };
    TDisplay& display = windows.Display;
    TGraph& graph = windows.Graph;
    display.BtGraphClick();
    const auto plotted = [&] {
        graph.Series2().append(0.5, 0.5);
        return graph.Series2().count() == 1;
    };
    const auto shown = [&] { return windows.Draw.picture().height(); };

    draw("29", "29", "29", true);
    ASSERT_TRUE(plotted());
    files.answers.push_back(file);
    display.OpenFlClick();
    EXPECT_EQ(shown(), 50 * (4 + 3));  // 2-4-3
    EXPECT_EQ(graph.Series2().count(), 0);

    ASSERT_TRUE(plotted());
    display.elements().EditNofHdNd.setText("6");
    display.BtDatTraiClick();
    EXPECT_EQ(display.elements().EditLbIter.text(), "20");
    EXPECT_EQ(shown(), 50 * (6 + 3));
    EXPECT_EQ(graph.Series2().count(), 0);

    ASSERT_TRUE(plotted());
    display.BtCndRsetClick();
    EXPECT_EQ(shown(), 150);  // no nodes
    const QImage cleared = windows.Draw.picture();
    for (int y = 40; y < 150; ++y)
        EXPECT_GT(qGray(cleared.pixel(165, y)), 128) << y;
    EXPECT_EQ(graph.Series2().count(), 0);
    EXPECT_TRUE(dialogs.messages.empty());

    windows.Draw.close();
    files.answers.push_back(file);
    display.OpenFlClick();
    EXPECT_FALSE(windows.Draw.isVisible());
}

// On a screen whose free area is 1000 pixels tall, the window of a 1750-pixel picture fills it
// from its top, title bar and borders included, wherever it was placed; a short window that
// would pass the bottom moves up just enough.
TEST(ConnectionsFrame, TheTitleBarStaysInTheFreeArea)
{
    const QMargins margins(3, 28, 3, 3);
    const int scrollBar = 15;
    for (const QRect& available : {QRect(0, 0, 1280, 1000), QRect(0, 24, 1280, 1000)})
        for (const int top : {available.top(), 300, 990}) {
            const QRect frame = fittedFrame(QSize(600, 1750), scrollBar, available,
                                            QRect(100, top, 606, 400), margins);
            EXPECT_EQ(frame.top(), available.top()) << top;
            EXPECT_EQ(frame.bottom(), available.bottom()) << top;
            EXPECT_EQ(frame.left(), 100);
            EXPECT_EQ(frame.width(), 600 + scrollBar + 6);
        }
    const QRect low = fittedFrame(QSize(600, 300), scrollBar, QRect(0, 0, 1280, 1000),
                                  QRect(100, 900, 606, 331), margins);
    EXPECT_EQ(low, QRect(100, 1000 - 331, 606, 331));
}

}  // namespace

}  // namespace trelo
