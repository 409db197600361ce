#pragma once
// Testing a uniform draw against a probability without leaving integers. A draw of the program's
// generator is its new seed times 2^-32, so "draw < p" holds exactly when the new seed lies below
// ceil(p × 2^32): comparing the seed with that limit gives the answer of the Extended comparison.
#include <cstdint>

#include "Extended.h"
#include "Random.h"

// The limit of "draw < p": 0 for p <= 0 (never), 2^32 for p > 1 - 2^-32 (always).
std::uint64_t drawLimit(Extended p);

// Draws once and tells whether the draw lies below the probability of `limit`.
inline bool drawsBelow(Random& random, std::uint64_t limit)
{
    random.nextReal();
    return random.seed() < limit;
}
