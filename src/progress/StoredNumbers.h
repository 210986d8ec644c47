#pragma once

#include <limits>
#include <string_view>

// Readers for stored numbers whose default is the least value they may have. What is absent, does not parse or lies
// outside `least` to `most` reads as `least`.

constexpr int anyAmount = std::numeric_limits<int>::max();

/// An integer key of the store.
int storedNumber(std::string_view key, int least = 0, int most = anyAmount);
/// One of the numbers of a text in which they are joined by "#".
int numberInList(std::string_view list, int position, int least = 0, int most = anyAmount);
