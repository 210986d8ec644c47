/*
 * Builds a ClipSet from a tree of XML elements, either for a named file through the cache or for
 * an element handed to parse(). The reader goes through the root's children twice: first for the
 * clips, then for the transitions, which may lead to clips written further down. On the way times
 * become fractions of the clip's length, clip names become indices and parameter names become
 * bits. The clips share one list of channels, numbered in the order of first use, and one list of
 * sprites. Bad input is reported through fail() on the element or field concerned.
 */
#include "engine/animation/ClipSet.h"

#include <array>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/scene/Resources.h"

namespace {

using Property = Channel::Property;
using Mode = Track::Mode;

constexpr Axes axisX = 1, axisY = 2, axisZ = 4, axesXY = 3, axesXYZ = 7, allAxes = 15;

struct TrackKind {
    std::string_view name;
    Property property;
    Mode mode = Mode::Set;
    /// For a single coordinate.
    Axes axis = 0;
};

// Tracks of this name go to Clip::rootMotion in readTracks() and get no channel, so Puppet does
// not apply them.
constexpr std::string_view rootMotionName = "move";
// Several names write one property in different modes, so their tracks can stack on one channel.
// Track::property keeps a view of the name, which these literals outlast.
constexpr auto trackKinds = std::to_array<TrackKind>({
    {"position", Property::Position},
    {"x", Property::Position, Mode::Set, axisX},
    {"y", Property::Position, Mode::Set, axisY},
    {"z", Property::Position, Mode::Set, axisZ},
    {"offset", Property::Position, Mode::Add},
    {rootMotionName, Property::Position, Mode::Add},
    {"rotation", Property::Rotation},
    {"turn", Property::Rotation, Mode::Multiply},
    {"scale", Property::Scale},
    {"stretch", Property::Scale, Mode::Multiply},
    {"color", Property::Color},
    {"alpha", Property::Alpha},
    {"sprite", Property::Sprite},
    {"active", Property::Active},
    {"collider", Property::Collider},
    {"visible", Property::Visible},
});

const TrackKind* trackKind(std::string_view name) {
    const auto found = std::ranges::find(trackKinds, name, &TrackKind::name);
    return found == trackKinds.end() ? nullptr : &*found;
}

std::string trackAttributes() {
    std::string names = "of optional ease phase cycles";
    for (const TrackKind& kind : trackKinds) names.append(" ").append(kind.name);
    return names;
}

template <class T>
T valueOf(const Field& field) {
    T value{};
    read(field, value);
    return value;
}

/// The latest time in seconds that a clip's or track's element mentions.
float lastSecond(const Element& element) {
    // Keys "0: 1; 0.5: 2" and an event at 0.8 give 0.8, which becomes the length of a clip that
    // states none and is not like another.
    float last = 0;
    for (const auto& [name, value] : element.attributes) {
        if (trackKind(name)) last = std::max(last, Curve::lastSecond(value));
        if (name == "at") last = std::max(last, parseFloat(value).value_or(0));
    }
    for (const Element& child : element.children) last = std::max(last, lastSecond(child));
    return last;
}

class ClipReader {
public:
    explicit ClipReader(ClipSet& set) : set_(set) {}

    void readAll(const Element& root) {
        set_.file = root.file ? *root.file : "";
        set_.hold = attribute(root, "hold", false);
        set_.decor = attribute(root, "decor", false);
        // Parameters come before the clips, whose "clears" turns names into bits while they are
        // read.
        addParameters(root, "bools", false);
        addParameters(root, "triggers", true);

        const float fade = attribute(root, "fade", 0.f);
        for (const Element& child : root.children) {
            if (child.name == "clip")
                set_.clips.push_back(readClip(child, fade));
            else if (child.name != "to")
                child.fail(fmt::format("<{}> does not belong among clips", child.name));
        }
        if (set_.clips.empty()) root.fail("there are no clips");
        if (root.find("first")) set_.first = state(root, "first");

        // Only now, since they may lead to later clips.
        auto clip = set_.clips.begin();
        // The iterator steps once for each child that is not a "to". The first loop refuses names
        // other than "clip" and "to", so children and clips stay in step.
        for (const Element& child : root.children) {
            if (child.name == "to")
                set_.fromAnyState.push_back(readTransition(child));
            else
                readTransitions(child, *clip++);
        }
    }

private:
    void addParameters(const Element& root, std::string_view list, bool triggers) {
        const auto names = attribute(root, list, std::string());
        for (const std::string_view name : words(names)) {
            if (set_.parameter(name)) root.fail(fmt::format("there are two parameters \"{}\"", name));
            // A parameter is one bit of 64, so the 65th is refused; its shift would be undefined.
            if (set_.parameters.size() == std::numeric_limits<std::uint64_t>::digits) root.fail("too many parameters");
            set_.parameters.emplace_back(name);
            if (triggers) set_.triggers |= set_.parameter(name);
        }
    }

