#pragma once

#include <glm/vec4.hpp>

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Field.h"

enum class Ease { Linear, Smooth, In, Out, Back, Bounce, Step };

Ease readEase(const Field& field);
/// Maps 0..1 to 0..1; `Back` overshoots on the way.
float eased(Ease ease, float fraction);

/// A value of up to four numbers over one cycle, which runs from 0 to 1: eased keys or a sine wave.
class Curve {
public:
    using Value = glm::vec4;
    using ValueReader = std::function<Value(const Field&)>;

    struct Style {
        Ease ease = Ease::Smooth;
        /// Its values are frames or switches, which cannot be mixed.
        bool discrete = false;
        /// What a wave with no centre swings about.
        Value neutral{0};
    };

    /// Reads keys as docs/clips.md describes them; times in seconds are taken as part of `length`.
    Curve(const Field& field, float length, const Style& style, const ValueReader& readValue);

    /// The latest of the key times that are given in seconds, or 0.
    static float lastSecond(std::string_view keys);

    /// When `closed`, the last key leads round to the first.
    Value at(float fraction, bool closed) const;

private:
    struct Key {
        float at;
        Ease ease;
        Value value;
    };

    std::vector<Key> keys_;
    Value centre_{0}, amplitude_{0};
};

/// Seconds or "50%", as a fraction of `length`.
float readClipTime(const Field& field, float length);
