#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "timeline/ref.h"

namespace fern::timeline {

class DisplayObject;

struct Event {
    /// Press, Release and Tap go to the object under the finger, to each of its ancestors and last to the stage, which
    /// also hears of the presses and releases that meet nothing. The others go to one object.
    enum Kind { Press, Release, Tap, EachFrame, AddedToStage, RemovedFromStage };

    Kind kind = Press;
    /// The object that it happened to: the innermost one, and null on the bare stage.
    DisplayObject* target = nullptr;
    /// A Release that no finger made: the press was taken away, and no Tap follows.
    bool cancelled = false;
};

/// Something to call, with an identity: `{this, &Page::tapped}` is the same handler wherever it is written.
/// It lapses with its owner, if that is `Tracked`.
class Handler {
public:
    /// The method takes a `const Event&`, or nothing.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Handler(Owner* owner, Method method)
        : Handler(owner, method, std::bind_front(method, owner), Key{}) {}

    /// Any function, known by its owner and a name.
    template <class Owner, class Function>
    Handler(Owner* owner, std::string name, Function function)
        : Handler(owner, std::move(name), std::move(function), Key{}) {}

    void operator()(const Event& event) const { call_(event); }
    bool lapsed() const { return life_ && !*life_; }
    bool operator==(const Handler& other) const { return owner_ == other.owner_ && sameName_(name_, other.name_); }

private:
    struct Key {};

    template <class Owner, class Name, class Function>
    Handler(Owner* owner, Name name, Function function, Key /*unused*/)
        : owner_(owner), name_(std::move(name)), sameName_([](const std::any& a, const std::any& b) {
              return a.type() == b.type() && std::any_cast<const Name&>(a) == std::any_cast<const Name&>(b);
          }) {
        if constexpr (std::derived_from<Owner, Tracked>) life_.emplace(owner);
        if constexpr (std::invocable<Function, const Event&>) {
            call_ = std::move(function);
        } else {
            call_ = [function = std::move(function)](const Event&) { function(); };
        }
    }

    const void* owner_;
    std::any name_;
    bool (*sameName_)(const std::any&, const std::any&);
    std::optional<Ref<const Tracked>> life_;
    std::function<void(const Event&)> call_;
};

/// Calls its handlers in the order in which they were added.
class EventSource : public Tracked {
public:
    /// Adding a handler that is already there adds nothing. One added during an event does not hear that event.
    void on(Event::Kind kind, Handler handler);
    /// One removed during an event is not called.
    void off(Event::Kind kind, const Handler& handler);
    bool listensTo(Event::Kind kind) const;

private:
    friend class DisplayObject;
    friend class Pointer;
    friend class Stage;

    struct Listener {
        Event::Kind kind;
        Handler handler;
        std::uint64_t number;
    };

    /// Only the listeners that were added before `mark()` gave `before` are called.
    void notify(const Event& event, std::uint64_t before);
    void notify(const Event& event) { notify(event, mark()); }
    std::uint64_t mark() const { return added_; }
    /// Whether the next handler of an event may still run.
    virtual bool hears(Event::Kind /*kind*/) const { return true; }

    std::vector<std::shared_ptr<const Listener>> listeners_;
    std::uint64_t added_ = 0;
};

}  // namespace fern::timeline
