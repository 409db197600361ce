/*
 * Checks where a TVyEdit paints its text. Each test grabs the widget as an image, inkColumns finds
 * the leftmost and rightmost columns that differ from the background, and sideOf sorts that span
 * into a third of the field. The fixture sets the width to kFieldWidth and the text to "8888"
 * before each test, so every test starts from the default alignment. LongNumberTest places a
 * right-aligned TVyEdit holding a number too long for it beside two plain QLineEdits of the same
 * size and compares their images. It also sends a tool-tip help event to check the text that gets
 * shown.
 */
#include "shared/VyEdit/TVyEdit.h"
#include <gtest/gtest.h>

#include <QHash>
#include <QHelpEvent>
#include <QImage>
#include <QTest>
#include <QToolTip>

#include "tests/support/QtTestApplication.h"

namespace {

// The first and last pixel columns inside the frame that hold ink of the text.
struct Ink {
    // Both stay -1 when no column inside the frame differs from the background, as with an empty
    // field.
    int first = -1;
    int last = -1;
};

// sideOf splits this width into thirds, so it must match the width SetUp gives the field.
constexpr int kFieldWidth = 300;
constexpr int kFrame = 4;  // columns and rows of frame and margin left out of the search

Ink inkColumns(TVyEdit& edit)
{
    // Comparisons are by exact pixel colour of the widget's current painting.
    const QImage image = edit.grab().toImage();
    // The background is the commonest colour inside the frame.
    QHash<QRgb, int> counts;
    // Both loops leave out kFrame columns and rows on every side, so the frame's own colours count
    // as neither background nor ink.
    for (int x = kFrame; x < image.width() - kFrame; ++x)
        for (int y = kFrame; y < image.height() - kFrame; ++y)
            ++counts[image.pixel(x, y)];
    // The colour with the highest count wins; on a tie, the first one the hash yields is kept.
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    Ink ink;
    // The scan goes column by column, and the first differing pixel marks its column and ends it.
    // So first becomes the leftmost ink column and last the rightmost.
    for (int x = kFrame; x < image.width() - kFrame; ++x) {
        for (int y = kFrame; y < image.height() - kFrame; ++y) {
            if (image.pixel(x, y) != background) {
                if (ink.first < 0)
                    ink.first = x;
                ink.last = x;
                break;
            }
        }
    }
    return ink;
}

enum class Side { Left, Right, Centre };

// With a width of 300 the thirds end at 100 and 200. Ink ending before 100 is Left, ink starting
// after 200 is Right, and anything else is Centre. Empty ink, with last at -1, counts as Left.
Side sideOf(const Ink& ink)
{
    const int third = kFieldWidth / 3;
    if (ink.last < third)
        return Side::Left;
    if (ink.first > 2 * third)
        return Side::Right;
    return Side::Centre;
}

class TVyEditTest : public ::testing::Test {
protected:
    // The QApplication must exist before any widget is built, and this runs before the fixture
    // member edit is constructed.
    static void SetUpTestSuite() { ensureQApplication(); }
    void SetUp() override
    {
        // Only the width is fixed, so the thirds in sideOf line up with the field; the height is
        // the widget's own hint.
        edit.resize(kFieldWidth, edit.sizeHint().height());
        edit.setText("8888");
    }
    TVyEdit edit;
};

TEST_F(TVyEditTest, ANewFieldShowsItsTextAtTheLeft)
{
    // The default is checked three ways: the accessor, the painted ink, and the "Alignment"
    // property read back as a TAlignment.
    EXPECT_EQ(edit.alignment(), TVyEdit::taLeftJustify);
    EXPECT_EQ(sideOf(inkColumns(edit)), Side::Left);
    EXPECT_EQ(edit.property("Alignment").value<TVyEdit::TAlignment>(), TVyEdit::taLeftJustify);
}

TEST_F(TVyEditTest, TextMovesToTheSideAtOnceAndStays)
{
    struct Case {
        TVyEdit::TAlignment alignment;
        Qt::LayoutDirection direction;
        Side side;
    };
    const Case cases[] = {
        {TVyEdit::taRightJustify, Qt::LeftToRight, Side::Right},
        {TVyEdit::taCenter, Qt::LeftToRight, Side::Centre},
        {TVyEdit::taLeftJustify, Qt::LeftToRight, Side::Left},
        {TVyEdit::taRightJustify, Qt::RightToLeft, Side::Left},
        {TVyEdit::taLeftJustify, Qt::RightToLeft, Side::Right},
        {TVyEdit::taCenter, Qt::RightToLeft, Side::Centre},
    };
    // Each case starts from the state the previous case left, so the text must survive every
    // change of alignment and direction.
    for (const Case& c : cases) {
        // The direction is set before the alignment, and right to left mirrors the sides:
        // taRightJustify then paints at the Left.
        edit.setLayoutDirection(c.direction);
        edit.setProperty("Alignment", QVariant::fromValue(c.alignment));
        SCOPED_TRACE(testing::Message() << "alignment " << c.alignment << ", right to left "
                                        << (c.direction == Qt::RightToLeft));
        EXPECT_EQ(edit.alignment(), c.alignment);
        EXPECT_EQ(edit.text(), "8888");
        EXPECT_EQ(sideOf(inkColumns(edit)), c.side);
    }
}

TEST_F(TVyEditTest, CentredTextIsInTheMiddle)
{
    edit.setAlignment(TVyEdit::taCenter);
    const Ink ink = inkColumns(edit);
    // The ink's midpoint must lie within 4 pixels of 150. A one-third check alone would accept
    // text well off centre.
    EXPECT_NEAR((ink.first + ink.last) / 2.0, kFieldWidth / 2.0, 4.0);
}

TEST_F(TVyEditTest, ChangingTheLayoutDirectionMirrorsAnAlignmentSetBefore)
{
    edit.setAlignment(TVyEdit::taRightJustify);
    ASSERT_EQ(sideOf(inkColumns(edit)), Side::Right);
    // The alignment is not set again, so the painting must follow the new direction by itself.
    edit.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(sideOf(inkColumns(edit)), Side::Left);
    edit.setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(sideOf(inkColumns(edit)), Side::Right);
}

TEST_F(TVyEditTest, RightToLeftTextInALeftToRightFieldIsNotMirrored)
{
    edit.setText(QString::fromUtf8("\u05d0\u05d1\u05d2"));  // Hebrew letters
    // The characters' own direction does not mirror the field, which stays left to right.
    EXPECT_EQ(sideOf(inkColumns(edit)), Side::Left);
    edit.setAlignment(TVyEdit::taRightJustify);
    EXPECT_EQ(sideOf(inkColumns(edit)), Side::Right);
}

TEST_F(TVyEditTest, SettingTheSameValueKeepsTextCursorAndSelection)
{
    edit.setAlignment(TVyEdit::taRightJustify);
    edit.setSelection(1, 2);
    // The image is captured after the selection is made, so the comparison covers the painted
    // selection and cursor too.
    const QImage before = edit.grab().toImage();
    edit.setAlignment(TVyEdit::taRightJustify);
    EXPECT_EQ(edit.text(), "8888");
    EXPECT_EQ(edit.selectionStart(), 1);
    EXPECT_EQ(edit.selectedText(), "88");
    EXPECT_EQ(edit.grab().toImage(), before);
}

// A right-aligned result field too narrow for its number, and a plain line edit beside it that
// shows the same text from its start.
class LongNumberTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureQApplication(); }
    void SetUp() override
    {
        // All three fields share geometry 97 by 21 and the same text, so their grabs compare pixel
        // for pixel.
        for (QLineEdit* field : {static_cast<QLineEdit*>(&edit), &start, &end}) {
            field->setGeometry(0, 0, 97, 21);
            field->setText(number);
        }
        // Right justification is set after the text, yet the first test expects the field to show
        // the text's start.
        edit.setAlignment(TVyEdit::taRightJustify);
        start.setCursorPosition(0);
    }

    const QString number = QStringLiteral("-123,456,789.49700");
    TVyEdit edit;
    QLineEdit start, end;  // `end` keeps the cursor where setText put it
};

