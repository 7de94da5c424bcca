#pragma once

#include <vector>

namespace fern::timeline {

/// One number over a clip's frames: straight between its keys, and level before the first and after the last.
/// Easing, arcs and blending are all worked out by the baker.
struct Curve {
    struct Key {
        float frame = 0;
        float value = 0;
    };

    std::vector<Key> keys;

    /// A curve without keys gives `otherwise`.
    float at(int frame, float otherwise = 0) const;
    bool moves() const { return keys.size() > 1; }
};

}  // namespace fern::timeline