    // Finds clips read so far: in the first pass that limits "like" to clips written earlier, in
    // the second they are all there.
    int state(const Element& element, std::string_view name) const {
        const int index = set_.find(element.required(name));
        if (index < 0) element.fail(fmt::format("there is no clip \"{}\"", element.required(name)));
        return index;
    }

    std::uint64_t parameter(const Element& element, std::string_view name) const {
        const std::uint64_t bit = set_.parameter(name);
        if (!bit) element.fail(fmt::format("\"{}\" names no bool or trigger", name));
        return bit;
    }

    // Settles the length before reading tracks and events, because they store times as fractions
    // of it: with length 2, a key at 0.5 seconds is kept as 0.25.
    Clip readClip(const Element& element, float fade) {
        element.allowOnly("name length loop like reverse fade next clears " + trackAttributes_);
        Clip clip;
        if (element.find("like")) {
            // The copy brings length, loop, clears, tracks and root motion. It has no transitions
            // yet, since those are read in the second pass. Its curves hold fractions, so another
            // length stretches them.
            clip = set_.clips[state(element, "like")];
            clip.events.clear();
            if (attribute(element, "reverse", false)) {
                // A flip rather than a set, so reversing a reversed clip plays it forwards. Tracks
                // written in this element come later and are not turned.
                for (Track& track : clip.tracks) track.reversed = !track.reversed;
                if (clip.rootMotion) clip.rootMotion->reversed = !clip.rootMotion->reversed;
            }
        } else if (const float last = lastSecond(element); last > 0) {
            clip.length = last;
        }
        clip.name = element.required("name");
        if (set_.find(clip.name) >= 0) element.fail(fmt::format("there are two clips \"{}\"", clip.name));
        clip.length = attribute(element, "length", clip.length);
        if (clip.length <= 0) element.fail("a clip's length must be above 0");
        clip.loop = attribute(element, "loop", clip.loop);
        clip.fade = attribute(element, "fade", fade);
        const auto cleared = attribute(element, "clears", std::string());
        for (const std::string_view name : words(cleared)) clip.clears |= parameter(element, name);

        // Set aside so that readTracks() can strike out those which this clip writes anew. The
        // rest go back in front, so the clip's own tracks act on their result.
        inherited_ = std::exchange(clip.tracks, {});
        readTracks(element, clip);
        for (const Element& child : element.children) {
            if (child.name == "track") {
                child.allowOnly(trackAttributes_);
                readTracks(child, clip);
            } else if (child.name == "event") {
                clip.events.push_back(readEvent(child, clip.length));
            } else if (child.name != "to") {
                child.fail(fmt::format("<{}> does not belong in a clip", child.name));
            }
        }
        clip.tracks.insert(clip.tracks.begin(), inherited_.begin(), inherited_.end());
        // Puppet::pose() walks tracks and channels side by side and needs this order. The sort
        // must be stable, as tracks of one channel build on each other: an offset after a position
        // adds to it, while one before it is overwritten on the axes that the position sets.
        std::ranges::stable_sort(clip.tracks, {}, &Track::channel);
        std::ranges::stable_sort(clip.events, {}, &ClipEvent::at);
        return clip;
    }

