/*
 * Checks QtMemo, which presents a QPlainTextEdit as a list of lines to read and write. Reading is
 * compared against splitLines over the edit's plain text, so a trailing line break adds no final
 * empty line. Writing whole lines must give them back exactly, and an index outside 0..count-1
 * throws ListIndexError and leaves the text as it was. Each test shares one edit and its memo, and
 * each case overwrites the text before checking it.
 */
#include "shared/QtElements/QtMemo.h"
#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/TextLines.h"
#include "tests/support/QtTestApplication.h"

namespace {

using Lines = std::vector<std::string>;

class QtMemoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureQApplication(); }
    QPlainTextEdit edit;
    QtMemo memo{edit};
};

TEST_F(QtMemoTest, LinesAreThoseOfTheTextAsSplitLinesCountsThem)
{
    // The last text mixes CRLF, CR and LF breaks; the memo must agree with splitLines both on the
    // text as given and on the text the edit hands back.
    for (const char* text : {"", "\n", "a", "a\n", "a\n\n", "\na", "a\nb", "a\r\nb\rc\n"}) {
        SCOPED_TRACE(testing::Message() << "text \"" << text << "\"");
        edit.setPlainText(QString::fromUtf8(text));
        const Lines expected = splitLines(text);
        EXPECT_EQ(memo.lines(), expected);
        EXPECT_EQ(memo.lines(), splitLines(edit.toPlainText().toStdString()));
        // ASSERT stops the case when the counts differ, so the loop below never indexes past
        // expected.
        ASSERT_EQ(memo.count(), static_cast<int>(expected.size()));
        for (int i = 0; i < memo.count(); ++i)
            EXPECT_EQ(memo.line(i), expected[static_cast<std::size_t>(i)]);
    }
}

TEST_F(QtMemoTest, SetLinesGivesBackExactlyWhatWasSet)
{
    // {} and {""} must stay distinct: no lines gives count 0, while one empty line gives count 1.
    const Lines cases[] = {{},        {""},      {"", ""},       {"a"},
                           {"a", ""}, {"", "a"}, {"1,2", "3,4"}, {"caf\xc3\xa9"}};
    for (const Lines& lines : cases) {
        memo.setLines(lines);
        EXPECT_EQ(memo.lines(), lines);
        EXPECT_EQ(memo.count(), static_cast<int>(lines.size()));
    }
    memo.setLines({"a", "b"});
    EXPECT_EQ(edit.toPlainText(), "a\nb");  // no empty line shown after the last
}

TEST_F(QtMemoTest, SetLineReplacesOneLineAndKeepsTheRestOfTheText)
{
    edit.setPlainText("a\n\nc\n");
    memo.setLine(1, "b");
    memo.setLine(0, "first");
    memo.setLine(2, "");
    // "a\n\nc\n" holds the lines a, "" and c; the three replacements give first, b and "", and the
    // trailing break survives, so the text ends in "\n\n".
    EXPECT_EQ(edit.toPlainText(), "first\nb\n\n");
    EXPECT_EQ(memo.lines(), (Lines{"first", "b", ""}));

    edit.setPlainText("\n");  // the memos' initial content: one empty line
    memo.setLine(0, "x");
    EXPECT_EQ(memo.lines(), Lines{"x"});
}

TEST_F(QtMemoTest, IndexOutsideTheLinesIsAListIndexError)
{
    edit.setPlainText("a\nb\n");
    EXPECT_THROW(memo.line(-1), ListIndexError);
    EXPECT_THROW(memo.line(2), ListIndexError);  // the empty block after the last line break
    EXPECT_THROW(memo.setLine(2, "c"), ListIndexError);
    // The refused setLine left the text as it was.
    EXPECT_EQ(edit.toPlainText(), "a\nb\n");
    memo.clear();
    EXPECT_EQ(memo.count(), 0);
    EXPECT_THROW(memo.line(0), ListIndexError);
}

}  // namespace
