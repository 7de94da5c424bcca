#include "chapters/chapter2/lid.h"

#include <optional>
#include <vector>

namespace fern::chapters::chapter2 {
namespace {

using timeline::Matrix;
using timeline::Point;

constexpr int kSteps = 6;
constexpr double kTurn = 75;
/// The lid's own point that it turns about, and where that point starts and lands.
constexpr Point kPivot{27.5, 32};
constexpr Point kStart{-19, 92.4};
constexpr Point kLanding{-10, 223.4};

/// Beyond its landing the track ends, and the lid lies as it landed.
timeline::TransformTrack tumble() {
    std::vector<std::optional<Matrix>> entries;
    for (int step = 0; step <= kSteps; ++step) {
        const double share = static_cast<double>(step) / kSteps;
        entries.emplace_back(Matrix::placing(kStart + (kLanding - kStart) * share, kTurn * share, {1, 1}, kPivot));
    }
    return timeline::TransformTrack::ofPlanar(entries);
}

}  // namespace

egg3mv1_6_325::egg3mv1_6_325() : trackAnimator_({tumble()}) {
    // It falls once, and lies still from the last of its clip's frames on.
    afterPlacing([this] {
        if (currentFrame() == frameCount()) stop();
    });
    trackAnimator_.bind({this, "__id1_"});
}

}  // namespace fern::chapters::chapter2
