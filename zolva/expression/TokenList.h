#pragma once
// The tokens of one formula: parallel lists of texts, kinds and columns. Slot 0 stays empty; the
// tokens stand in slots 1 to count(). The lists grow with the formula (no fixed capacity).
#include <string>
#include <vector>

namespace zolva {

// Token kinds double as priorities in the conversion to RPN: a stacked token leaves the stack
// when a token of equal or lower kind arrives.
namespace TokenKind {
inline constexpr int Blank = 0;  // " " and "="
inline constexpr int CloseParen = 10;  // ")"
inline constexpr int Plus = 20;  // "+"
inline constexpr int Minus = 21;  // "-", and the unary minus "@"
inline constexpr int Times = 30;  // "*", "/"
inline constexpr int Function = 50;  // sin, cos, tan, sinh, ..., exp, log, ln, abs
inline constexpr int Power = 60;  // "^"
inline constexpr int E = 70;  // "e", "E": Euler's number or the exponent operator
inline constexpr int OpenParen = 80;  // "("
inline constexpr int Unknown = 100;  // x, y, z, u, v in either case
inline constexpr int Number = 200;  // digits and "."
inline constexpr int Name = 300;  // everything else
}  // namespace TokenKind

struct TokenList {
    std::vector<std::string> texts{std::string()};
    std::vector<int> kinds{0};
    // The 1-based column of each token's first character in the formula; 0 where unknown.
    std::vector<int> columns{0};

    int count() const { return static_cast<int>(texts.size()) - 1; }

    void clear()
    {
        texts.assign(1, std::string());
        kinds.assign(1, 0);
        columns.assign(1, 0);
    }
    void append(std::string text, int kind, int column = 0)
    {
        texts.push_back(std::move(text));
        kinds.push_back(kind);
        columns.push_back(column);
    }
};

}  // namespace zolva
