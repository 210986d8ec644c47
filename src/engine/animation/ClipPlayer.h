#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"

class Puppet;
struct Clip;
struct ClipSet;
struct Element;
struct Field;

/// What Animation and Animator share: a set of clips, and the posing of the objects below by one of them.
/// Positions in a clip are counted in its lengths.
class ClipPlayer : public Component {
public:
    /// Field: clips (a file of assets/clips), unless the clips stand inside the element.
    static void describe(Type<ClipPlayer>& type);

    /// The engine's, just before drawing: poses what began to play after this frame's animation hooks.
    static void applyPendingPoses();

    ClipPlayer();
    ~ClipPlayer() override;

protected:
    const ClipSet& clips() const;
    /// Throws when there is no such clip.
    int clipNamed(std::string_view name) const;
    /// The same for the clip that an attribute names, if it is there; else the set's first.
    int clipNamed(const Element& element, std::string_view attribute) const;

    /// Notes that another clip, or the same one anew, has begun; its pose is applied before the next picture.
    void begin(float fadeSeconds = 0);
    /// Applies the pose if it can have changed and can be seen, and moves a cross-fade on by `seconds`.
    void advancePose(const Clip& clip, float position, float seconds);
    void pose(const Clip& clip, float position);
    /// Sends the events after `from` up to `to`, or those at `from` too just after `begin`. Says whether the clip still
    /// plays, which a receiver may have changed.
    bool sendEvents(const Clip& clip, float from, float to);

private:
    virtual void onClipsRead(const Element& element) = 0;
    virtual void poseNow() = 0;
    void onAwake() override;

    void readFile(const Field& name);
    void readContent(const Element& element);
    Puppet& puppet();
    bool nearView();

    std::shared_ptr<const ClipSet> clips_;
    std::unique_ptr<Puppet> puppet_;
    float fadeSeconds_ = 0, fadeLeft_ = 0;
    int beginnings_ = 0, framesToViewCheck_ = 0;
    bool posePending_ = false, queued_ = false, atBeginning_ = false, settled_ = false, nearView_ = true;
};
