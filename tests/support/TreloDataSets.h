#pragma once
// Data sets made for tests and measurements, drawn with the program's generator from a seed: a
// three-class set (four measurements, one column per class holding 1 or 0) and a noisy curve.
#include <cmath>
#include <string>

#include "platform/NumberText.h"
#include "platform/Random.h"

namespace trelo {

// A value spread around 0 with a standard deviation near `spread` (a sum of four draws).
inline Extended noise(Random& random, Extended spread)
{
    Extended sum = 0;
    for (int n = 0; n < 4; ++n)
        sum += random.nextReal() - 0.5L;
    return sum * spread * std::sqrt(3.0L);
}

inline std::string decimals(Extended value)
{
    return plainNumberText(value, 12, 2);
}

// `perClass` rows of each class, in class order, as comma-separated text with a header.
inline std::string threeClassCsv(int perClass, std::uint32_t seed)
{
    static constexpr Extended Centres[3][4] = {
        {5.0L, 3.4L, 1.5L, 0.25L}, {5.9L, 2.8L, 4.3L, 1.3L}, {6.6L, 3.0L, 5.5L, 2.0L}};
    Random random;
    random.setSeed(seed);
    std::string text = "length a,width a,length b,width b,first,second,third\n";
    for (int c = 0; c < 3; ++c)
        for (int n = 0; n < perClass; ++n) {
            for (const Extended centre : Centres[c])
                text += decimals(centre + noise(random, 0.3L)) + ",";
            text += std::string(c == 0 ? "1,0,0" : c == 1 ? "0,1,0" : "0,0,1") + "\n";
        }
    return text;
}

// y = sin(x) + noise for x evenly spread over 0..2π.
inline std::string noisyCurveCsv(int rows, Extended spread, std::uint32_t seed)
{
    Random random;
    random.setSeed(seed);
    std::string text = "x,y\n";
    for (int n = 0; n < rows; ++n) {
        const Extended x = 6.283185307179586L * n / (rows - 1);
        text += plainNumberText(x, 12, 4) + "," +
                plainNumberText(std::sin(x) + noise(random, spread), 12, 4) + "\n";
    }
    return text;
}

// The same table with semicolons, decimal commas and CRLF line ends.
inline std::string semicolonDialect(const std::string& csv)
{
    std::string text;
    for (const char c : csv)
        text += c == ','    ? std::string(";")
                : c == '.'  ? std::string(",")
                : c == '\n' ? std::string("\r\n")
                            : std::string(1, c);
    return text;
}

}  // namespace trelo
