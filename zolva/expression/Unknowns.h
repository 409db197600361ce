#pragma once
// The unknowns: their letters, the unknowns list (row numbers 1 = X, 2 = Y, 3 = Z, 4 = U, 5 = V
// in ascending order, 0 for an unused entry) and the values list parallel to it.
#include <array>
#include <string>
#include <string_view>

#include "platform/AsciiCase.h"
#include "platform/Extended.h"

namespace zolva {

// The unknowns' letters by row number: row k at index k - 1. Formulas write them in either case;
// windows and zolva-batch show them in upper case.
inline constexpr std::array<char, 5> UnknownLetters{'x', 'y', 'z', 'u', 'v'};

// The row number of an unknown's letter in either case; 0 for any other character.
constexpr int unknownRow(char c)
{
    for (std::size_t i = 0; i < UnknownLetters.size(); ++i)
        if (lowerAscii(c) == UnknownLetters[i])
            return static_cast<int>(i) + 1;
    return 0;
}

// The letter of row k's unknown as windows and messages show it: "X" ... "V".
inline std::string shownLetter(int row)
{
    return std::string(1, upperAscii(UnknownLetters[static_cast<std::size_t>(row) - 1]));
}

using UnknownsList = std::array<int, UnknownLetters.size()>;
using ValuesList = std::array<Extended, UnknownLetters.size()>;

// The unknowns list of a function: the row of every unknown whose letter occurs anywhere in its
// text, in either case, even inside a name (the x of exp counts).
inline UnknownsList unknownsOf(std::string_view function)
{
    UnknownsList unknowns{};
    std::size_t count = 0;
    for (int row = 1; row <= static_cast<int>(UnknownLetters.size()); ++row)
        for (const char c : function)
            if (unknownRow(c) == row) {
                unknowns[count++] = row;
                break;
            }
    return unknowns;
}

// How many entries of an unknowns list are in use.
inline int unknownsCount(const UnknownsList& unknowns)
{
    int count = 0;
    while (count < static_cast<int>(unknowns.size()) && unknowns[count] != 0)
        ++count;
    return count;
}

}  // namespace zolva
