#pragma once

/// Spreads the enemies or diamonds of one kind that a mission asks for over the first chunks of the run.
struct MissionQuota {
    enum class State { Normal, HeldBack, Forced };
    /// How the last attempt to force one went.
    enum class Mark { None, Done, Refused };

    static constexpr int lastChunk = 7;

    void setTarget(int count) { Kvota = Kvota_locked = static_cast<float>(lastChunk) / static_cast<float>(count); }
    bool isDue(int chunkCounter) const { return chunkCounter == static_cast<int>(Kvota) && chunkCounter <= lastChunk; }
    void advance() { Kvota += Kvota_locked; }

    int entityType = 0;
    /// The mission manager's flag: the level has a mission of this kind.
    const bool* active = nullptr;
    State state = State::Normal;
    /// "Quota": the chunk in which the next one is due; and the step from one to the next.
    float Kvota = 0, Kvota_locked = 0;
    /// "Exists in the pool": refused when the pooled one was busy, so that one must be made.
    Mark postoji_u_poolu = Mark::None;
    /// "Placed in the chunk": refused when no slot so far could take one.
    Mark postavljen_u_prefabu = Mark::None;
};
