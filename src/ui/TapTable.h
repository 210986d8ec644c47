#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

/// The collider names that a row of a tap table answers. A plain text stands for exactly that name.
struct TapName {
    enum class Match { Exact, Prefix, Part };

    TapName(const char* name, Match how = Match::Exact) : text(name), match(how) {}
    bool matches(std::string_view name) const;

    std::string_view text;
    Match match;
};

inline TapName startingWith(const char* prefix) { return {prefix, TapName::Match::Prefix}; }
inline TapName containing(const char* part) { return {part, TapName::Match::Part}; }

struct TapRow {
    TapName name;
    std::function<void()> action;
    /// An operation of `PlaySounds`, run after the action if sound is on.
    void (*sound)() = nullptr;
};

/// Runs the first row that matches `name`, and says whether there was one.
bool dispatchTap(std::string_view name, std::initializer_list<TapRow> rows);
