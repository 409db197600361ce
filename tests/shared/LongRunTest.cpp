#include "shared/QtElements/LongRun.h"
#include <gtest/gtest.h>

#include <optional>

#include <QAction>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "shared/QtElements/QtDialogs.h"
#include "tests/support/QtTestApplication.h"

namespace {

// A window with a field, a button and a shortcut, as a run's window has.
class LongRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureQApplication(); }
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(&field);
        layout->addWidget(&button);
        QObject::connect(&button, &QPushButton::clicked, [this] { ++clicks; });
        cut.setShortcut(QKeySequence("Ctrl+X"));
        cut.setShortcutContext(Qt::ApplicationShortcut);
        window.addAction(&cut);
        QObject::connect(&cut, &QAction::triggered, [this] { ++cuts; });
        window.show();
    }

    void postKey(QWidget& target, Qt::Key key, const QString& text = {})
    {
        QCoreApplication::postEvent(&target,
                                    new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
        QCoreApplication::postEvent(&target,
                                    new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
    }

    void postClick(QWidget& target)
    {
        const QPointF at(target.width() / 2.0, target.height() / 2.0);
        const QPointF global = target.mapToGlobal(at);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(
                &target,
                new QMouseEvent(type, at, global, Qt::LeftButton,
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::NoModifier));
    }

    // Polls as a run does, once per step, until Escape is reported or a generous limit passes.
    bool pollUntilEscape()
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 5000)
            if (dialogs.escapePressed())
                return true;
        return false;
    }

    QWidget window;
    QLineEdit field;
    QPushButton button{"Train"};
    QAction cut;
    int clicks = 0;
    int cuts = 0;
    QtDialogs dialogs{window, "Test"};
};

TEST_F(LongRunTest, InputIsRefusedAndEscapeIsReportedDuringARun)
{
    {
        LongRun run(dialogs);
        ASSERT_TRUE(run);
        EXPECT_TRUE(LongRun::active());
        postKey(field, Qt::Key_A, "a");
        postClick(button);
        QCoreApplication::postEvent(&window, new QCloseEvent);
        QTest::keyClick(&window, Qt::Key_X, Qt::ControlModifier);
        postKey(field, Qt::Key_Escape);

        EXPECT_TRUE(pollUntilEscape());
        EXPECT_FALSE(dialogs.escapePressed());  // reported once per press
        EXPECT_EQ(field.text(), "");
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(cuts, 0);
        EXPECT_TRUE(window.isVisible());
    }
    EXPECT_FALSE(LongRun::active());

    // After the run the same input gets through again, and nothing was replayed.
    postKey(field, Qt::Key_B, "b");
    postClick(button);
    QTest::keyClick(&window, Qt::Key_X, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(field.text(), "b");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(cuts, 1);
    EXPECT_FALSE(dialogs.escapePressed());
}

TEST_F(LongRunTest, EscapeIsNotReportedOutsideTheRunOrToOtherDialogs)
{
    QtDialogs other(window, "Other");
    LongRun run(dialogs);
    postKey(field, Qt::Key_Escape);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 100)
        EXPECT_FALSE(other.escapePressed());
    EXPECT_TRUE(pollUntilEscape());
}

TEST_F(LongRunTest, ASecondRunIsRefusedAndLeavesTheFirstRunning)
{
    LongRun first(dialogs);
    ASSERT_TRUE(first);
    bool secondStarted = true;
    // A queued call runs inside the first run's event processing, as a second click would.
    QTimer::singleShot(0, [&] {
        LongRun second(dialogs);
        secondStarted = static_cast<bool>(second);
    });
    postKey(field, Qt::Key_Escape);
    EXPECT_TRUE(pollUntilEscape());
    EXPECT_FALSE(secondStarted);
    EXPECT_TRUE(LongRun::active());

    postKey(field, Qt::Key_A, "a");
    postKey(field, Qt::Key_Escape);
    EXPECT_TRUE(pollUntilEscape());
    EXPECT_EQ(field.text(), "");  // the first run's filter is still in place
}

TEST_F(LongRunTest, MessageBoxesTakeInputDuringARun)
{
    LongRun run(dialogs);
    QTimer answering;
    int boxes = 0;
    QObject::connect(&answering, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        ++boxes;
        EXPECT_EQ(box->windowTitle(), "Test");
        const auto answer = box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        QTest::mouseClick(box->button(answer), Qt::LeftButton);
    });
    QTimer giveUp;  // a box whose input were swallowed would never close
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->setResult(QMessageBox::No);
            box->hide();  // ends the box's event loop without a close event
        }
    });
    answering.start(20);

    giveUp.start(5000);
    EXPECT_TRUE(dialogs.askYesNo("Over Max Iteration.  Continue?"));
    giveUp.start(5000);
    dialogs.showMessage("Done");
    EXPECT_EQ(boxes, 2);

    // The filter is back in place once the boxes are closed.
    postKey(field, Qt::Key_A, "a");
    postKey(field, Qt::Key_Escape);
    EXPECT_TRUE(pollUntilEscape());
    EXPECT_EQ(field.text(), "");
}

// The cursor shape the application shows over its windows: none of its own without an override.
std::optional<Qt::CursorShape> overrideShape()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? std::optional(cursor->shape()) : std::nullopt;
}

TEST_F(LongRunTest, ARunShowsABusyCursorAndTheEscapeHintAndPutsBothBack)
{
    QProgressBar gauge;
    gauge.setRange(0, 100);
    gauge.setValue(40);
    ASSERT_EQ(gauge.text(), QStringLiteral("40%"));
    // While a box is open, during the run or at its end, neither the busy cursor nor the hint
    // shows: the box is what the user answers.
    bool answered = false;
    std::optional<Qt::CursorShape> overBox;
    QString gaugeOverBox;
    const auto answer = [&] {
        QTimer::singleShot(50, [&] {
            answered = true;
            overBox = overrideShape();
            gaugeOverBox = gauge.text();
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->accept();
        });
    };
    {
        LongRun run(dialogs, &gauge);
        EXPECT_EQ(overrideShape(), Qt::WaitCursor);
        EXPECT_EQ(gauge.text(), QStringLiteral("40%   Press Esc to stop"));
        for (const bool question : {false, true}) {
            SCOPED_TRACE(question ? "question" : "message");
            answered = false;
            answer();
            if (question)
                dialogs.askYesNo("Over Max Iteration.  Continue?");
            else
                dialogs.showMessage("Done");
            ASSERT_TRUE(answered);
            EXPECT_EQ(overBox, std::nullopt);  // no busy cursor over the box
            EXPECT_EQ(gaugeOverBox, QStringLiteral("40%"));
            // The run goes on: both are back.
            EXPECT_EQ(overrideShape(), Qt::WaitCursor);
            EXPECT_EQ(gauge.text(), QStringLiteral("40%   Press Esc to stop"));
        }

        LongRun second(dialogs, &gauge);  // refused: changes nothing
        EXPECT_FALSE(second);
    }
    EXPECT_EQ(overrideShape(), std::nullopt);
    EXPECT_EQ(gauge.text(), QStringLiteral("40%"));
}

// A reflex Return answers a question with its default button: No for a question whose Yes loses
// work, Yes for any other.
TEST_F(LongRunTest, QuestionsThatLoseWorkDefaultToNo)
{
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            QTest::keyClick(box, Qt::Key_Return);
    });
    answering.start(20);
    EXPECT_FALSE(dialogs.askDestructive("Clear all fields?"));
    EXPECT_TRUE(dialogs.askYesNo("Over Max Iteration.  Continue?"));
}

}  // namespace
