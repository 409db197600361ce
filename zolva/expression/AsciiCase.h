#pragma once
// Names compare without regard to the case of ASCII letters.
#include <string>

namespace zolva {

inline std::string lowerAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace zolva
