/*
 * Finds a value by binary search, so the keys must be in order of frame.
 */
#include "timeline/curve.h"

#include <algorithm>

namespace fern::timeline {

float Curve::at(int frame, float otherwise) const {
    if (keys.empty()) return otherwise;
    const auto time = static_cast<float>(frame);
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::frame);
    if (next == keys.begin()) return next->value;
    const Key& before = *(next - 1);
    if (next == keys.end()) return before.value;
    // Keys (1, 0) and (5, 8) give 0 + 8 * 2 / 4 = 4 at frame 3.
    return before.value + (next->value - before.value) * (time - before.frame) / (next->frame - before.frame);
}

}  // namespace fern::timeline
