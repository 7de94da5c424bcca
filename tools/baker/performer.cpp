/*
 * Turns script lines into keyframes on a layer's tracks and into a list of sound cues. For each
 * line the settings that hold for all of it are taken out first; the words left over are then read
 * in turn as changes with '=', verbs or gaits, each of which takes its own arguments from the same
 * words and works over the line's span. Plain changes and poses ease away from what a track holds
 * before the span, so lines must come in the order in which they begin. Actions and waves are
 * added on top of what is there.
 */
#include "baker/performer.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace fern::baker {
namespace {

using timeline::BoneChannel;

// Poses may name other poses, and takePose counts how deep it has gone. Depths 0 to 16 pass;
// anything deeper is taken for a pose that leads back to itself, which would otherwise recurse
// without end.
constexpr int kDeepestPose = 16;

// Where a named property lands on a layer and on a bone. The tracks hold the difference from
// `neutral`, so `size=1.5` is kept as 0.5 and a track at 0 shows things as drawn.
struct Property {
    std::vector<int> ofLayer;
    std::vector<BoneChannel> ofBone;
    /// What a script writes for "as drawn".
    double neutral = 0;
};

// The table is static, so the reference stays good after the call; readChanges keeps it in its
// lambdas.
const Property& propertyNamed(const std::string& name, const Origin& origin) {
    static const std::map<std::string, Property> kProperties{
        {"x", {{channel::X}, {BoneChannel::X}, 0}},
        {"y", {{channel::Y}, {BoneChannel::Y}, 0}},
        {"turn", {{channel::Turn}, {BoneChannel::Turn}, 0}},
        {"size", {{channel::Size}, {BoneChannel::ScaleX, BoneChannel::ScaleY}, 1}},
        {"zoom", {{channel::Size}, {}, 1}},
        {"wide", {{channel::Wide}, {BoneChannel::ScaleX}, 1}},
        {"tall", {{channel::Tall}, {BoneChannel::ScaleY}, 1}},
        {"alpha", {{channel::Alpha}, {BoneChannel::Alpha}, 1}},
    };
    const auto found = kProperties.find(name);
    if (found == kProperties.end()) throw Mistake(origin, "nothing has a '" + name + "' to change");
    return found->second;
}

bool isChange(const std::string& word) {
    return word.find('=') != std::string::npos;
}

/// From 0 before the span up to 1 and back to 0 on its last frame.
double swell(Span span, int frame, int fade) {
    // Counts frames from the nearer end. A span of 1 to 12 with a fade of 8 ramps over 12 / 3 = 4
    // frames: a quarter of the way on frame 1, full from 4 to 8, nothing on 12. The fade must be
    // at least 1, or the bounds of the clamp cross.
    const double edge = std::min(frame - span.first + 1, span.last - frame);
    return smooth(edge / std::clamp(span.length() / 3, 1, fade));
}

/// Between two frames of an action.
double sample(const Tracks& tracks, int number, double time) {
    // Held one short of the end so that `below + 1` still exists: at time 12 of 12 frames this is
    // 11, and the blend lands wholly on 12. A look cannot be blended, so it takes the nearest
    // frame, from 1 on.
    const int below = std::min(static_cast<int>(time), tracks.frames() - 1);
    if (channel::isLook(number)) return tracks.at(number, std::max(1, static_cast<int>(std::lround(time))));
    return std::lerp(tracks.at(number, below), tracks.at(number, below + 1), time - below);
}

}  // namespace

// The puppet is not owned and must outlive the performer.
Performer::Performer(int frames, Puppet* puppet, Surroundings surroundings)
    : tracks_(frames), puppet_(puppet), surroundings_(std::move(surroundings)) {}

// Null is an ordinary answer here: perform then goes on to try the gaits, and pose uses it to tell
// a further pose from the next verb.
Performer::Verb Performer::verbNamed(const std::string& word) {
    static const std::map<std::string, Verb> kVerbs{
        {"pose", &Performer::pose}, {"do", &Performer::act},    {"keep", &Performer::keep},
        {"drop", &Performer::drop}, {"wave", &Performer::wave}, {"show", &Performer::show},
        {"hide", &Performer::hide}, {"play", &Performer::play}, {"sound", &Performer::sound},
        {"move", &Performer::move}, {"hop", &Performer::hop},   {"face", &Performer::face},
        {"ride", &Performer::ride},
    };
    const auto found = kVerbs.find(word);
    return found == kVerbs.end() ? nullptr : found->second;
}

