/*
 * Applies a clip's tracks to the objects below a root. The constructor binds each channel of the
 * set to its object and component, so bindings and channels share one numbering. A pose goes
 * through the bindings, stacks the channel's tracks on the rest value, mixes in the value that
 * beginFade() recorded, and writes the result. The rest value is what the object had before clips
 * moved it, and numbers no longer animated return to it unless the set holds.
 */
#include "engine/animation/Puppet.h"

#include "engine/core/Log.h"
#include "engine/input/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Opacity.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using Property = Channel::Property;
using Value = Curve::Value;

Value packed(Quat q) { return {q.x, q.y, q.z, q.w}; }
// Quat's constructor takes w first, while Value keeps it last.
Quat unpacked(Value v) { return {v.w, v.x, v.y, v.z}; }

/// `chosen` on `axes`, and `others` on the rest.
Value merged(const Value& others, const Value& chosen, Axes axes) {
    return {axes & 1 ? chosen.x : others.x, axes & 2 ? chosen.y : others.y, axes & 4 ? chosen.z : others.z,
            axes & 8 ? chosen.w : others.w};
}

Value combined(Property property, const Value& base, const Track& track, const Value& value) {
    if (property == Property::Rotation) {
        // The curve has mixed angles, not quaternions, so keys 0 and 360 make a full turn.
        // Multiplying on the right turns within the base's own frame.
        const Quat rotation = fromEuler(value);
        return packed(track.mode == Track::Mode::Set ? rotation : unpacked(base) * rotation);
    }
    if (track.mode == Track::Mode::Set) return merged(base, value, track.axes);
    return track.mode == Track::Mode::Add ? base + value : base * value;
}

Value faded(Property property, const Value& from, const Value& to, float weight) {
    // Frames and switches change at once, at the very start of a fade.
    if (weight >= 1 || property >= Property::Sprite) return to;
    if (property == Property::Rotation) return packed(lerpClamped(unpacked(from), unpacked(to), weight));
    return from + (to - from) * weight;
}

bool isCollider(const Component& component) {
    return dynamic_cast<const Collider2D*>(&component) || dynamic_cast<const BoxCollider*>(&component);
}

Component* holderOf(Property property, const Object& target) {
    if (property == Property::Sprite) return target.tryGet<SpriteRenderer>();
    if (property == Property::Collider) {
        for (const auto& component : target.components())
            if (isCollider(*component)) return component.get();
        return nullptr;
    }
    // An Opacity takes the alpha if there is one; otherwise the renderer's colour does.
    if (auto* opacity = target.tryGet<Opacity>(); opacity && property == Property::Alpha) return opacity;
    return target.tryGet<Renderer>();
}

}  // namespace

Puppet::Puppet(const ClipSet& set, Object& root) : set_(set) {
    bindings_.reserve(set.channels.size());
    for (const Channel& channel : set.channels) bindings_.push_back(bind(channel, root));
    if (!set.sprites.empty()) restSprites_.resize(bindings_.size());
}

Puppet::Binding Puppet::bind(const Channel& channel, Object& root) {
    Binding binding{channel.property, channel.target.empty() ? &root : root.findBelow(channel.target), nullptr};
    if (binding.target && channel.property > Property::Scale && channel.property != Property::Active) {
        binding.holder = holderOf(channel.property, *binding.target);
        binding.opacity = dynamic_cast<Opacity*>(binding.holder.get()) != nullptr;
        if (!binding.holder && !channel.optional)
            channel.source.fail(fmt::format("{} has no component for this track", binding.target->path()));
        // An optional channel without its component is treated like one without its object: the
        // null target makes poses and fades pass it by.
        if (!binding.holder) binding.target = nullptr;
    }
    if (!binding.target && !channel.optional)
        channel.source.fail(fmt::format("there is no \"{}\" below {}", channel.target, root.path()));
    return binding;
}

// Must come before the first pose of the new clip, which would overwrite the values to fade from.
void Puppet::beginFade() {
    for (Binding& binding : bindings_)
        if (binding.target) binding.fadeFrom = read(binding);
}

