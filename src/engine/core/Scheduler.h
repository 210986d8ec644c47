#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FrameClock.h"

/// A started routine, with the routines it is awaiting.
struct Task {
    Routine routine;
    Ref<Component> owner;
    std::string name;
    /// The innermost routine, which the next resumption continues.
    std::coroutine_handle<> resumeAt = {};
    Wait::For waitsFor = Wait::For::Frame;
    std::int64_t sinceFrame = 0;
    double dueAt = 0;
    bool ended = false;
};

/// Runs routines and delayed calls, each kind in the order started.
class Scheduler {
public:
    explicit Scheduler(const FrameClock& clock) : clock_(clock) {}

    void start(Component& owner, Routine routine, std::string_view name);
    /// Ends the routines for which `chosen` holds.
    void stop(const std::function<bool(const Task&)>& chosen);
    void suspend(Task& task, std::coroutine_handle<> routine, Wait::For what, float seconds) const;

    /// An interval of 0 calls once.
    void delay(Component& owner, std::string_view name, float seconds, float interval, std::function<void()> action);
    void cancel(const Component& owner, std::string_view name);

    /// The routines that wait for a frame or a time, then the delayed calls.
    void runDue();
    void runWaitingFor(Wait::For moment);
    /// Frees what has ended. No routine may be running.
    void sweep();

private:
    struct DelayedCall {
        Ref<Component> owner;
        std::string name;
        double dueAt;
        float interval;
        std::function<void()> action;
    };

    bool isDue(const Task& task) const;
    bool gameTimeReached(double moment) const;
    static void resume(Task& task);

    const FrameClock& clock_;
    std::vector<std::unique_ptr<Task>> tasks_;
    std::vector<DelayedCall> calls_;
};
