/*
 * Supplies the generator's default seed source, the steady clock.
 */
#include "platform/Random.h"

#include <chrono>

Random::Random() : source_(&Random::clockSeed)
{}

std::uint32_t Random::clockSeed()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    // Keeps only the low 32 bits of the tick count.
    return static_cast<std::uint32_t>(ticks);
}