void Puppet::pose(const Clip& clip, float fraction, float weight) {
    const Track* track = clip.tracks.data();
    const Track* const last = track + clip.tracks.size();
    int channel = 0;
    for (Binding& binding : bindings_) {
        // Tracks are sorted by channel, so one pass serves: with tracks of channels 0, 0 and 2,
        // channel 1 gets an empty range. Unless the set holds, it is still posed if displaced, to
        // bring it back to rest.
        const Track* const first = track;
        while (track != last && track->channel == channel) ++track;
        ++channel;
        if ((first != track || (binding.displaced && !set_.hold)) && binding.target)
            poseChannel(binding, first, track, clip.loop, fraction, weight);
    }
}

void Puppet::poseChannel(Binding& binding, const Track* begin, const Track* end, bool loop, float fraction,
                         float weight) {
    const Value present = read(binding);
    if (binding.property == Property::Sprite && !binding.displaced)
        restSprites_[&binding - bindings_.data()] = static_cast<SpriteRenderer&>(*binding.holder).sprite;
    // Numbers that no clip has displaced are taken afresh, so moves made elsewhere become the new
    // rest. Displaced ones keep theirs: rest 2 with a steady offset of 3 gives 5 again in the next
    // frame, not 8.
    binding.rest = merged(present, binding.rest, binding.displaced);

    Value value = binding.rest;
    Axes animated = 0;
    for (const Track* track = begin; track != end; ++track) {
        value = combined(binding.property, value, *track, track->at(fraction, loop));
        animated |= track->axes;
    }
    const Axes written = set_.hold ? animated : animated | binding.displaced;
    // During a fade, axes of the earlier clip are still on their way back to rest, so they stay
    // marked until the weight reaches 1; otherwise a half-way value would be taken as rest.
    binding.displaced = set_.hold || weight < 1 ? binding.displaced | animated : animated;
    value = merged(present, faded(binding.property, binding.fadeFrom, value, weight), written);
    // A sprite reads as -1 whichever one is shown, so the comparison says nothing and it is
    // written each time.
    if (value != present || binding.property == Property::Sprite) write(binding, value);
}

Value Puppet::read(const Binding& binding) const {
    const Object& target = *binding.target;
    const Component* holder = binding.holder.get();
    switch (binding.property) {
        case Property::Position: return {target.localPosition(), 0};
        case Property::Rotation: return packed(target.localRotation());
        case Property::Scale: return {target.localScale(), 0};
        case Property::Color: {
            const Color color = static_cast<const Renderer*>(holder)->color;
            return {color.r, color.g, color.b, color.a};
        }
        case Property::Alpha:
            return Value(binding.opacity ? static_cast<const Opacity*>(holder)->alpha
                                         : static_cast<const Renderer*>(holder)->color.a);
        case Property::Sprite: return Value(-1);  // Stands for the rest sprite.
        case Property::Active: return Value(target.activeSelf());
        case Property::Collider:
        case Property::Visible: return Value(holder->enabled());
    }
    return {};
}

void Puppet::write(const Binding& binding, Value value) const {
    Object& target = *binding.target;
    Component* holder = binding.holder.get();
    switch (binding.property) {
        case Property::Position: target.setLocalPosition(value); break;
        case Property::Rotation: target.setLocalRotation(unpacked(value)); break;
        case Property::Scale: target.setLocalScale(value); break;
        case Property::Color: static_cast<Renderer*>(holder)->color = {value.x, value.y, value.z, value.w}; break;
        // Clamped because an ease such as Back overshoots.
        case Property::Alpha:
            (binding.opacity ? static_cast<Opacity*>(holder)->alpha : static_cast<Renderer*>(holder)->color.a) =
                std::clamp(value.x, 0.f, 1.f);
            break;
        case Property::Sprite:
            // A negative value brings back the sprite that poseChannel() saved while the binding
            // was not yet displaced.
            static_cast<SpriteRenderer*>(holder)->sprite =
                value.x < 0 ? restSprites_[&binding - bindings_.data()] : set_.sprites[static_cast<size_t>(value.x)];
            break;
        case Property::Active: target.setActive(value.x != 0); break;
        case Property::Collider:
            for (const auto& component : target.components())
                if (isCollider(*component)) component->setEnabled(value.x != 0);
            break;
        case Property::Visible: holder->setEnabled(value.x != 0); break;
    }
}