// Verbs that need a figure must come through here first, since takePose uses `puppet_` without
// asking.
Puppet& Performer::puppet(const Words& user) const {
    if (puppet_ == nullptr) user.refuse("only a figure has poses and actions");
    return *puppet_;
}

void Performer::perform(Line line) {
    // Has to come before any change, so that a segment's first lines start from the state copied
    // into it. Both calls also need `line.words`, or the order of lines, before the words are
    // moved out below.
    beginSegmentsUpTo(line.span.first);
    expectWithinSegment(line.span, line.words);

    Direction direction{line.span, std::move(line.words), {}, 1, {}};
    Words& words = direction.words;
    if (const auto ease = words.option("ease")) direction.ease = easeNamed(*ease, words.origin());
    direction.amount = words.numberOption("amount").value_or(1);
    direction.times = words.numberOption("times");
    // wave and mix divide by this number.
    if (direction.times.value_or(1) <= 0) words.refuse("`times` must be more than 0");
    direction.phase = words.numberOption("phase").value_or(0);
    direction.quiet = words.flag("quiet");

    do {
        const std::string word = words.next("what happens");
        if (isChange(word)) {
            change(word, words.origin(), direction);
        } else if (const Verb verb = verbNamed(word)) {
            (this->*verb)(direction);
        } else if (puppet_ != nullptr && puppet_->isGait(word)) {
            walk(word, direction);
        } else {
            words.refuse("'" + word + "' is not something that can be done here");
        }
    } while (!words.empty());
}

// Copies the state held on a segment's `from` frame to its first frame. The counter lets each
// segment begin once, and the loop stops at the first one that lies ahead, so segments must be
// sorted by their first frame.
void Performer::beginSegmentsUpTo(int frame) {
    const auto& segments = surroundings_.segments;
    for (; segmentsBegun_ < segments.size() && segments[segmentsBegun_].span.first <= frame; ++segmentsBegun_) {
        const Segment& segment = segments[segmentsBegun_];
        if (segment.from == 0) continue;
        for (const int number : tracks_.channels()) {
            tracks_.set(number, segment.span.first, tracks_.held(number, segment.from));
        }
    }
}

// A line that begins inside a segment must end with it; one that begins outside runs to the end of
// the clip at most. act and play ask again after they have lengthened a span.
void Performer::expectWithinSegment(Span span, const Words& user) const {
    int end = tracks_.frames();
    for (const Segment& segment : surroundings_.segments) {
        if (segment.span.contains(span.first)) end = segment.span.last;
    }
    if (span.last > end) {
        user.refuse("this runs until frame " + std::to_string(span.last) + ", past the end at " + std::to_string(end));
    }
}

