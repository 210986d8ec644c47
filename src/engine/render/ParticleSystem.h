#pragma once

#include "engine/render/Renderer.h"

/// Emits sprites that fly, spin, grow and fade.
class ParticleSystem : public Renderer {
public:
    static void describe(Type<ParticleSystem>& type);

    /// Starts the burst and the steady emission, here and in the emitters below this one.
    void play();
    /// Stops emitting; what is in the air flies on.
    void stop();
    bool isPlaying() const;
    void emit(int count);

    Rect bounds() const override;
};
