// random.h: the game's own seeded generator; a seed makes every race reproducible.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace game {

// splitmix64: tiny, fast, and good enough for drawing paces. Its numbers are 24 random bits
// times 2^-24, so a single-precision result is always at least 0 and strictly below 1.
class Random {
public:
    explicit Random(uint64_t seed = 0) : m_state(seed) {}
    void seed(uint64_t seed) { m_state = seed; }
    void seedFromClock();
    float next() { return static_cast<float>(nextBits() >> 40) * 0x1p-24f; }

private:
    uint64_t nextBits() {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    uint64_t m_state;
};

}  // namespace game