// Splits a word such as `tail.turn+=10,0` into the channels it means and the values they pass
// through. A trailing '+' makes it relative to the start, and '?' after a part lets a figure
// without that part ignore the change.
std::vector<Performer::Change> Performer::readChanges(const std::string& word, const Origin& origin,
                                                      bool asDifference) const {
    const std::size_t equals = word.find('=');
    std::string target = word.substr(0, equals);
    const std::vector<std::string> texts = split(word.substr(equals + 1), ',');
    if (texts.empty()) throw Mistake(origin, "'" + word + "' gives no value");
    const bool relative = target.ends_with('+');
    if (relative) target.pop_back();

    const auto changeOf = [&](std::vector<int> channels, const auto& valueOf) {
        Change made{std::move(channels), {}, relative};
        for (const std::string& text : texts) made.values.push_back(valueOf(text));
        return made;
    };
    const auto amountOf = [&](const Property& property, double sharers) {
        return [&, sharers](const std::string& text) {
            const double value = puppet_ != nullptr ? puppet_->distance(text, origin) : parseNumber(text, origin);
            // The neutral value comes off absolute values alone: `size=1.5` gives 0.5, while
            // `size+=0.2`, or a wave of `size=0.2`, is a difference already and stays 0.2.
            return (value - (relative || asDifference ? 0 : property.neutral)) / sharers;
        };
    };

    if (target == "tint") {
        // Each colour byte becomes a difference from full: 255 gives 0, which leaves the drawing
        // as it is, and 0 gives -1.
        const auto colour = [&](int number, int shift) {
            return changeOf(
                {number}, [&](const auto& text) { return ((parseColour(text, origin) >> shift) & 0xff) / 255.0 - 1; });
        };
        return {colour(channel::Red, 16), colour(channel::Green, 8), colour(channel::Blue, 0)};
    }

    const std::size_t dot = target.find('.');
    std::string part = target.substr(0, dot);
    const bool optional = std::erase(part, '?') > 0;
    const std::vector<int> bones = puppet_ != nullptr ? puppet_->skeleton().bonesNamed(part) : std::vector<int>{};
    // Parts are looked up before the layer's own properties, so a bone named like a property takes
    // the word for itself.
    if (bones.empty()) {
        if (optional) return {};
        if (dot != std::string::npos) {
            throw Mistake(origin,
                          (puppet_ != nullptr ? puppet_->name() : "this layer") + " has no part '" + part + "'");
        }
        const Property& property = propertyNamed(target, origin);
        return {changeOf(property.ofLayer, amountOf(property, 1))};
    }
    // A part without a property after it means its look, and of several bones the first one
    // changes it.
    if (dot == std::string::npos) {
        return {changeOf({channelOf(bones.front(), BoneChannel::Look)},
                         [&](const auto& text) { return puppet_->skeleton().lookNamed(bones.front(), text, origin); })};
    }

    // The joints of a chain share a turn or a shift; a scale goes to the first, which hands it on.
    const Property& property = propertyNamed(target.substr(dot + 1), origin);
    // A neutral of 0 marks what adds up along a chain: a turn of 30 over three joints gives each
    // 10. A size of 1.5 goes to the first joint alone, as 0.5 on both of its scale channels.
    const std::size_t sharers = property.neutral == 0 ? bones.size() : 1;
    std::vector<int> channels;
    for (std::size_t i = 0; i < sharers; ++i) {
        for (const BoneChannel each : property.ofBone) channels.push_back(channelOf(bones[i], each));
    }
    return {changeOf(channels, amountOf(property, static_cast<double>(sharers)))};
}

void Performer::change(const std::string& word, const Origin& origin, const Direction& direction) {
    const Span span = direction.span;
    for (const Change& each : readChanges(word, origin, false)) {
        const auto count = static_cast<double>(each.values.size());
        for (const int number : each.channels) {
            const double start = tracks_.before(number, span.first);
            // Key -1 is the value before the span, and relative values all count from there, not
            // from one another. `amount` scales bones but not the layer's own channels.
            const auto key = [&](int i) {
                if (i < 0) return start;
                const double amount = channel::isBone(number) ? direction.amount : 1;
                return (each.relative ? start : 0) + each.values[i] * amount;
            };
            tracks_.change(number, span, [&](int frame) {
                const double time = span.share(frame) * count;
                // The values share the span equally. With `10,0`, a share of 0.5 gives time 1 and
                // i = 0, just arriving at 10; a share of 0.6 gives 1.2 and i = 1, on the way to 0.
                // The small subtraction keeps a rounding error at the end from reaching past the
                // last value.
                const int i = static_cast<int>(std::ceil(time - 1e-9)) - 1;
                if (channel::isLook(number)) return each.values[i];
                return std::lerp(key(i - 1), key(i), direction.ease.value_or(smooth)(time - i));
            });
        }
    }
}

void Performer::tween(int channel, Span span, double target, Ease ease) {
    const double start = tracks_.before(channel, span.first);
    tracks_.change(channel, span, [&](int frame) {
        return channel::isLook(channel) ? target : std::lerp(start, target, ease(span.share(frame)));
    });
}

