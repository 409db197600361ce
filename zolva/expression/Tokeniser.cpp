// NumOrNot and DecomToBlk: splitting a formula into tokens.

#include <string_view>

#include "platform/AsciiCase.h"
#include "zolva/expression/Equation.h"
#include "zolva/expression/Functions.h"

namespace zolva {

namespace {

constexpr bool isIn(char c, std::string_view set)
{
    return set.find(c) != std::string_view::npos;
}

constexpr int characterKind(char c)
{
    if (c == ' ' || c == '=')
        return TokenKind::Blank;
    if (c == ')')
        return TokenKind::CloseParen;
    if (c == '+')
        return TokenKind::Plus;
    if (c == '-')
        return TokenKind::Minus;
    if (c == '*' || c == '/')
        return TokenKind::Times;
    if (c == '^')
        return TokenKind::Power;
    if (c == 'e' || c == 'E')
        return TokenKind::E;
    if (c == '(')
        return TokenKind::OpenParen;
    if (unknownRow(c) != 0)
        return TokenKind::Unknown;
    if ((c >= '0' && c <= '9') || c == '.')
        return TokenKind::Number;
    return TokenKind::Name;
}

// The one function the tokeniser joins from an "e" token and the letters x and p.
constexpr std::string_view ExpName = "exp";

// Whether the tokeniser can make a function token of this name: apart from exp, a name of two or
// more characters that all belong in name tokens (a letter such as e or x would end the name).
constexpr bool readableName(std::string_view name)
{
    if (name == ExpName)
        return true;
    if (name.size() < 2)
        return false;
    for (const char c : name)
        if (characterKind(c) != TokenKind::Name)
            return false;
    return true;
}

constexpr bool allNamesReadable()
{
    for (const NamedFunction& function : Functions)
        if (!readableName(function.name))
            return false;
    return functionIndex(ExpName) >= 0;
}
static_assert(allNamesReadable(), "a function name that no formula could spell");

// The kind of a name token after a character was appended; `next` is the formula's following
// character ('\0' at its end). A function's name ends the token, unless the name and the next
// character begin a longer function's name: sin waits when an "h" follows, to become sinh. Texts
// longer than any function's name are not looked at, so a long name takes linear time.
int nameKind(const std::string& text, char next)
{
    if (text.size() > LongestFunctionName)
        return TokenKind::Name;
    std::string name = lowerAscii(text);
    if (functionIndex(name) < 0)
        return TokenKind::Name;
    name += lowerAscii(next);
    return beginsFunctionName(name) ? TokenKind::Name : TokenKind::Function;
}

}  // namespace

int NumOrNot(char c)
{
    return characterKind(c);
}

void DecomToBlk(const std::string& formula, TokenList& tokens)
{
    const std::string text = formula.empty() ? std::string("0") : formula;
    const std::size_t length = text.size();
    auto at = [&](std::size_t i) { return i < length ? text[i] : '\0'; };

    const auto column = [](std::size_t i) { return static_cast<int>(i) + 1; };
    tokens.clear();
    tokens.append(std::string(1, text[0]), NumOrNot(text[0]), column(0));
    for (std::size_t i = 1; i < length; ++i) {
        const char c = text[i];
        const int kind = NumOrNot(c);
        std::string& last = tokens.texts.back();
        int& lastKind = tokens.kinds.back();
        if (lastKind == TokenKind::E) {
            if ((c == 'x' || c == 'X') && (at(i + 1) == 'p' || at(i + 1) == 'P')) {
                last = ExpName;
                lastKind = TokenKind::Function;
                ++i;
            } else {
                tokens.append(std::string(1, c), kind, column(i));
            }
        } else if (c == '-') {
            const bool unary = isIn(text[i - 1], "(pP");
            tokens.append(unary ? "@" : "-", TokenKind::Minus, column(i));
        } else if (kind >= TokenKind::Number && kind == lastKind) {  // a number or a name goes on
            last += c;
            if (kind == TokenKind::Name)
                lastKind = nameKind(last, at(i + 1));
        } else {
            tokens.append(std::string(1, c), kind, column(i));
        }
    }

    TokenList kept;
    for (int t = 1; t <= tokens.count(); ++t)
        if (tokens.texts[t] != " ")
            kept.append(std::move(tokens.texts[t]), tokens.kinds[t], tokens.columns[t]);
    tokens = std::move(kept);
}

}  // namespace zolva
