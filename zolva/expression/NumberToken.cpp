/*
 * Checks that the text is only digits with at most one point, then converts it with strtold while
 * a CLocaleScope is alive, and refuses a value that overflows to infinity.
 */
#include "zolva/expression/NumberToken.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/CLocale.h"

namespace zolva {

std::optional<Extended> numberTokenValue(std::string_view text)
{
    int points = 0;
    int digits = 0;
    for (const char c : text) {
        if (c == '.')
            ++points;
        else if (c >= '0' && c <= '9')
            ++digits;
        else
            return std::nullopt;
    }
    if (points > 1 || text.empty())
        return std::nullopt;
    // Text with no digit, such as "." alone, counts as 0.
    if (digits == 0)
        return Extended{0};

    const CLocaleScope cLocale;
    const std::string terminated(text);
    const Extended value = std::strtold(terminated.c_str(), nullptr);
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

}  // namespace zolva