void Performer::takePose(const std::string& name, const Origin& user, const Direction& direction, int depth) {
    if (name == "rest") {
        for (const int number : tracks_.channels()) {
            if (!channel::isBone(number)) continue;
            // After a somersault the nearest way back is the right one.
            const double start = tracks_.before(number, direction.span.first);
            // A turn of 380 is first set to 20, so that the tween goes back 20 degrees instead of
            // more than a full round. Up to 270 it unwinds the way it came.
            const bool wound = channel::isTurn(number) && std::abs(start) > 270;
            if (wound) tracks_.set(number, direction.span.first, std::remainder(start, 360));
            tween(number, direction.span, 0, direction.ease.value_or(smooth));
        }
        return;
    }
    const Node* definition = puppet_->findPose(name);
    if (definition == nullptr) throw Mistake(user, puppet_->name() + " has no pose '" + name + "'");
    if (depth > kDeepestPose) throw Mistake(user, "the pose '" + name + "' contains itself");
    // A pose is made of changes and of other poses, with the word `pose` itself passed over. They
    // all take the span, ease and amount of the line that asked for the outermost one.
    for (const Node& line : definition->lines()) {
        for (Words words(line.text(), line.origin()); !words.empty();) {
            const std::string word = words.next("a change");
            if (isChange(word)) {
                change(word, line.origin(), direction);
            } else if (word != "pose") {
                takePose(word, line.origin(), direction, depth + 1);
            }
        }
    }
}

void Performer::pose(Direction& direction) {
    Words& words = direction.words;
    const Puppet& figure = puppet(words);
    do {
        takePose(words.next("a pose"), words.origin(), direction, 0);
    } while (figure.findPose(words.peek()) != nullptr && verbNamed(words.peek()) == nullptr);
}

void Performer::mix(const Action& action, const Direction& direction, double rounds) {
    const Span span = direction.span;
    const Tracks& source = action.tracks;
    // An action over the whole clip gets no fade, which would show as a dip each time the clip
    // comes round.
    const bool endless = span.length() == tracks_.frames() && !action.gait;
    for (const int number : source.channels()) {
        // What a somersault has wound up by its end is not to be unwound.
        const double wound = channel::isTurn(number) ? source.at(number, source.frames()) - source.at(number, 0) : 0;
        for (int frame = span.first; frame <= span.last; ++frame) {
            // Finds the time within the current round, with its end counted as the last frame and
            // not as 0. For 12 frames in 2 rounds, a share of 0.5 gives 12 and a share of 0.75
            // gives 6.
            const double round = span.share(frame) * rounds;
            const double value = sample(source, number, (round - std::ceil(round - 1e-9) + 1) * source.frames());
            const double weight = endless ? 1 : swell(span, frame, action.fade);
            if (channel::isLook(number)) {
                if (weight > 0) tracks_.add(number, frame, value);
            } else if (std::abs(wound) > 1) {
                // Neither fade nor amount applies here: a somersault of 360 at half amount would
                // end upside down. The last frame adds nothing, as a full round looks the same as
                // none.
                tracks_.add(number, frame, frame == span.last ? 0 : value);
            } else {
                tracks_.add(number, frame, value * weight * direction.amount);
            }
        }
    }
    for (int round = 0; round < rounds && !direction.quiet; ++round) {
        for (WrittenCue cue : action.cues) {
            // Spreads the cues over the rounds as the movement is. A cue on frame 6 of 12, in the
            // second of 2 rounds over frames 1 to 24, has a share of 0.75 and falls on 18. With a
            // broken number of rounds, those past the end are left out.
            const double share = (round + static_cast<double>(cue.frame) / source.frames()) / rounds;
            cue.frame = span.first + std::max(0, static_cast<int>(std::lround(share * span.length())) - 1);
            if (cue.frame <= span.last) cues_.push_back(std::move(cue));
        }
    }
}

