#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Field.h"

/// A picture, as a cheap value. The default one is empty and draws nothing.
class Sprite {
public:
    Sprite() = default;

    /// "atlas/name", e.g. "ui/coin" or "Zastave/3"; throws when there is none.
    static Sprite named(std::string_view name);
    /// A plain square of one unit, also named "white".
    static Sprite white();
    static bool exists(std::string_view name);
    /// A picture made at run time from straight RGBA rows, top row first; it is one unit wide.
    static Sprite fromPixels(int width, int height, std::vector<std::uint8_t> rgba);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;
    const std::string& name() const;
    /// In world units.
    Vec2 size() const;
    /// The symbol's attribute `data-<key>`, or "".
    const std::string& note(std::string_view key) const;

    struct Data;
    const Data* data() const { return data_.get(); }

private:
    explicit Sprite(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

    std::shared_ptr<const Data> data_;
};

void read(const Field& field, Sprite& value);
