/*
 * Checks StdToRPlshN, which turns an infix formula into a token list in reverse Polish order and a
 * text form of it. A table covers precedence, unary minus, exponent notation, implicit products
 * and unbalanced parentheses. Other checks cover the written text and the kinds the tokens keep.
 * An unmatched closing parenthesis must throw FormulaError, leave the text as it was and leave the
 * tokens as DecomToBlk splits the formula.
 */
#include <gtest/gtest.h>

#include "tests/zolva/expression/TokenText.h"
#include "zolva/expression/Equation.h"
#include "zolva/expression/FormulaError.h"

namespace zolva {

namespace {

TEST(StdToRPlshN, PutsTokensInRpnOrder)
{
    // In these texts '@' appears only where a minus follows '(': "-x+2" keeps '-' while "(-x+2)"
    // gives '@'.
    const struct {
        const char* formula;
        const char* rpn;
    } table[] = {
        {"2*x^2+3*x-1", "2 x 2 ^ * 3 x * 1 - +"},
        {"(x+y)*z", "x y + z *"},
        {"x*y/(1+u^2)", "x y * 1 u 2 ^ + /"},
        {"exp(-x)", "x @ exp"},
        {"-x+2", "x - 2 +"},
        {"2*(-x)", "2 x @ *"},
        {"2*-x", "2 * x -"},
        {"x^(1/2)", "x 1 2 / ^"},
        {"ln(x+1)-log(y)", "x 1 + ln y log -"},
        {"1.5e3", "1.5 3 e"},
        {"1.5e(-3)", "1.5 3 @ e"},
        {"1.5e-3", "1.5 e 3 -"},
        {"2*e", "2 e *"},
        {"x+2*e", "x 2 e * +"},
        {"x+y*e", "x y e * +"},
        {"pi*x", "pi x *"},
        {"x/y/z", "x y / z /"},
        {"x^y^z", "x y ^ z ^"},
        {"a-b-c", "a b - c -"},
        {"a-b+c", "a b - c +"},
        {"a+b-c", "a b c - +"},
        {"(-x^2)", "x 2 ^ @"},
        {"-x^2", "x 2 ^ -"},
        {"(-x+2)", "x @ 2 +"},
        {"sin(x)*2", "x sin 2 *"},
        {"sin(x)^2", "x 2 ^ sin"},
        {"sin x + 1", "x sin 1 +"},
        {"sin cos x", "sin x cos"},
        {"sin(cos(x))", "x cos sin"},
        {"2x", "2 x"},
        {"2(x+1)", "2 x 1 +"},
        {"sin(x", "x sin"},
        {"x=1", "x 1 ="},
        {"(x=1)", "x 1"},  // ")" removes the "=" that stands above "(", which is then dropped
        {"", "0"},
        {"   ", ""},
        {"(", ""},
        {"()", ""},
    };
    // Each row gets its own text and list, so nothing carries over between formulas.
    for (const auto& row : table) {
        std::string rpnText;
        TokenList tokens;
        StdToRPlshN(row.formula, rpnText, tokens);
        EXPECT_EQ(tokenTexts(tokens), row.rpn) << "formula '" << row.formula << "'";
    }
}

TEST(StdToRPlshN, KeepsKindsAndWritesTheRpnText)
{
    // Starting from "old" shows that the text is replaced, not appended to.
    std::string rpnText = "old";
    TokenList tokens;
    StdToRPlshN("x+y", rpnText, tokens);
    EXPECT_EQ(rpnText, " x , y , + , ");
    // A leading space, then "t , " of four characters for each of three tokens: 1 + 12 = 13.
    EXPECT_EQ(rpnText.size(), 13u);
    // tokensWithKinds shows each token with its kind number.
    EXPECT_EQ(tokensWithKinds(tokens), "x 100, y 100, + 20");

    // An empty formula yields the single token 0, while " ( " yields no token and a text of one
    // space.
    StdToRPlshN("", rpnText, tokens);
    EXPECT_EQ(rpnText, " 0 , ");
    StdToRPlshN(" ( ", rpnText, tokens);
    EXPECT_EQ(rpnText, " ");
    EXPECT_EQ(tokens.count(), 0);
}

TEST(StdToRPlshN, RefusesAClosingParenthesisWithoutAnOpeningOne)
{
    // Each formula has a ')' that no '(' opened before it.
    for (const char* formula : {"x)", "(x))", ")", ") + 1"}) {
        std::string rpnText = " kept , ";
        TokenList tokens;
        EXPECT_THROW(StdToRPlshN(formula, rpnText, tokens), FormulaError) << formula;
        // The throw leaves the text exactly as it was before the call.
        EXPECT_EQ(rpnText, " kept , ");
        TokenList formulaTokens;
        DecomToBlk(formula, formulaTokens);
        // After the throw the list holds the formula split into tokens, as DecomToBlk gives it.
        EXPECT_EQ(tokensWithKinds(tokens), tokensWithKinds(formulaTokens));
    }
}

}  // namespace

}  // namespace zolva
