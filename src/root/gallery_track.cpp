#include "root/gallery_track.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "shell/gallery.h"

namespace fern::root {
namespace {

using timeline::Matrix;
using timeline::Point;

constexpr double kScale = .9136658;
/// The egg's base, in its own units, and the point of the page on which it stays.
constexpr Point kBase{-48.95, -29};
constexpr Point kUprightOrigin{432.665619, 779.733215};
constexpr Point kGround = kUprightOrigin + kBase * kScale;

struct Key {
    int frame;
    double turn;
};

/// It tips to the left, swings five times and rights itself. The loop is no whole number of these cycles, so the egg
/// steps back a little where the loop closes.
constexpr double kTipped = -6.995;
constexpr double kNearlyUpright = -.33746;
constexpr std::array kCycle{Key{0, 0},
                            Key{6, kTipped},
                            Key{11, kNearlyUpright},
                            Key{16, kTipped},
                            Key{21, kNearlyUpright},
                            Key{26, kTipped},
                            Key{31, kNearlyUpright},
                            Key{37, 0}};
constexpr int kCycleFrames = kCycle.back().frame + 1;

double turnAt(int frame) {
    const auto* to = std::ranges::lower_bound(kCycle.begin() + 1, kCycle.end(), frame, {}, &Key::frame);
    const auto* from = to - 1;
    return std::lerp(from->turn, to->turn, static_cast<double>(frame - from->frame) / (to->frame - from->frame));
}

}  // namespace

timeline::TransformTrack galleryTrack() {
    std::vector<std::optional<Matrix>> entries(shell::Gallery::kLoopEnd.sceneFrame);
    for (int i = 0; i < std::ssize(entries); ++i) {
        // A gap between two cycles holds the egg upright.
        const int frame = i % kCycleFrames;
        if (frame > 0 || i == 0) entries[i] = Matrix::placing(kGround, turnAt(frame), {kScale, kScale}, kBase);
    }
    return timeline::TransformTrack::ofPlanar(entries, timeline::TransformTrack::Colours::AsDrawn);
}

}  // namespace fern::root