void Performer::act(Direction& direction) {
    Words& words = direction.words;
    const Action& action = puppet(words).action(words.next("an action"), words.origin());
    const double frames = action.tracks.frames();
    if (direction.span.first == 0) words.refuse("an action needs frames: a layer can only start by keeping one");

    Direction timed = direction;
    // A line on a single frame runs for the action's own length: 12 frames taken 2 times from
    // frame 10 end on 33. The copy keeps the written span for the words that follow.
    if (timed.span.length() == 1) {
        timed.span.last += static_cast<int>(frames * direction.times.value_or(1)) - 1;
        expectWithinSegment(timed.span, words);
    }
    // Without `times`, the number of rounds is what comes nearest to the action's own pace, and at
    // least one: 12 frames over a span of 30 give 2.5, so 3 rounds.
    mix(action, timed, direction.times.value_or(std::max(1.0, std::round(timed.span.length() / frames))));
}

void Performer::weighLoops(Direction& direction, double weight) {
    Words& words = direction.words;
    for (const std::string& name : split(words.next("an action"), ',')) {
        // A loop is not written out here; its weight is a channel of its own, eased from what it
        // was to the new one.
        tween(channel::kFirstLoop + puppet(words).loop(name, words.origin()), direction.span, weight, smooth);
    }
}

void Performer::keep(Direction& direction) {
    weighLoops(direction, direction.amount);
}

void Performer::drop(Direction& direction) {
    weighLoops(direction, 0);
}

void Performer::wave(Direction& direction) {
    Words& words = direction.words;
    const Span span = direction.span;
    const double times = direction.times.value_or(1);
    const bool endless = span.length() == tracks_.frames();
    // A quarter of one swing, within 2 to 8 frames: 40 frames with 2 swings fade over 5.
    const int fade = std::clamp(static_cast<int>(span.length() / times / 4), 2, 8);
    if (!isChange(words.peek())) words.refuse("a wave needs something to swing");
    while (isChange(words.peek())) {
        for (const Change& each : readChanges(words.next("a change"), words.origin(), true)) {
            for (const int number : each.channels) {
                if (channel::isLook(number) || each.values.size() > 1) words.refuse("a wave takes one number");
                for (int frame = span.first; frame <= span.last; ++frame) {
                    // The phase counts in whole swings, so 0.25 starts at the widest point.
                    const double swing = std::sin(2 * std::numbers::pi * (span.share(frame) * times + direction.phase));
                    tracks_.add(number, frame, each.values[0] * swing * (endless ? 1 : swell(span, frame, fade)));
                }
            }
        }
    }
}

void Performer::show(Direction& direction) {
    // Alpha is kept as a difference too: 0 is as drawn and -1 is gone.
    tween(channel::Alpha, direction.span, 0, direction.ease.value_or(linear));
}

void Performer::hide(Direction& direction) {
    tween(channel::Alpha, direction.span, -1, direction.ease.value_or(linear));
}

void Performer::play(Direction& direction) {
    Words& words = direction.words;
    if (surroundings_.nestedFrames == 0) words.refuse("only a nested clip can be played");
    const Span shown = parseSpan(words.next("its frames"), surroundings_.nestedFrames, words.origin());
    Span span = direction.span;
    // On a single frame the nested clip plays at its own pace, so frames 5 to 20 take 16. Frame 0
    // is not lengthened.
    if (span.length() == 1 && span.first > 0) span.last += shown.length() - 1;
    expectWithinSegment(span, words);

    // Until it is first played it waits on that frame, instead of running by itself.
    if (tracks_.held(channel::ShownFrame, 0) == 0) tracks_.set(channel::ShownFrame, 0, shown.first);
    tracks_.change(channel::ShownFrame, span, [&](int frame) {
        // Runs from 0 on the first frame to 1 on the last, so that both ends of the nested stretch
        // are shown. The lower bound of 1 keeps a single frame from dividing by zero.
        const double share = static_cast<double>(frame - span.first) / std::max(span.length() - 1, 1);
        return std::lerp(shown.first, shown.last, direction.ease.value_or(linear)(share));
    });
}

void Performer::sound(Direction& direction) {
    // A line on frame 0 sounds on frame 1.
    cues_.push_back({std::max(direction.span.first, 1), direction.words.next("a sound"), direction.words.origin()});
}

}  // namespace fern::baker