    void readTracks(const Element& element, Clip& clip) {
        std::vector<std::string> targets = split(attribute(element, "of", std::string()), ',');
        if (targets.empty()) targets.emplace_back();
        for (const auto& [name, keys] : element.attributes) {
            const TrackKind* kind = trackKind(name);
            if (!kind) continue;
            Track track = readTrack(*kind, Field{keys, element}, clip.length);
            if (name == rootMotionName) {
                clip.rootMotion = track;
                continue;
            }
            for (const std::string& target : targets) {
                track.channel = channel(element, trim(target), kind->property);
                // Goes by attribute name as well as channel: a new "x" replaces an inherited "x"
                // but leaves an inherited "offset" on the same object.
                std::erase_if(inherited_, [&](const Track& old) {
                    return old.channel == track.channel && old.property == track.property;
                });
                clip.tracks.push_back(track);
            }
        }
    }

    Track readTrack(const TrackKind& kind, const Field& keys, float length) {
        const Element& element = keys.element;
        Curve::Style style;
        if (const std::string* ease = element.find("ease")) style.ease = readEase(Field{*ease, element});
        style.discrete = kind.property >= Property::Sprite;
        const bool scale = kind.property == Property::Scale;
        if (scale) style.neutral = Curve::Value(1);

        // A number that only some keys give is neutral in the others; a wave's amplitude has 0 there.
        Axes axes = 0;
        // The amplitude is known by where its text ends, so the fields that Curve passes on must
        // be views into this same text. For scale "1 1 1 wave 0.1 0.1" the amplitude's z is 0 and
        // z stays at 1; a neutral 1 there would make it swing.
        const char* const end = trim(keys.text).end();
        const bool wave = !style.discrete && contains(keys.text, "wave");
        Curve curve(keys, length, style, [&](const Field& field) {
            const bool amplitude = wave && field.text.end() == end;
            return readValue(kind, field, scale && !amplitude ? 1 : 0, axes);
        });
        Track track{std::move(curve), kind.name};
        track.mode = kind.mode;
        track.axes = axes;
        track.phase = attribute(element, "phase", 0.f);
        track.cycles = attribute(element, "cycles", 1.f);
        return track;
    }

    Curve::Value readValue(const TrackKind& kind, const Field& field, float missing, Axes& axes) {
        if (kind.property <= Property::Scale && !kind.axis) return {readVector(kind.property, field, missing, axes), 0};
        if (kind.property == Property::Color) {
            const auto color = valueOf<Color>(field);
            // Seven characters, such as "#ff8800", leave the object's alpha alone; a longer text
            // writes it too.
            axes |= field.text.size() > std::string_view("#rrggbb").size() ? allAxes : axesXYZ;
            return {color.r, color.g, color.b, color.a};
        }
        // A lone number fills all four places of the value, and the axes choose which of them
        // count.
        axes |= kind.axis ? kind.axis : allAxes;
        if (kind.property == Property::Sprite) {
            set_.sprites.push_back(valueOf<Sprite>(field));
            // Frames travel through the curve as list positions: the third sprite read is 2.
            // Puppet uses negative values for the rest sprite.
            return Curve::Value(static_cast<float>(set_.sprites.size() - 1));
        }
        return Curve::Value(kind.property > Property::Sprite ? valueOf<bool>(field) : valueOf<float>(field));
    }

    static Vec3 readVector(Property property, const Field& field, float missing, Axes& axes) {
        const auto numbers = valueOf<std::vector<float>>(field);
        if (numbers.empty() || numbers.size() > 3) field.fail("one, two or three numbers");
        axes |= property == Property::Rotation ? allAxes : numbers.size() == 2 ? axesXY : axesXYZ;
        if (numbers.size() > 1) return {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : missing};
        // One number means a turn about z ("90" is 0 0 90) or an even scale ("2" is 2 2 2); as a
        // position just 0 is accepted.
        if (property == Property::Position && numbers[0] != 0) field.fail("\"x y\" or \"x y z\"");
        return property == Property::Rotation ? Vec3(0, 0, numbers[0]) : Vec3(numbers[0]);
    }

