#pragma once

#include <cstdint>

/// A small generator that gives the same numbers on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : state_(seed) {}

    /// Excludes `high`; gives `low` when the range is empty.
    int range(int low, int high);
    /// Includes `high`.
    float range(float low, float high);

private:
    std::uint64_t next();

    std::uint64_t state_;
};

/// For everything that can change how the game goes.
RandomStream& gameRandom();
/// For particles and other decoration, so that looks never change a run.
RandomStream& decorRandom();
