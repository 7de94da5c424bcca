#include <algorithm>
#include <cmath>

#include "baker/performer.h"

namespace fern::baker {
namespace {

using timeline::Matrix;
using timeline::Point;

/// Farther than this cannot be made up by settling: it would be seen to slide.
constexpr double kLongestSettle = 80;
/// A move of more than this in one frame is a cut, which shakes nothing.
constexpr double kCut = 150;

/// The tip of a loose part, as a weight on a spring.
class Spring {
public:
    /// How far it trails behind its anchor, once that has come to `anchor`.
    Point follow(Point anchor) {
        const Point speed = anchor - anchor_;
        if (length(speed) > kCut) {
            *this = Spring(anchor);
        } else {
            swing_ = swing_ * (1 - kDamping) - trail_ * kStiffness - (speed - speed_);
            trail_ = trail_ + swing_;
            anchor_ = anchor;
            speed_ = speed;
        }
        return trail_;
    }

    explicit Spring(Point anchor) : anchor_(anchor) {}

private:
    static constexpr double kStiffness = 0.14;
    static constexpr double kDamping = 0.3;

    Point anchor_;
    Point speed_;
    Point trail_;
    Point swing_;
};

}  // namespace

Point Performer::scale(int frame) const {
    // Never seen edge on: it turns over in one frame at this width.
    constexpr double kNarrowest = 0.6;
    const double size = 1 + tracks_.at(channel::Size, frame);
    const double facing = 1 + tracks_.at(channel::Facing, frame);
    const double turned = std::copysign(std::lerp(kNarrowest, 1.0, std::abs(facing)), facing);
    return {size * turned * (1 + tracks_.at(channel::Wide, frame)), size * (1 + tracks_.at(channel::Tall, frame))};
}

std::vector<Matrix> Performer::bones(int frame) const {
    const timeline::Rig& rig = puppet_->skeleton().rig();
    std::vector<float> pose(rig.channels());
    for (const int number : tracks_.channels()) {
        if (channel::isBone(number)) pose[number] = static_cast<float>(tracks_.at(number, frame));
    }
    std::vector<Matrix> posed(rig.bones.size());
    rig.solve(pose, posed);
    return posed;
}

Point Performer::locate(const std::string& mark, int frame, const Origin& user) const {
    const Point origin{tracks_.at(channel::X, frame), tracks_.at(channel::Y, frame)};
    if (mark.empty()) return origin;
    if (puppet_ == nullptr) throw Mistake(user, "only a figure has marks");
    const auto [bone, at] = puppet_->skeleton().markNamed(mark, user);
    return Matrix::placing(origin, tracks_.at(channel::Turn, frame), scale(frame)).apply(bones(frame)[bone].apply(at));
}

void Performer::swingLooseParts(Span span) {
    constexpr double kWidestSwing = 26;
    constexpr double kFramesToCalm = 8;
    const timeline::Rig& rig = puppet_->skeleton().rig();
    const auto& parts = puppet_->skeleton().loose();
    std::vector<Spring> springs;
    // The way that the figure has gone, as it sees it: forwards is always to its right.
    Point gone;
    for (int frame = span.first; frame <= span.last && !parts.empty(); ++frame) {
        if (frame > span.first) {
            const Point step = locate("", frame, {}) - locate("", frame - 1, {});
            gone = gone + Point{step.x * (1 + tracks_.at(channel::Facing, frame)), step.y};
        }
        const std::vector<Matrix> posed = bones(frame);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const auto& [chain, tip, lag] = parts[i];
            const timeline::Rig::Bone& root = rig.bones[chain.front()];
            const Point anchor = posed[root.parent].apply(tip);
            const Point axis = anchor - posed[root.parent].apply(root.pivot);
            if (frame == span.first) springs.emplace_back(anchor + gone);
            const Point trail = springs[i].follow(anchor + gone);

            const double pull = lag * timeline::degrees(cross(axis, trail) / std::max(dot(axis, axis), 1.0));
            const double turn =
                kWidestSwing * std::tanh(pull / kWidestSwing) * smooth((span.last - frame) / kFramesToCalm);
            for (const int bone : chain) {
                tracks_.add(channelOf(bone, timeline::BoneChannel::Turn), frame,
                            turn / static_cast<double>(chain.size()));
            }
        }
    }
}

void Performer::settle(const Segment& segment, const std::string& name) {
    const int last = segment.span.last;
    const auto seenOn = [&](int frame) { return tracks_.at(channel::Alpha, frame) > -0.99; };
    const bool seenAtEnd = seenOn(last);
    const bool seenAfter = seenOn(segment.to);
    const double distance = length(locate("", last, {}) - locate("", segment.to, {}));
    const bool turned = std::abs(tracks_.at(channel::Facing, last) - tracks_.at(channel::Facing, segment.to)) > 1;
    if (seenAtEnd && seenAfter && (distance > kLongestSettle || turned)) {
        throw Mistake(segment.origin, "'" + name + "' ends " + std::to_string(std::lround(distance)) + " units from" +
                                          (turned ? ", and facing the other way than," : "") +
                                          " where it stands on frame " + std::to_string(segment.to));
    }

    const Span blend{std::max(segment.span.first, last - segment.blend + 1), last};
    int lastUnseen = last;
    while (lastUnseen > blend.first && !seenOn(lastUnseen - 1)) --lastUnseen;
    for (const int number : tracks_.channels()) {
        const double target = tracks_.at(number, segment.to);
        const double miss = target - tracks_.at(number, last);
        if (number == channel::Alpha || (seenAtEnd && seenAfter && !channel::isLook(number))) {
            // What has gone out of sight comes back only once it is in its old place.
            const Span over = seenAtEnd ? blend : Span{lastUnseen, last};
            const double mend = channel::isTurn(number) ? std::remainder(miss, 360) : miss;
            for (int frame = over.first; frame <= last; ++frame) {
                tracks_.add(number, frame, mend * smooth(over.share(frame)));
            }
        } else {
            // What is going out of sight fades where it is.
            for (int frame = seenAtEnd ? last : lastUnseen; frame <= last; ++frame)
                tracks_.force(number, frame, target);
        }
    }
}

void Performer::finish(const std::string& name) {
    beginSegmentsUpTo(tracks_.frames());
    for (const Walk& walk : walks_) plantFeet(walk);
    if (puppet_ != nullptr) {
        // A jump may lead to the start of any segment, so each begins and ends with everything hanging still.
        int first = 1;
        for (const Segment& segment : surroundings_.segments) {
            swingLooseParts({first, segment.span.first - 1});
            swingLooseParts(segment.span);
            first = segment.span.last + 1;
        }
        swingLooseParts({first, tracks_.frames()});
    }
    for (const Segment& segment : surroundings_.segments) {
        if (segment.to != 0) settle(segment, name);
    }
    if (puppet_ != nullptr) shadeTheGround();
}

}  // namespace fern::baker
