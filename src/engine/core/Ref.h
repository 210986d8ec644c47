#pragma once

#include <memory>
#include <typeinfo>

/// The base of everything a Ref can name.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    const std::shared_ptr<bool>& liveness() const { return alive_; }

protected:
    ~Tracked() { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void throwEmptyRef(const std::type_info& pointerType);

/// A checked handle to an object or a component: it reads as empty once its target is destroyed, and using an empty one
/// throws. Whatever is kept beyond the current call is kept in a Ref.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target_(&target), alive_(target.liveness()) {}
    Ref(T* target) : target_(target), alive_(target ? target->liveness() : nullptr) {}

    /// Null when empty.
    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get()) throwEmptyRef(typeid(T*));
        return *target_;
    }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};
