#pragma once

/// The player's two switches, as they are stored.
struct SoundSwitches {
    bool sound = true;
    bool music = true;

    /// On a first start both are on, and are stored so.
    static SoundSwitches loadOrCreate();
    void save() const;
};
