#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/LineStream.h"
#include "platform/TextLines.h"
#include "tests/support/TempFolder.h"

using Lines = std::vector<std::string>;

TEST(TextLines, SplitsAtEveryKindOfLineEnd)
{
    const std::vector<std::pair<std::string, Lines>> cases = {
        {"", {}},
        {"\n", {""}},
        {"\r\n", {""}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"a\r\r\n", {"a", ""}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(splitLines(text), lines);
}

TEST(TextLines, CountsOnlyNonEmptyLines)
{
    EXPECT_EQ(countNonEmptyLines({"1,2,3", "", " ", "4"}), 3);
    EXPECT_EQ(countNonEmptyLines({""}), 0);
}

TEST(TextLines, FilesRoundTripWithCrLf)
{
    const TempFolder folder;
    const std::string name = folder.file("text_lines_test.txt");
    writeTextFile(name, joinLines({"a", "b c", ""}));
    EXPECT_TRUE(fileExists(name));
    EXPECT_EQ(readTextFileLines(name), (Lines{"a", "b c"}));  // the last line end adds no line
    std::remove(name.c_str());
    EXPECT_FALSE(fileExists(name));
    EXPECT_FALSE(fileExists(""));
    EXPECT_THROW(readTextFileLines(name), FileError);
    EXPECT_THROW(writeTextFile("/nonexistent-dir/x.txt", "x"), FileError);
}

TEST(FileNames, MessagesShowTheNameWithoutItsFolders)
{
    EXPECT_EQ(shownFileName("/tmp/run/Trelovalid.txt"), "Trelovalid.txt");
    EXPECT_EQ(shownFileName("Treloinput.txt"), "Treloinput.txt");
    EXPECT_EQ(fileLineName("data/Trelovalid.txt", 5), "Trelovalid.txt line 5");
}

// A file read line by line gives the lines of its whole text, also where a CR LF or a long line
// spans the reads.
TEST(TextLines, ALineStreamGivesTheLinesOfTheWholeText)
{
    const TempFolder folder;
    const std::string chunk(65535, 'x');  // a read takes 65536 bytes
    const std::vector<std::string> texts = {
        "",
        "\n",
        "a\r\r\nb\rc\n\nd",
        "a\n\r\n",
        chunk + "\r\nnext",  // CR LF across two reads
        chunk + "\r" + "\rnext",  // a lone CR at a read's end
        chunk + "y" + "\nnext\r",  // LF at the start of a read
        std::string(200000, 'l') + "\r\n" + std::string(70000, 'm'),
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string name = folder.write("lines" + std::to_string(i), texts[i]);
        LineStream stream(name);
        Lines lines;
        while (const auto line = stream.next())
            lines.push_back(*line);
        EXPECT_EQ(lines, splitLines(texts[i]));
        EXPECT_EQ(stream.bytesLeft(), 0U);
    }
}
