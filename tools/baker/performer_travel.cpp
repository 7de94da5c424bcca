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
constexpr int kSquashed = timeline::channelOf(Skeleton::kWhole, BoneChannel::ScaleY);
constexpr int kWidened = timeline::channelOf(Skeleton::kWhole, BoneChannel::ScaleX);

/// From 1 at the start back to 0 at the end, quickly at first, and a little beyond it on the way.
double springBack(double time) {
    constexpr double kBeyond = 1.6;
    return (1 - linear(time)) * (1 - kBeyond * linear(time));
}

/// One hop is a crouch, a flight and a landing, both counted in frames: it sinks into the crouch and springs off,
/// and on landing squashes at once, holds that a frame, and springs back a little too far before it settles.
struct Hop {
    static constexpr double kCrouch = 0.08;
    static constexpr double kCrouchShare = 0.22;
    static constexpr double kCrouchFrames = 5;
    static constexpr double kSinking = 0.55;
    static constexpr double kStretch = 0.045;
    static constexpr double kSquash = 0.13;
    static constexpr double kLandingFrames = 6.5;
    static constexpr double kLandingShare = 0.45;
    static constexpr double kGivingFrames = 1.6;
    static constexpr double kHeldFrames = 1;

    /// `time` is the share of a hop that lasts `frames`.
    Hop(double time, double frames) {
        const double crouch = std::clamp(kCrouchShare * frames, 2.0, kCrouchFrames) / frames;
        const double landing = std::min(kLandingFrames, kLandingShare * frames);
        const double landed = 1 - landing / frames;
        flown = linear((time - crouch) / (landed - crouch));
        if (time < crouch) {
            const double sunk = time / crouch;
            stretch = -kCrouch * (sunk < kSinking ? std::pow(sunk / kSinking, 2) : (1 - sunk) / (1 - kSinking));
        } else if (time < landed) {
            const double rush = std::sin(2 * pi * flown);
            stretch = kStretch * rush * rush;
        } else {
            const double since = (time - landed) * frames;
            // A short hop lands more lightly.
            const double squash = kSquash * std::min(1.0, landing / kLandingFrames * 1.3);
            const double giving = std::clamp(landing / 5, 1.0, kGivingFrames);
            const double held = giving + std::min(kHeldFrames, landing / 6);
            if (since < giving) {
                stretch = -squash * std::sin(pi / 2 * since / giving);
            } else if (since < held) {
                stretch = -squash;
            } else {
                stretch = -squash * springBack((since - held) / (landing - held));
            }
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
    const int before = std::max(span.first - 1, 1);
    // It turns about its middle, between its nose and the tip of its tail, so that its body swings round rather
    // than over its feet.
    const bool ends =
        puppet_ != nullptr && puppet_->skeleton().hasMark("nose") && puppet_->skeleton().hasMark("tail-tip");
    const double middle =
        ends ? (locate("nose", before, {}).x + locate("tail-tip", before, {}).x) / 2 - locate("", before, {}).x : 0;
    tween(channel::Facing, span, facing - 1, smooth);
    if (puppet_ == nullptr) return;
    const double facingBefore = 1 + tracks_.at(channel::Facing, before);
    for (int frame = span.first; frame <= span.last && middle != 0; ++frame) {
        const double toward = (1 + tracks_.at(channel::Facing, frame)) / facingBefore;
        tracks_.add(channel::X, frame, middle * (toward - scale(frame).x / scale(before).x));
    }
    // The head looks round first and the body follows. It turns over in the middle, where it crouches and is off its
    // feet, for nobody turns with both feet glued to the ground.
    constexpr double kLookRound = -16;
    constexpr double kHeadStart = 0.45;
    const std::vector<int> heads = puppet_->skeleton().bonesNamed("head");
    for (int frame = span.first; frame <= span.last; ++frame) {
        const double time = span.share(frame);
        tracks_.add(kLift, frame, -0.025 * puppet_->height() * bow(time));
        tracks_.add(kSquashed, frame, -0.1 * bow(time));
        tracks_.add(kWidened, frame, 0.05 * bow(time));
        const double look =
            time < kHeadStart ? smooth(time / kHeadStart) : springBack((time - kHeadStart) / (1 - kHeadStart));
        for (const int head : heads) tracks_.add(channelOf(head, BoneChannel::Turn), frame, kLookRound * look);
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
    const double frames = span.length() / times;
    const auto hopOn = [&](int frame) { return Hop(span.share(frame) * times - hopsBefore(frame), frames); };

    if (way.size() > 1) {
        const Path path(way);
        travel(span, [&](int frame) { return path.at((hopsBefore(frame) + hopOn(frame).flown) / times); });
    }
    for (int frame = span.first; frame <= span.last; ++frame) {
        const Hop now = hopOn(frame);
        if (puppet_ != nullptr) {
            // A figure leaves its shadow on the ground, where it flattens and pales under it (`shadeTheGround`).
            tracks_.add(kLift, frame, -height * bow(now.flown) / std::max(1 + tracks_.held(channel::Size, frame), 0.1));
            tracks_.add(kSquashed, frame, now.stretch);
            tracks_.add(kWidened, frame, -0.7 * now.stretch);
        } else {
            tracks_.add(channel::Y, frame, -height * bow(now.flown));
            tracks_.add(channel::Tall, frame, now.stretch);
            tracks_.add(channel::Wide, frame, -0.7 * now.stretch);
        }
    }
}

void Performer::shadeTheGround() {
    // Off the ground, whatever lifts it (a hop, a jump written out, an action), a figure leaves a flatter and fainter
    // shadow the higher it is, and a whole one once it is down. The shadow keeps its width, so that while the figure
    // turns in the air it still shows how wide it stands. The height takes its share of whatever the lines make of
    // the shadow: one drawn narrower for a turned view stays narrower, and one put out stays out.
    constexpr double kFlattening = 5;
    constexpr double kPaling = 6;
    const timeline::Rig& rig = puppet_->skeleton().rig();
    std::vector<int> shadows;
    for (int bone = Skeleton::kWhole + 1; bone < std::ssize(rig.bones); ++bone) {
        if (rig.bones[bone].parent == Skeleton::kGround) shadows.push_back(bone);
    }
    for (int frame = 1; frame <= tracks_.frames() && !shadows.empty(); ++frame) {
        // In heights of the figure, so that a hop that is a little one for the big one is one for a baby too.
        const double aloft = std::max(0.0, -tracks_.at(kLift, frame)) / puppet_->height();
        if (aloft == 0) continue;
        for (const int shadow : shadows) {
            for (const auto& [part, rate] :
                 {std::pair{BoneChannel::ScaleY, kFlattening}, std::pair{BoneChannel::Alpha, kPaling}}) {
                const int number = channelOf(shadow, part);
                tracks_.add(number, frame, (1 + tracks_.at(number, frame)) * (1 / (1 + rate * aloft) - 1));
            }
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