TEST_F(LongNumberTest, ATextSetFromOutsideShowsItsStartSignIncluded)
{
    // These check the premise: the number must overflow, and the two plain fields must differ, or
    // the match below would prove nothing.
    ASSERT_FALSE(edit.textFits());
    ASSERT_NE(start.grab().toImage(), end.grab().toImage());
    EXPECT_EQ(edit.grab().toImage(), start.grab().toImage());

    edit.setText(QStringLiteral("-987,654,321.12345"));
    start.setText(edit.text());
    start.setCursorPosition(0);
    EXPECT_EQ(edit.grab().toImage(), start.grab().toImage());
}

TEST_F(LongNumberTest, TypingFollowsTheCursorAndLeavingTheFieldShowsTheStartAgain)
{
    edit.show();
    edit.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
    edit.setFocus();
    // The cursor moves to the end without selecting, so the typed digits follow the number.
    edit.end(false);
    QTest::keyClicks(&edit, QStringLiteral("123"));
    EXPECT_EQ(edit.text(), number + QStringLiteral("123"));
    EXPECT_EQ(edit.cursorPosition(), edit.text().size());  // the typed digits are in sight

    // Losing focus must bring the start back in sight, as the plain field at position 0 shows it.
    edit.clearFocus();
    start.setText(edit.text());
    start.setCursorPosition(0);
    EXPECT_EQ(edit.grab().toImage(), start.grab().toImage());
}

TEST_F(LongNumberTest, TheToolTipShowsTheWholeTextWhileItDoesNotFitAboveTheHint)
{
    struct Case {
        QString text, hint, shown;  // shown: the tool tip, empty for none
    };
    // A text that does not fit puts its whole self in the tool tip, with any hint on the next
    // line. A fitting text shows only the hint, or no tool tip at all.
    const Case cases[] = {
        {number, QString(), number},
        {number, QStringLiteral("variables must not be included"),
         number + QStringLiteral("\nvariables must not be included")},
        {QStringLiteral("-1.5"), QStringLiteral("only numeric value"),
         QStringLiteral("only numeric value")},
        {QStringLiteral("-1.5"), QString(), QString()},
    };
    edit.show();
    for (const Case& c : cases) {
        edit.setText(c.text);
        edit.setToolTip(c.hint);
        // A tool-tip help event at a point inside the field, carrying its global position, asks
        // for the tool tip as hovering would.
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), edit.mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(&edit, &help);
        const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
        EXPECT_EQ(shown, c.shown) << c.text.toStdString() << " / " << c.hint.toStdString();
        EXPECT_EQ(edit.toolTip(), c.hint);  // the window's own hint stays as it was set
        // The loop waits at most 2000 ms, so the tool tip is gone before the next case reads
        // QToolTip::isVisible.
        QToolTip::hideText();  // hides after a short delay
        for (int waited = 0; QToolTip::isVisible() && waited < 2000; waited += 20)
            QTest::qWait(20);
    }
}

}  // namespace