    // The first track to name a channel settles whether it is optional. New channels go at the
    // end, so that numbers handed out earlier still hold.
    int channel(const Element& track, std::string_view target, Property property) {
        auto found = std::ranges::find_if(
            set_.channels, [&](const Channel& old) { return old.target == target && old.property == property; });
        if (found == set_.channels.end())
            found = set_.channels.insert(
                found, {std::string(target), property, attribute(track, "optional", false), track.bare(track.name)});
        return static_cast<int>(found - set_.channels.begin());
    }

    static ClipEvent readEvent(const Element& element, float length) {
        element.allowOnly("at call with on");
        const std::string* receiver = element.find("on");
        const std::string* argument = element.find("with");
        return {readClipTime(Field{element.required("at"), element}, length), element.required("call"),
                argument ? Argument(*argument) : Argument(), receiver ? *receiver : "", element.bare(element.name)};
    }

    void readTransitions(const Element& element, Clip& clip) const {
        for (const Element& child : element.children)
            if (child.name == "to") clip.transitions.push_back(readTransition(child));
        if (element.find("next")) {
            const int next = state(element, "next");
            clip.transitions.push_back({.state = next, .exit = 1, .fade = set_.clips[next].fade});
        }
    }

    Transition readTransition(const Element& element) const {
        element.allowOnly("state when exit fade");
        Transition transition{.state = state(element, "state")};
        const auto conditions = attribute(element, "when", std::string());
        for (const std::string_view condition : words(conditions)) {
            // "run !dead" puts the bit of run in needs and that of dead in forbids.
            const bool negated = condition.starts_with('!');
            const std::uint64_t bit = parameter(element, condition.substr(negated ? 1 : 0));
            (negated ? transition.forbids : transition.needs) |= bit;
        }
        transition.exit = attribute(element, "exit", conditions.empty() ? 1.f : 0.f);
        // The default is the fade of the clip entered, not of the one left.
        transition.fade = attribute(element, "fade", set_.clips[transition.state].fade);
        return transition;
    }

    ClipSet& set_;
    const std::string trackAttributes_ = trackAttributes();
    /// The tracks that the clip being read has from the one it is like.
    std::vector<Track> inherited_;
};

struct ClipCache : Service {
    std::map<std::string, std::shared_ptr<const ClipSet>, std::less<>> sets;
};

}  // namespace

// Leaves 0 to 1 as it is and brings other values above 0 and up to 1: with 2 cycles, 0.625 becomes
// 1.25 and then 0.25, while 1 becomes 2 and then 1. A phase of -0.25 at the start gives 0.75.
Curve::Value Track::at(float clipFraction, bool loop) const {
    float fraction = (reversed ? 1 - clipFraction : clipFraction) * cycles + phase;
    // The end of a cycle is its last key, not the next cycle's first.
    if (fraction < 0 || fraction > 1) fraction -= std::ceil(fraction) - 1;
    return curve.at(fraction, loop);
}

// Parsing comes before the entry is made, so a file that fails leaves nothing in the cache.
std::shared_ptr<const ClipSet> ClipSet::load(std::string_view name) {
    auto& sets = service<ClipCache>().sets;
    auto found = sets.find(name);
    if (found == sets.end())
        found = sets.emplace(name, parse(Resources::expanded(fmt::format("clips/{}.xml", name)))).first;
    return found->second;
}

std::shared_ptr<const ClipSet> ClipSet::parse(const Element& clips) {
    auto set = std::make_shared<ClipSet>();
    ClipReader(*set).readAll(clips);
    return set;
}

int ClipSet::find(std::string_view clip) const {
    const auto found = std::ranges::find(clips, clip, &Clip::name);
    return found == clips.end() ? -1 : static_cast<int>(found - clips.begin());
}

// The bit follows from the place in the list, so entries must not move once bits have been stored.
// The third name gives 1 << 2 = 4.
std::uint64_t ClipSet::parameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name);
    return found == parameters.end() ? 0 : std::uint64_t{1} << (found - parameters.begin());
}
