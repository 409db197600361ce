/*
 * Checks splitCommaText and joinCommaText on single lines. Items split at commas and blanks, and
 * quotes group text and escape doubled quotes. Joining quotes only the items that would not
 * otherwise split back unchanged.
 */
#include <gtest/gtest.h>

#include "platform/CommaText.h"

using Items = std::vector<std::string>;

TEST(CommaText, SplitsAsTheRulesSay)
{
    // Blanks around a comma belong to no item. A comma followed only by blanks adds no item, while
    // one at the very end adds an empty one. An unclosed quote runs to the end of the line, a
    // closing quote ends its item at once, and a NUL byte ends the line.
    const std::vector<std::pair<std::string, Items>> cases = {
        {"", {}},
        {"   \t ", {}},
        {"1,2,3", {"1", "2", "3"}},
        {"  0.5 1.2\t3  ", {"0.5", "1.2", "3"}},
        {"1, 2 ,3", {"1", "2", "3"}},
        {"1,,2,3", {"1", "", "2", "3"}},
        {"1,2,", {"1", "2", ""}},
        {"1,2, ", {"1", "2"}},
        {",1", {"", "1"}},
        {"\"a b\",c", {"a b", "c"}},
        {"\"say \"\"hi\"\"\" x", {"say \"hi\"", "x"}},
        {"\"open, to end", {"open, to end"}},
        {"\"ab\"cd", {"ab", "cd"}},
        {"1,234.50000 2", {"1", "234.50000", "2"}},
        {std::string("1 2\0 3", 6), {"1", "2"}},
    };
    for (const auto& [line, items] : cases)
        EXPECT_EQ(splitCommaText(line), items) << "line: " << line;
}

// Control codes separate as blanks do; DEL and bytes above 127 (UTF-8 letters) belong to items.
TEST(CommaText, EveryCodeFrom1To32IsABlank)
{
    const std::vector<std::pair<std::string, Items>> cases = {
        {"p\x01q\x1Fr", {"p", "q", "r"}},
        {"\r\n p\v,\fq\x1B", {"p", "q"}},
        {"caf\xC3\xA9 \xA0x", {"caf\xC3\xA9", "\xA0x"}},
        {"p\x7Fq", {"p\x7Fq"}},
    };
    for (const auto& [line, items] : cases)
        EXPECT_EQ(splitCommaText(line), items) << "line: " << line;
}

TEST(CommaText, JoinsWithQuotesWhereNeeded)
{
    EXPECT_EQ(joinCommaText({"0.5", "1.2"}), "0.5,1.2");
    // A lone empty item needs quotes, since an empty line splits into nothing; an empty last item
    // after others needs none.
    EXPECT_EQ(joinCommaText({""}), "\"\"");
    EXPECT_EQ(joinCommaText({}), "");
    EXPECT_EQ(joinCommaText({"a b", "c,d", "e\"f", ""}), "\"a b\",\"c,d\",\"e\"\"f\",");
    EXPECT_EQ(joinCommaText({"a", ""}), "a,");
}

TEST(CommaText, JoinedItemsSplitBack)
{
    const Items items = {"a b", "x", "c,d", "say \"hi\""};
    EXPECT_EQ(splitCommaText(joinCommaText(items)), items);
}
