#pragma once

#include <memory>

namespace fern::timeline {

/// The base of anything that others may outlive. A `Ref` to it empties, and its handlers lapse, when it is gone.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

protected:
    /// Counts as gone from now on, although a running script may still be using its memory.
    void expire() { life_.reset(); }
    bool expired() const { return life_ == nullptr; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<const bool> life_ = std::make_shared<const bool>();
};

/// A pointer that owns nothing and turns null when its object is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {
        if (object != nullptr) life_ = static_cast<const Tracked*>(object)->life_;
    }

    T* get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !life_.expired(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<const bool> life_;
};

}  // namespace fern::timeline
