#pragma once
// The programs' random generator: a 32-bit linear congruential sequence. Each program owns one
// and hands it to its operations. Reseeding goes through one replaceable seed source, the clock
// by default, so tests and batch runs can fix the sequence.
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/Extended.h"

class Random {
public:
    using SeedSource = std::function<std::uint32_t()>;

    Random();  // seed 0, seed source the clock

    void setSeed(std::uint32_t seed) { seed_ = seed; }
    std::uint32_t seed() const { return seed_; }

    // Replaces where reseeding takes its seed from (the clock by default).
    void setSeedSource(SeedSource source) { source_ = std::move(source); }
    // The next reseed takes `seed` in place of the source's value (none: the source's again),
    // so that one run repeats another without replacing the source.
    void fixNextReseed(std::optional<std::uint32_t> seed) { fixed_ = seed; }
    void reseed()
    {
        seed_ = fixed_ ? *fixed_ : source_();
        fixed_.reset();
        lastReseed_ = seed_;
    }
    // The seed that the latest reseed set (0 before any): with it as the source's value, a run
    // that reseeds at its start draws the same again.
    std::uint32_t lastReseed() const { return lastReseed_; }

    // A value in [0, 1): the new seed times 2^-32.
    Extended nextReal()
    {
        step();
        return static_cast<Extended>(seed_) * 0x1p-32L;
    }

    // A value from 0 to n - 1 (0 when n is 0): the upper 32 bits of new seed × n.
    std::uint32_t nextBelow(std::uint32_t n)
    {
        step();
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(seed_) * n) >> 32);
    }

    static std::uint32_t clockSeed();

private:
    void step() { seed_ = seed_ * 134775813u + 1u; }

    std::uint32_t seed_ = 0;
    std::uint32_t lastReseed_ = 0;
    std::optional<std::uint32_t> fixed_;
    SeedSource source_;
};
