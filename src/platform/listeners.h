#pragma once

#include <algorithm>
#include <vector>

namespace fern::platform {

/// Those who hear a service's reports. Adding one twice adds nothing, and one removed during a report is not told.
template <typename Listener>
class Listeners {
public:
    void add(Listener& listener) {
        if (!has(&listener)) all_.push_back(&listener);
    }
    void remove(Listener& listener) { std::erase(all_, &listener); }

    template <typename Report, typename... Arguments>
    void tell(Report report, const Arguments&... arguments) const {
        for (Listener* listener : std::vector(all_)) {
            if (has(listener)) (listener->*report)(arguments...);
        }
    }

private:
    bool has(const Listener* listener) const { return std::ranges::find(all_, listener) != all_.end(); }

    std::vector<Listener*> all_;
};

}  // namespace fern::platform
