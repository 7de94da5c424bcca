#include <algorithm>
#include <cmath>

#include "baker/performer.h"

namespace fern::baker {
namespace {

using std::numbers::pi;
using timeline::BoneChannel;
using timeline::Point;

constexpr int kFramesToTurn = 8;
/// A way that leads less far to the side than this is no reason to turn round.
constexpr double kLeastSideways = 20;
/// Quicker steps than this would only flicker.
constexpr double kShortestRound = 5;

constexpr int kLift = timeline::channelOf(Skeleton::kWhole, BoneChannel::Y);

/// One hop is a crouch, a flight and a landing.
struct Hop {
    static constexpr double kCrouch = 0.2;
    static constexpr double kLanding = 0.2;

    explicit Hop(double time) : flown(linear((time - kCrouch) / (1 - kCrouch - kLanding))) {
        if (time < kCrouch) {
            stretch = -0.1 * bow(time / kCrouch);
        } else if (time > 1 - kLanding) {
            stretch = -0.13 * bow((1 - time) / kLanding);
        } else {
            stretch = 0.06 * std::abs(std::sin(2 * pi * flown));
        }
    }

    double flown;
    double stretch = 0;
};

}  // namespace

Point Performer::place(int frame) const {
    return {tracks_.held(channel::X, frame), tracks_.held(channel::Y, frame)};
}

std::vector<Point> Performer::readWay(Direction& direction) const {
    Words& words = direction.words;
    const int first = direction.span.first;
    std::vector<Point> way{{tracks_.before(channel::X, first), tracks_.before(channel::Y, first)}};
    while (words.atNumber() || (words.peek().starts_with('@') && surroundings_.locate)) {
        if (words.atNumber()) {
            way.push_back({words.nextNumber(), words.nextNumber()});
        } else {
            way.push_back(surroundings_.locate(words.next("a mark"), direction.span.last, 0, words.origin()));
        }
    }
    return way;
}

void Performer::travel(Span span, const std::function<Point(int)>& where) {
    tracks_.change(channel::X, span, [&](int frame) { return where(frame).x; });
    tracks_.change(channel::Y, span, [&](int frame) { return where(frame).y; });
}

void Performer::turnTo(double facing, Span span) {
    if (tracks_.before(channel::Facing, span.first) == facing - 1) {
        tracks_.set(channel::Facing, span.first, facing - 1);
        return;
    }
    tween(channel::Facing, span, facing - 1, smooth);
    // Nobody turns with both feet glued to the ground.
    for (int frame = span.first; frame <= span.last && puppet_ != nullptr; ++frame) {
        tracks_.add(kLift, frame, -0.025 * puppet_->height() * bow(span.share(frame)));
    }
}

void Performer::face(Direction& direction) {
    const std::string side = direction.words.next("left or right");
    if (side != "left" && side != "right") direction.words.refuse("one faces left or right, not '" + side + "'");
    turnTo(side == "left" ? -1 : 1, direction.span);
}

void Performer::steer(Span span) {
    constexpr double kTurnPerFrame = 0.34;
    constexpr double kTilt = 0.55;
    double facing = tracks_.before(channel::Facing, span.first) + 1;
    double wanted = facing < 0 ? -1 : 1;
    double tilt = 0;
    tracks_.change(channel::Facing, span, [&](int frame) {
        const Point ahead = place(std::min(frame + 3, span.last)) - place(std::max(frame - 1, span.first));
        const int framesLeft = span.last - frame;
        if (std::abs(ahead.x) > 2 && framesLeft * kTurnPerFrame > 2) wanted = ahead.x < 0 ? -1 : 1;
        facing += std::clamp(wanted - facing, -kTurnPerFrame, kTurnPerFrame);
        tilt = std::lerp(tilt, timeline::degrees(std::atan2(ahead.y, std::abs(ahead.x) + 8)) * kTilt, 0.3);
        tracks_.add(channel::Turn, frame, tilt * facing * smooth(framesLeft / 8.0));
        return facing - 1;
    });
}

void Performer::move(Direction& direction) {
    const double arc = direction.words.numberOption("arc").value_or(0);
    const bool steers = direction.words.flag("steer");
    const std::vector<Point> way = readWay(direction);
    if (way.size() < 2) direction.words.refuse("a move needs a place to go");

    const Path path(way);
    const Ease ease = direction.ease.value_or(arc == 0 ? smooth : linear);
    travel(direction.span, [&](int frame) {
        const double done = ease(direction.span.share(frame));
        return path.at(done) - Point{0, arc * bow(linear(done))};
    });
    if (steers) steer(direction.span);
}

void Performer::hop(Direction& direction) {
    const Span span = direction.span;
    const double height = direction.words.numberOption("height").value_or(70);
    const double times = direction.times.value_or(1);
    const std::vector<Point> way = readWay(direction);
    const auto hopsBefore = [&](int frame) { return std::ceil(span.share(frame) * times - 1e-9) - 1; };
    const auto hopOn = [&](int frame) { return Hop(span.share(frame) * times - hopsBefore(frame)); };

    if (way.size() > 1) {
        const Path path(way);
        travel(span, [&](int frame) { return path.at((hopsBefore(frame) + hopOn(frame).flown) / times); });
    }
    for (int frame = span.first; frame <= span.last; ++frame) {
        const Hop now = hopOn(frame);
        if (puppet_ != nullptr) {
            // A figure leaves its shadow on the ground.
            tracks_.add(kLift, frame, -height * bow(now.flown) / std::max(1 + tracks_.held(channel::Size, frame), 0.1));
            tracks_.add(channelOf(Skeleton::kWhole, BoneChannel::ScaleY), frame, now.stretch);
            tracks_.add(channelOf(Skeleton::kWhole, BoneChannel::ScaleX), frame, -0.7 * now.stretch);
        } else {
            tracks_.add(channel::Y, frame, -height * bow(now.flown));
            tracks_.add(channel::Tall, frame, now.stretch);
            tracks_.add(channel::Wide, frame, -0.7 * now.stretch);
        }
    }
}

void Performer::ride(Direction& direction) {
    Words& words = direction.words;
    const std::string mark = words.next("a mark");
    if (!mark.starts_with('@') || !surroundings_.locate) words.refuse("a layer rides on a mark, such as @pip.hand");
    const Point offset = words.atNumber() ? Point{words.nextNumber(), words.nextNumber()} : Point{};
    travel(direction.span, [&](int frame) {
        return surroundings_.locate(mark, frame, frame - direction.span.first, words.origin()) + offset;
    });
}

void Performer::walk(const std::string& gait, Direction& direction) {
    Words& words = direction.words;
    const Action& action = puppet_->action(gait, words.origin());
    const bool backwards = words.flag("backwards");
    const std::vector<Point> way = readWay(direction);
    if (way.size() < 2) words.refuse("a gait needs a place to go");

    Direction going = direction;
    Span& span = going.span;
    const double sideways = way[1].x - way[0].x;
    const double facing = sideways < 0 ? -1 : 1;
    if (!backwards && std::abs(sideways) > kLeastSideways && tracks_.held(channel::Facing, span.last) != facing - 1) {
        const int turning = std::clamp(span.length() / 4, 1, kFramesToTurn);
        turnTo(facing, {span.first, span.first + turning - 1});
        span.first += turning - 1;
    }

    const Path path(way);
    const double strides = path.length() / (1 + tracks_.before(channel::Size, span.first)) / action.gait->stride;
    const double atEase = span.length() / (1.15 * action.tracks.frames());
    const int rounds = static_cast<int>(std::max({1.0, std::ceil(strides - 0.15), std::round(atEase)}));
    if (span.length() < rounds * kShortestRound) {
        words.refuse("too far for " + puppet_->name() + " to " + gait + ": allow " +
                     std::to_string(static_cast<int>(rounds * kShortestRound) - span.length()) + " frames more");
    }
    const std::vector<double>& steps = puppet_->skeleton().steps();
    const double duration = rounds - 1 + (steps.empty() ? 1 : std::ranges::max(steps) + action.gait->air);

    const double ramp = std::min(0.5, 0.55 / duration);
    travel(span, [&](int frame) {
        return path.at(going.ease ? (*going.ease)(span.share(frame)) : cruise(span.share(frame), ramp));
    });
    mix(action, going, duration);
    walks_.push_back({span, &action, rounds, duration, going.amount});
}

void Performer::plantFeet(const Walk& walk) {
    const Span span = walk.span;
    const Action::Gait gait = *walk.action->gait;
    const Point setOff = place(span.first) * 2 - place(span.first + 1);
    const auto bodyAt = [&](double round) {
        const double time = linear(round / walk.duration) * span.length();
        const int passed = std::min(static_cast<int>(time), span.length() - 1);
        const Point before = passed == 0 ? setOff : place(span.first + passed - 1);
        return before + (place(span.first + passed) - before) * (time - passed);
    };

    const auto& legs = puppet_->skeleton().rig().legs;
    for (std::size_t leg = 0; leg < legs.size(); ++leg) {
        const double step = puppet_->skeleton().steps()[leg];
        // A foot comes down where the body will be halfway through its stand, and at last under it.
        const auto foothold = [&](int landings) {
            if (landings == 0) return bodyAt(0);
            return bodyAt(landings >= walk.rounds ? walk.duration : landings - 1 + step + (1 + gait.air) / 2);
        };
        for (int frame = span.first; frame < span.last; ++frame) {
            const double round = std::max(0.0, span.share(frame) * walk.duration - step);
            const int landings = std::min(static_cast<int>(round), walk.rounds - 1);
            const double swing = linear((round - landings) / gait.air);
            const Point onGround = foothold(landings) + (foothold(landings + 1) - foothold(landings)) * smooth(swing);
            const Point away = (onGround - place(frame)) * (1 / std::max(1 + tracks_.held(channel::Size, frame), 0.1));
            const Point local = timeline::Matrix::placing({}, -tracks_.held(channel::Turn, frame), {1, 1}).apply(away);

            const int foot = legs[leg].foot;
            const double lift = gait.lift * walk.amount * std::sin(pi * swing);
            tracks_.add(channelOf(foot, BoneChannel::X), frame, local.x * (1 + tracks_.held(channel::Facing, frame)));
            // On a way into the picture the feet keep only some of its slope, or the legs would shrink and grow.
            tracks_.add(channelOf(foot, BoneChannel::Y), frame, 0.6 * local.y - lift);
            tracks_.add(channelOf(foot, BoneChannel::Turn), frame, 15 * std::sin(2 * pi * swing));
        }
    }
}

}  // namespace fern::baker
