/*
 * Checks reading a quoted field starting at a given opening quote.
 */
#include "platform/QuotedText.h"
#include <gtest/gtest.h>

#include <vector>

TEST(QuotedText, ReadsToTheClosingQuote)
{
    struct Case {
        std::string line;
        std::size_t open;
        std::string text;
        std::size_t end;
    };
    // end is the index just past the closing quote. A doubled quote stands for one quote, and an
    // unclosed field runs to the end of the line.
    const std::vector<Case> cases = {
        {R"("a,b",c)", 0, "a,b", 5},
        {R"(x;"")", 2, "", 4},
        {R"("""")", 0, "\"", 4},
        {R"("say ""hi"""  )", 0, "say \"hi\"", 12},
        {R"("ab"cd)", 0, "ab", 4},
        {R"("open, to end)", 0, "open, to end", 13},
        {R"("ends on a doubled "")", 0, "ends on a doubled \"", 21},
        {R"(")", 0, "", 1},
    };
    for (const Case& c : cases) {
        const QuotedItem item = readQuoted(c.line, c.open);
        EXPECT_EQ(item.text, c.text) << c.line;
        EXPECT_EQ(item.end, c.end) << c.line;
    }
}
