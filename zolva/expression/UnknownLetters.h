#pragma once
// Where the letters of the unknowns stand in a formula: alone, read as the unknown, or inside a
// longer name (the x of exp), where the evaluator does not read them but the unknowns list of a
// function still counts them.
#include <string>
#include <vector>

namespace zolva {

struct UnknownLetter {
    int row = 0;  // 1 = X ... 5 = V
    int column = 0;  // 1-based
    std::string token;  // the token it stands in: the letter alone, or a name such as exp

    bool readAsUnknown() const { return token.size() == 1; }
};

// Every letter of an unknown in `formula`, in order.
std::vector<UnknownLetter> unknownLetters(const std::string& formula);

}  // namespace zolva
