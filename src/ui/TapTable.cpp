/*
 * Tries the rows from first to last and stops at the first match, so an exact name must stand
 * before a prefix or part that covers it too.
 */
#include "ui/TapTable.h"

#include "engine/core/Strings.h"
#include "ui/PlaySounds.h"

bool TapName::matches(std::string_view name) const {
    if (match == Match::Exact) return name == text;
    return match == Match::Prefix ? name.starts_with(text) : contains(name, text);
}

bool dispatchTap(std::string_view name, std::initializer_list<TapRow> rows) {
    for (const TapRow& row : rows) {
        if (!row.name.matches(name)) continue;
        if (row.action) row.action();
        if (row.sound) playSound(row.sound);
        return true;
    }
    return false;
}
