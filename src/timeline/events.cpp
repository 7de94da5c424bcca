/*
 * Keeps handlers in the order of their numbers, and calls them in such a way that the list may
 * change during a call. Numbers are not reused, so `notify` can go on from the last one and stop
 * at the mark.
 */
#include "timeline/events.h"

#include <algorithm>

namespace fern::timeline {

void EventSource::on(Event::Kind kind, Handler handler) {
    // Lapsed handlers are swept out here, and merely skipped in `notify`.
    std::erase_if(listeners_, [](const auto& listener) { return listener->handler.lapsed(); });
    const bool known = std::ranges::any_of(
        listeners_, [&](const auto& listener) { return listener->kind == kind && listener->handler == handler; });
    if (!known) listeners_.push_back(std::make_shared<const Listener>(Listener{kind, std::move(handler), added_++}));
}

void EventSource::off(Event::Kind kind, const Handler& handler) {
    std::erase_if(listeners_,
                  [&](const auto& listener) { return listener->kind == kind && listener->handler == handler; });
}

bool EventSource::listensTo(Event::Kind kind) const {
    return std::ranges::any_of(
        listeners_, [&](const auto& listener) { return listener->kind == kind && !listener->handler.lapsed(); });
}

void EventSource::notify(const Event& event, std::uint64_t before) {
    // Any handler may change the list, so the next one is looked up by its number each time.
    for (std::uint64_t next = 0; hears(event.kind);) {
        const auto found = std::ranges::find_if(listeners_, [&](const auto& listener) {
            return listener->number >= next && listener->kind == event.kind && !listener->handler.lapsed();
        });
        // With `before` at 3, numbers 0 to 2 may run; number 3, added meanwhile, waits for the
        // next event.
        if (found == listeners_.end() || (*found)->number >= before) return;
        // A share of its own keeps the listener alive if its handler takes itself off.
        const std::shared_ptr<const Listener> listener = *found;
        next = listener->number + 1;
        listener->handler(event);
    }
}

}  // namespace fern::timeline
