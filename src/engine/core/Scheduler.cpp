/*
 * Resumes coroutines and runs delayed calls as the clock's frames and seconds pass. A wait inside
 * a routine stores in its Task where and when to continue; runDue and runWaitingFor later pick the
 * tasks whose moment has come. Stopping or cancelling only marks an entry, and sweep erases the
 * marked ones, so indices stay valid while a loop walks the lists.
 */
#include "engine/core/Scheduler.h"

#include "engine/Runtime.h"

namespace {

/// Keeps a wait of a whole number of frames from lasting one more through rounding.
constexpr double timeTolerance = 1e-5;

}  // namespace

// Returning the handle runs the awaited routine at once. When that one finishes, its final suspend
// passes control back to `caller`.
Routine::Handle Routine::await_suspend(Handle caller) const {
    handle_.promise().task = caller.promise().task;
    handle_.promise().caller = caller;
    return handle_;
}

void Routine::await_resume() const {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void Wait::await_suspend(Routine::Handle routine) const {
    Runtime::current().scheduler.suspend(*routine.promise().task, routine, what_, seconds_);
}

Routine waitUntil(std::function<bool()> condition) {
    while (!condition()) co_await nextFrame();
}

void Scheduler::start(Component& owner, Routine routine, std::string_view name) {
    // Each Task has its own allocation, so the pointer kept in the promises survives growth of the
    // list.
    Task& task = *tasks_.emplace_back(new Task{std::move(routine), owner, std::string(name)});
    task.routine.handle_.promise().task = &task;
    task.resumeAt = task.routine.handle_;
    resume(task);
}

void Scheduler::resume(Task& task) {
    task.resumeAt.resume();
    // This asks about the outermost routine, whichever inner one was just resumed. Its stored
    // exception is rethrown below inside `guarded`.
    if (!task.routine.handle_.done()) return;
    task.ended = true;
    task.owner->guarded([&] { task.routine.await_resume(); });
}

void Scheduler::stop(const std::function<bool(const Task&)>& chosen) {
    for (const auto& task : tasks_)
        if (!task->ended && chosen(*task)) task->ended = true;
}

void Scheduler::suspend(Task& task, std::coroutine_handle<> routine, Wait::For what, float seconds) const {
    task.resumeAt = routine;
    task.waitsFor = what;
    task.sinceFrame = clock_.frame;
    task.dueAt = seconds + (what == Wait::For::RealTime ? clock_.realSeconds() : clock_.gameSeconds);
}

bool Scheduler::gameTimeReached(double moment) const {
    return clock_.scale > 0 && clock_.gameSeconds + timeTolerance >= moment;
}

bool Scheduler::isDue(const Task& task) const {
    // A routine that waits during this frame continues in a later one at the earliest, even after
    // a wait of 0 seconds.
    if (task.ended || task.sinceFrame == clock_.frame) return false;
    switch (task.waitsFor) {
        case Wait::For::Frame: return true;
        case Wait::For::GameTime: return gameTimeReached(task.dueAt);
        case Wait::For::RealTime: return clock_.realSeconds() + timeTolerance >= task.dueAt;
        // Physics steps and the end of the frame are served by runWaitingFor.
        default: return false;
    }
}

// These loops go by index, and only as far as the lists reached when they began: what runs may add to them.

void Scheduler::runDue() {
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i)
        if (isDue(*tasks_[i])) resume(*tasks_[i]);

    for (std::size_t i = 0, count = calls_.size(); i < count; ++i) {
        DelayedCall& call = calls_[i];
        if (!call.owner || !gameTimeReached(call.dueAt)) continue;
        Component& owner = *call.owner;
        // A copy, because the action may add calls, which can move the list and leave `call`
        // dangling.
        const std::function<void()> action = call.action;
        // Counted from the due time, not from now, so lateness does not add up: due at 2.0 with
        // interval 0.5, the next is at 2.5.
        if (call.interval > 0)
            call.dueAt += call.interval;
        else
            call.owner = nullptr;
        owner.guarded(action);
    }
}

void Scheduler::runWaitingFor(Wait::For moment) {
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i)
        if (!tasks_[i]->ended && tasks_[i]->waitsFor == moment) resume(*tasks_[i]);
}

void Scheduler::sweep() {
    std::erase_if(tasks_, [](const auto& task) { return task->ended; });
    std::erase_if(calls_, [](const DelayedCall& call) { return !call.owner; });
}

void Scheduler::delay(Component& owner, std::string_view name, float seconds, float interval,
                      std::function<void()> action) {
    calls_.push_back({owner, std::string(name), clock_.gameSeconds + seconds, interval, std::move(action)});
}

void Scheduler::cancel(const Component& owner, std::string_view name) {
    // An empty name cancels all calls of the owner.
    for (DelayedCall& call : calls_)
        if (call.owner == &owner && (name.empty() || call.name == name)) call.owner = nullptr;
}
