/*
 * Lists each unknown's letter in a formula by tokenising it as the evaluator does and then
 * scanning every token's text.
 */
#include "zolva/expression/UnknownLetters.h"

#include "zolva/expression/Equation.h"

namespace zolva {

std::vector<UnknownLetter> unknownLetters(const std::string& formula)
{
    TokenList tokens;
    DecomToBlk(formula, tokens);
    std::vector<UnknownLetter> letters;
    for (int t = 1; t <= tokens.count(); ++t) {
        const std::string& text = tokens.texts[t];
        // Letters inside names count too: a letter's column is its token's column plus its offset,
        // so exp at column 4 puts its x at column 5.
        for (std::size_t i = 0; i < text.size(); ++i)
            if (const int row = unknownRow(text[i]))
                letters.push_back({row, tokens.columns[t] + static_cast<int>(i), text});
    }
    return letters;
}

}  // namespace zolva
