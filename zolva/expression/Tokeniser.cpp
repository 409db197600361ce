// NumOrNot and DecomToBlk: splitting a formula into tokens.

#include "platform/AsciiCase.h"
#include "zolva/expression/Equation.h"

namespace zolva {

namespace {

bool isIn(char c, const char* set)
{
    for (; *set != '\0'; ++set)
        if (c == *set)
            return true;
    return false;
}

// The kind of a name token after a character was appended; `next` is the formula's following
// character ('\0' at its end). sin, cos and tan wait when an "h" follows to become sinh, ...
int nameKind(const std::string& text, char next)
{
    const std::string name = lowerAscii(text);
    if (name == "sin" || name == "cos" || name == "tan")
        return (next == 'h' || next == 'H') ? TokenKind::Name : TokenKind::Function;
    static const char* const functions[] = {"sinh", "cosh", "tanh", "asin", "acos",
                                            "atan", "log",  "ln",   "abs"};
    for (const char* function : functions)
        if (name == function)
            return TokenKind::Function;
    return TokenKind::Name;
}

}  // namespace

int NumOrNot(char c)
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

void DecomToBlk(const std::string& formula, TokenList& tokens)
{
    const std::string text = formula.empty() ? std::string("0") : formula;
    const std::size_t length = text.size();
    auto at = [&](std::size_t i) { return i < length ? text[i] : '\0'; };

    tokens.clear();
    tokens.append(std::string(1, text[0]), NumOrNot(text[0]));
    for (std::size_t i = 1; i < length; ++i) {
        const char c = text[i];
        const int kind = NumOrNot(c);
        std::string& last = tokens.texts.back();
        int& lastKind = tokens.kinds.back();
        if (lastKind == TokenKind::E) {
            if ((c == 'x' || c == 'X') && (at(i + 1) == 'p' || at(i + 1) == 'P')) {
                last = "exp";
                lastKind = TokenKind::Function;
                ++i;
            } else {
                tokens.append(std::string(1, c), kind);
            }
        } else if (c == '-') {
            const bool unary = isIn(text[i - 1], "(pP");
            tokens.append(unary ? "@" : "-", TokenKind::Minus);
        } else if (kind < TokenKind::Number) {
            tokens.append(std::string(1, c), kind);
        } else if (kind == lastKind) {  // a number or a name goes on
            last += c;
            if (kind == TokenKind::Name)
                lastKind = nameKind(last, at(i + 1));
        } else {
            tokens.append(std::string(1, c), kind);
        }
    }

    TokenList kept;
    for (int t = 1; t <= tokens.count(); ++t)
        if (tokens.texts[t] != " ")
            kept.append(std::move(tokens.texts[t]), tokens.kinds[t]);
    tokens = std::move(kept);
}

}  // namespace zolva
