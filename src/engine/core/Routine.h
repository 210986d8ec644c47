#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

struct Task;

/// A resumable routine. It does nothing until a component starts it or another routine awaits it.
/// Pass its arguments by value, and write no capturing coroutine lambdas: the captures die first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept { return finished.promise().caller; }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        Task* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Awaiting a routine runs it as part of the one that waits.
    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// What a routine can wait for; made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class For { Frame, GameTime, RealTime, PhysicsStep, EndOfFrame };

    explicit Wait(For what, float seconds = 0) : what_(what), seconds_(seconds) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}

private:
    For what_;
    float seconds_;
};

/// Game time: it does not end while the time scale is 0.
inline Wait wait(float seconds) { return Wait(Wait::For::GameTime, seconds); }
inline Wait waitRealTime(float seconds) { return Wait(Wait::For::RealTime, seconds); }
inline Wait nextFrame() { return Wait(Wait::For::Frame); }
inline Wait nextPhysicsStep() { return Wait(Wait::For::PhysicsStep); }
inline Wait endOfFrame() { return Wait(Wait::For::EndOfFrame); }

/// Tests `condition` at once and then every frame. Capture only `this` and references: g++ 12 destroys other captures
/// twice inside a co_await expression.
Routine waitUntil(std::function<bool()> condition);
