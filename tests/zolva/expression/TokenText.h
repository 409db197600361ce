#pragma once
// A token list as one line of text, for comparing with tables.
#include <string>

#include "zolva/expression/TokenList.h"

namespace zolva {

// "x 100, + 20, y 100"
inline std::string tokensWithKinds(const TokenList& tokens)
{
    std::string text;
    for (int t = 1; t <= tokens.count(); ++t)
        text += (t > 1 ? ", " : "") + tokens.texts[t] + " " + std::to_string(tokens.kinds[t]);
    return text;
}

// "x y +"
inline std::string tokenTexts(const TokenList& tokens)
{
    std::string text;
    for (int t = 1; t <= tokens.count(); ++t)
        text += (t > 1 ? " " : "") + tokens.texts[t];
    return text;
}

}  // namespace zolva
