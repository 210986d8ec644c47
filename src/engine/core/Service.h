#pragma once

#include <memory>

/// Something the running game has one of, outside any scene: a cache, the physics world, a connection.
/// It is made on first use and outlives every object.
class Service {
public:
    virtual ~Service() = default;

    /// At the beginning of each frame, on the game thread.
    virtual void onFrame() {}
    /// After a scene has replaced the last one and has woken.
    virtual void onSceneLoaded() {}
    /// After the components have been told that the game quits.
    virtual void onQuit() {}
    /// Whether it still waits for something from outside, such as an answer, that the quit gives a little time to come.
    /// The quit goes on calling `onFrame` meanwhile.
    virtual bool waiting() const { return false; }
};

/// Makes the service and points `slot` at it until the engine ends.
void createService(Service*& slot, std::unique_ptr<Service> (*make)());

template <class T>
T& service() {
    static Service* slot = nullptr;
    if (!slot) createService(slot, []() -> std::unique_ptr<Service> { return std::make_unique<T>(); });
    return static_cast<T&>(*slot);
}
