#pragma once

#include <vector>

#include "engine/animation/ClipSet.h"
#include "engine/core/Component.h"

/// The channels of a clip set tied to the objects below one root, with their rest values.
class Puppet {
public:
    /// Throws when a channel has no target.
    Puppet(const ClipSet& set, Object& root);

    /// Remembers the present pose as the one that fades out.
    void beginFade();
    /// Writes the pose of `clip` at `fraction` of its length; `weight` is how far the fade into it has come.
    void pose(const Clip& clip, float fraction, float weight);

private:
    struct Binding {
        Channel::Property property;
        Ref<Object> target;
        /// What has the property, when the object itself does not.
        Ref<Component> holder;
        bool opacity = false;
        /// The numbers that a clip has changed, and whose rest value is therefore kept here.
        Axes displaced = 0;
        Curve::Value rest{0}, fadeFrom{0};
    };

    static Binding bind(const Channel& channel, Object& root);
    Curve::Value read(const Binding& binding) const;
    void write(const Binding& binding, Curve::Value value) const;
    void poseChannel(Binding& binding, const Track* begin, const Track* end, bool loop, float fraction, float weight);

    const ClipSet& set_;
    std::vector<Binding> bindings_;
    std::vector<Sprite> restSprites_;
};
