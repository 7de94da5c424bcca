#pragma once

#include <functional>
#include <map>
#include <span>
#include <vector>

#include "baker/script.h"
#include "timeline/rig.h"

namespace fern::baker {

/// The channels of a layer itself. They are numbered below 0, since a rig's channels count up from there.
/// Like a rig's, each counts from "as drawn": a size of 1 is held as 0, and facing left as -2.
namespace channel {
enum : int { X = -12, Y, Turn, Size, Wide, Tall, Facing, Alpha, Red, Green, Blue, ShownFrame };
/// The weight of a rig's first loop; the others follow.
constexpr int kFirstLoop = 1 << 16;

constexpr bool isBone(int number) {
    return number >= 0 && number < kFirstLoop;
}
constexpr bool isLook(int number) {
    return isBone(number) && timeline::isLook(number);
}
constexpr bool isTurn(int number) {
    return number == Turn || (isBone(number) && number % timeline::kBoneChannels == 0);
}
}  // namespace channel

/// The value of every channel of one performer on every frame. Changes hold until the next change; what is added
/// lies on top of them and passes.
class Tracks {
public:
    explicit Tracks(int frames) : frames_(frames) {}

    int frames() const { return frames_; }
    /// Those that anything has touched.
    std::vector<int> channels() const;

    /// What a change that begins on `frame` starts from.
    double before(int channel, int frame) const;
    /// Without what is added.
    double held(int channel, int frame) const;
    double at(int channel, int frame) const;

    /// `value` is asked for each frame of the span, and the last holds on.
    void change(int channel, Span span, const std::function<double(int)>& value);
    void set(int channel, int frame, double value);
    /// A look does not add up: it takes the place of the held one, unless it is the plain look.
    void add(int channel, int frame, double value);
    /// Makes `at` give that value on that frame alone.
    void force(int channel, int frame, double value);

private:
    struct Track {
        std::vector<double> held;
        std::vector<double> added;
        /// The frame of the latest sudden change, from which a change on the same frame starts, and its value.
        int setOn = -1;
        double setTo = 0;
    };

    Track& track(int channel);

    int frames_;
    std::map<int, Track> tracks_;
};

/// The fewest keys that stay within `tolerance` of `value` on each frame of the span.
timeline::Curve fitCurve(Span span, double tolerance, const std::function<double(int)>& value);
/// The channels of a rig (`isBone`) or the weights of its loops, leaving out those that stay at 0.
std::vector<timeline::ChannelCurve> boneCurves(const Tracks& tracks, Span span);
std::vector<timeline::ChannelCurve> loopCurves(const Tracks& tracks, Span span);

}  // namespace fern::baker
