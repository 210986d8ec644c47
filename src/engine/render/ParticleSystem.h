#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

/// Emits sprites that fly, spin, grow and fade.
class ParticleSystem : public Renderer {
public:
    static void describe(Type<ParticleSystem>& type);

    /// Starts the burst and the steady emission, here and in the emitters below this one.
    void play();
    /// Stops emitting; what is in the air flies on.
    void stop();
    /// While it emits or anything is in the air.
    bool isPlaying() const;
    void emit(int count);
    int particleCount() const { return static_cast<int>(particles_.size()); }

    Rect bounds() const override;
    void draw(Canvas& canvas) const override;

    /// What a new particle draws a value from.
    struct Range {
        float low, high;

        float pick() const;
    };

    Sprite image = Sprite::white();
    /// Particles a second.
    float rate = 0;

private:
    enum class Space { World, Local };

    struct Particle {
        Vec2 position, velocity;
        float size, angle, spin;
        float life, age;
        Color color;
    };

    void onEnable() override { playsNext_ = playOnStart_; }
    void onDisable() override;
    void onLateUpdate() override;

    void begin();
    void advance(float seconds);
    /// The object's pose in the picture's plane: a model that turns to one side does not flatten its particles, and one
    /// that is mirrored mirrors them.
    Mat4 flatPose() const;
    Mat4 particlesToWorld() const { return space_ == Space::Local ? flatPose() : Mat4(1); }

    int burst_ = 0;
    float duration_ = 1;
    bool loop_ = true, playOnStart_ = true, prewarm_ = false, realTime_ = false, additive_ = false;
    Space space_ = Space::World;
    Range life_{1, 1}, speed_{0, 0}, size_{1, 1}, spin_{0, 0}, angle_{0, 0};
    float direction_ = 90, spread_ = 360;
    Vec2 area_{0};
    float gravity_ = 0, drag_ = 0, endSize_ = 1, fadeIn_ = 0;
    Color endColor_{1, 1, 1, 0};
    std::vector<Color> colors_;

    std::vector<Particle> particles_;
    /// Playing on start waits for the end of the frame's updates, by when the object has been put in its place.
    bool playsNext_ = false;
    bool emitting_ = false;
    float elapsed_ = 0;
    /// The fraction of a particle that the steady emission has yet to send.
    float owed_ = 0;
};
