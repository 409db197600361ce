#include <gtest/gtest.h>

#include "tests/zolva/expression/TokenText.h"
#include "zolva/expression/Equation.h"

namespace zolva {

namespace {

TEST(NumOrNot, GivesEachCharacterItsKind)
{
    const struct {
        const char* characters;
        int kind;
    } table[] = {
        {" =", 0},
        {")", 10},
        {"+", 20},
        {"-", 21},
        {"*/", 30},
        {"^", 60},
        {"eE", 70},
        {"(", 80},
        {"XxYyZzUuVv", 100},
        {"0123456789.", 200},
        {"aAbpPqw_\t\n,;!\xe9\x80", 300},
    };
    for (const auto& row : table)
        for (const char* c = row.characters; *c != '\0'; ++c)
            EXPECT_EQ(NumOrNot(*c), row.kind) << "character code " << int(*c);
}

TEST(DecomToBlk, SplitsFormulasIntoTokens)
{
    const struct {
        std::string formula;
        const char* tokens;
    } table[] = {
        {"x+y", "x 100, + 20, y 100"},
        {"2.5*sin(x)", "2.5 200, * 30, sin 50, ( 80, x 100, ) 10"},
        {"EXP(-X)", "exp 50, ( 80, @ 21, X 100, ) 10"},
        {"eXp(x)", "exp 50, ( 80, x 100, ) 10"},
        {"-x+2", "- 21, x 100, + 20, 2 200"},
        {"1.5e3", "1.5 200, e 70, 3 200"},
        {"1.5e-3", "1.5 200, e 70, - 21, 3 200"},
        {"pi*x", "pi 300, * 30, x 100"},
        {"x  +  y ", "x 100, + 20, y 100"},
        {"sinh(u)", "sinh 50, ( 80, u 100, ) 10"},
        {"atanh(x)", "atan 50, h 300, ( 80, x 100, ) 10"},
        {"logx", "log 50, x 100"},
        {"x=1", "x 100, = 0, 1 200"},
        // Empty formula and blanks only.
        {"", "0 200"},
        {"   ", ""},
        // A blank separates tokens and vanishes.
        {"1 2", "1 200, 2 200"},
        {"si n", "si 300, n 300"},
        // Unary minus only right after "(", "p" or "P" in the formula text.
        {"(-x)", "( 80, @ 21, x 100, ) 10"},
        {"( -x)", "( 80, - 21, x 100, ) 10"},
        {"exp-x", "exp 50, @ 21, x 100"},
        {"2*-x", "2 200, * 30, - 21, x 100"},
        // After an e token nothing joins: EX followed by a blank or another letter.
        {"EX p", "E 70, X 100, p 300"},
        {"exq", "e 70, x 100, q 300"},
        {"ex", "e 70, x 100"},
        {"ee", "e 70, e 70"},
        {"e1", "e 70, 1 200"},
        // Functions end a name; sin, cos and tan wait for an h.
        {"sinpi", "sin 50, pi 300"},
        {"SIN(x)", "SIN 50, ( 80, x 100, ) 10"},
        {"tan", "tan 50"},
        {"COSH x", "COSH 50, x 100"},
        {"sinhh", "sinh 50, h 300"},
        {"asinx", "asin 50, x 100"},
        {"lnabs", "ln 50, abs 50"},
        {"basin", "basin 300"},
        {"sqrt(x)", "sqrt 300, ( 80, x 100, ) 10"},
        {"2x", "2 200, x 100"},
        {"xy", "x 100, y 100"},
        // A point counts as a digit.
        {"1.2.3", "1.2.3 200"},
        {".", ". 200"},
        // Only the blank is a blank.
        {"x\ty", "x 100, \t 300, y 100"},
        // A leading minus or ")" is kept as it is.
        {"-", "- 21"},
        {")x", ") 10, x 100"},
    };
    for (const auto& row : table) {
        TokenList tokens;
        DecomToBlk(row.formula, tokens);
        EXPECT_EQ(tokensWithKinds(tokens), row.tokens) << "formula '" << row.formula << "'";
        EXPECT_EQ(tokens.texts[0], "");
    }
}

TEST(DecomToBlk, HasNoFixedCapacity)
{
    std::string formula;
    for (int i = 0; i < 200; ++i)
        formula += "x+ ";
    formula += "1";
    TokenList tokens;
    DecomToBlk(formula, tokens);
    EXPECT_EQ(tokens.count(), 401);
    EXPECT_EQ(tokens.texts[401], "1");
}

// Each token keeps the column of its first character, through the conversion to RPN too.
TEST(DecomToBlk, KeepsTheColumnOfEachToken)
{
    const struct {
        std::string formula;
        std::vector<int> columns;
    } table[] = {
        {"x  +  y ", {1, 4, 7}},
        {"EXP(-X)", {1, 4, 5, 6, 7}},
        {"12.5*sinh (x)", {1, 5, 6, 11, 12, 13}},
        {"", {1}},
    };
    for (const auto& row : table) {
        TokenList tokens;
        DecomToBlk(row.formula, tokens);
        EXPECT_EQ(std::vector<int>(tokens.columns.begin() + 1, tokens.columns.end()), row.columns)
            << row.formula;
    }
    std::string rpnText;
    TokenList rpn;
    StdToRPlshN("2*x^3", rpnText, rpn);  // 2 x 3 ^ *
    EXPECT_EQ(rpn.columns, (std::vector<int>{0, 1, 3, 5, 4, 2}));
}

TEST(DecomToBlk, ReadsLongNamesAsShortOnes)
{
    const std::string name(100000, 'a');
    const struct {
        std::string formula;
        std::string tokens;
    } table[] = {
        {name, name + " 300"},
        {name + "sin(x)", name + "sin 300, ( 80, x 100, ) 10"},
        {name + " sinh(x)", name + " 300, sinh 50, ( 80, x 100, ) 10"},
        {"2*" + name + "-x", "2 200, * 30, " + name + " 300, - 21, x 100"},
    };
    for (const auto& row : table) {
        TokenList tokens;
        DecomToBlk(row.formula, tokens);
        EXPECT_EQ(tokensWithKinds(tokens), row.tokens) << "formula " << row.formula.substr(0, 8);
    }
}

}  // namespace

}  // namespace zolva
