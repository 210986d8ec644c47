/*
 * Draws repeatable numbers by scrambling a 64-bit counter, and hands out the two streams that the
 * current Runtime holds.
 */
#include "engine/core/Random.h"

#include "engine/Runtime.h"

// SplitMix64.
std::uint64_t RandomStream::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomStream::range(int low, int high) {
    if (high <= low) return low;
    // Widened first, since the distance between two ints can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

float RandomStream::range(float low, float high) {
    // The top 24 bits fit a float exactly, so the quotient runs from 0 to 1 inclusive.
    constexpr float largest = (1 << 24) - 1;
    return low + (high - low) * (static_cast<float>(next() >> 40) / largest);
}

RandomStream& gameRandom() { return Runtime::current().gameStream; }
RandomStream& decorRandom() { return Runtime::current().decorStream; }
