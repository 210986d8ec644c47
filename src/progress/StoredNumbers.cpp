/*
 * Both readers send what they find through one range check, so a bad value falls back to `least`
 * instead of moving to the nearer bound.
 */
#include "progress/StoredNumbers.h"

#include "engine/core/Application.h"
#include "engine/core/Strings.h"

namespace {

// With a range of 0 to 10, a stored 12 reads as 0, not 10.
int withinOrLeast(std::optional<int> value, int least, int most) {
    return value && *value >= least && *value <= most ? *value : least;
}

}  // namespace

int storedNumber(std::string_view key, int least, int most) {
    return withinOrLeast(store().getInt(key, least), least, most);
}

int numberInList(std::string_view list, int position, int least, int most) {
    const std::vector<std::string> items = split(list, '#');
    return position < std::ssize(items) ? withinOrLeast(parseInt(items[position]), least, most) : least;
}
