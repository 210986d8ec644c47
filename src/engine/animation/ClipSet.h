#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/render/Sprite.h"

/// One bit for each of a value's four numbers.
using Axes = unsigned;

/// One property of one object, which the tracks of any clip of a set may write.
struct Channel {
    enum class Property { Position, Rotation, Scale, Color, Alpha, Sprite, Active, Collider, Visible };

    std::string target;
    Property property;
    bool optional;
    /// The first track that names it, for errors.
    Element source;
};

struct Track {
    enum class Mode { Set, Add, Multiply };

    Curve::Value at(float clipFraction, bool loop) const;

    Curve curve;
    /// Its attribute's name.
    std::string_view property;
    int channel = 0;
    Mode mode = Mode::Set;
    Axes axes = 0;
    float phase = 0, cycles = 1;
    bool reversed = false;
};

struct ClipEvent {
    /// A fraction of the clip.
    float at;
    std::string method;
    Argument argument;
    /// The path from the animated object to the one that is told.
    std::string receiver;
    Element source;
};

struct Transition {
    int state = 0;
    /// The parameters that must be set, and those that must be clear.
    std::uint64_t needs = 0, forbids = 0;
    float exit = 0, fade = 0;
};

struct Clip {
    std::string name;
    float length = 1, fade = 0;
    bool loop = false;
    /// The parameters that entering this state clears.
    std::uint64_t clears = 0;
    /// Those of one channel stand together, in the order they were written.
    std::vector<Track> tracks;
    std::optional<Track> rootMotion;
    /// In order of time.
    std::vector<ClipEvent> events;
    std::vector<Transition> transitions;
};

/// The clips of one file, shared by all that play them. See docs/clips.md.
struct ClipSet {
    /// A file of assets/clips, named without ".xml"; read once.
    static std::shared_ptr<const ClipSet> load(std::string_view name);
    static std::shared_ptr<const ClipSet> parse(const Element& clips);

    /// -1 when there is none.
    int find(std::string_view clip) const;
    /// Its bit; 0 when there is none.
    std::uint64_t parameter(std::string_view name) const;

    std::string file;
    std::vector<Clip> clips;
    std::vector<Channel> channels;
    /// The values of sprite tracks are positions in this list.
    std::vector<Sprite> sprites;
    std::vector<std::string> parameters;
    std::uint64_t triggers = 0;
    std::vector<Transition> fromAnyState;
    int first = 0;
    bool hold = false, decor = false;
};
