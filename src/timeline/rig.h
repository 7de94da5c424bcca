#pragma once

#include <span>
#include <string>
#include <vector>

#include "timeline/curve.h"
#include "timeline/picture.h"

namespace fern::timeline {

/// What can be set on each bone of a rig. Every channel counts from the drawn pose, so that poses add up:
/// 0 is "as drawn", also for the two scales and for the opacity.
enum class BoneChannel { Turn, X, Y, ScaleX, ScaleY, Alpha, Look };
constexpr int kBoneChannels = 7;

constexpr int channelOf(int bone, BoneChannel channel) {
    return bone * kBoneChannels + static_cast<int>(channel);
}
constexpr bool isLook(int channel) {
    return channel % kBoneChannels == static_cast<int>(BoneChannel::Look);
}

struct ChannelCurve {
    int channel = 0;
    Curve curve;
};

/// A jointed figure. Its origin is the point on the ground between its feet, and it is drawn facing right.
struct Rig {
    struct Bone {
        std::string name;
        /// Always an earlier bone; -1 for the ground.
        int parent = -1;
        Point pivot;
    };

    struct Look {
        /// Among the library's pictures; -1 shows nothing.
        int picture = -1;
        Skin skin;
    };

    struct Piece {
        int bone = 0;
        /// The bone's Look channel picks one.
        std::vector<Look> looks;
    };

    /// The foot is posed, and thigh and shin reach for it, so that it stays on the ground while the body moves.
    struct Leg {
        int thigh = 0;
        int shin = 0;
        int foot = 0;
    };

    /// A movement that runs on the figure's own clock, so that it goes on while its clip rests.
    struct Loop {
        int frames = 1;
        std::vector<ChannelCurve> curves;
    };

    std::string name;
    std::vector<Bone> bones;
    /// Back to front.
    std::vector<Piece> pieces;
    std::vector<Leg> legs;
    std::vector<Loop> loops;

    std::size_t channels() const { return bones.size() * kBoneChannels; }

    /// Adds a loop to `pose` as it stands after `age` frames. Its looks only replace plain ones: shut eyes do not
    /// blink.
    void addLoop(int loop, int age, float weight, std::span<float> pose) const;

    /// Gives each bone the matrix that takes the drawing's units to the posed figure's.
    void solve(std::span<const float> pose, std::span<Matrix> posed) const;
};

}  // namespace fern::timeline
