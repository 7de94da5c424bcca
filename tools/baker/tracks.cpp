/*
 * Stores each channel's value frame by frame and turns a span of frames into curves with few keys.
 * Changes write held values, additions lie beside them, and `at` joins the two for boneCurves and
 * loopCurves, which sample it through fitCurve. Because a change also fills all frames after it,
 * changes to one channel must be made in order of time. Frames run from 0 to frames_, both
 * included, and callers must stay within that.
 */
#include "baker/tracks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fern::baker {
namespace {

using timeline::BoneChannel;
using timeline::ChannelCurve;

/// Errors too small to see, even at the far end of a long neck.
double toleranceOf(int number) {
    if (!channel::isBone(number)) return 0.01;
    switch (static_cast<BoneChannel>(number % timeline::kBoneChannels)) {
        case BoneChannel::Turn: return 0.06;
        case BoneChannel::X:
        case BoneChannel::Y: return 0.15;
        case BoneChannel::Look: return 0;
        default: return 0.001;
    }
}

std::vector<ChannelCurve> curvesOf(const Tracks& tracks, Span span, int firstChannel, int endChannel) {
    std::vector<ChannelCurve> curves;
    for (const int number : tracks.channels()) {
        if (number < firstChannel || number >= endChannel) continue;
        auto curve = fitCurve(span, toleranceOf(number), [&](int frame) { return tracks.at(number, frame); });
        // Numbers in the result count from firstChannel, so the loop weight 65536 becomes 0. A
        // curve that rests at 0 means "as drawn" and needs no entry.
        if (curve.moves() || curve.at(0) != 0) curves.push_back({number - firstChannel, std::move(curve)});
    }
    return curves;
}

}  // namespace

std::vector<int> Tracks::channels() const {
    std::vector<int> numbers;
    numbers.reserve(tracks_.size());
    for (const auto& entry : tracks_) numbers.push_back(entry.first);
    return numbers;
}

Tracks::Track& Tracks::track(int channel) {
    Track& found = tracks_[channel];
    // A new track starts as zeros; for an existing one the size already fits and nothing changes.
    found.held.resize(frames_ + 1);
    found.added.resize(frames_ + 1);
    return found;
}

double Tracks::before(int channel, int frame) const {
    const auto found = tracks_.find(channel);
    if (found == tracks_.end()) return 0;
    // After a sudden change to 3 on frame 5, a change that begins on 5 starts from 3, not from
    // what frame 4 held. The value is kept apart because the new change overwrites held[5].
    return found->second.setOn == frame ? found->second.setTo : found->second.held[std::max(frame - 1, 0)];
}

double Tracks::held(int channel, int frame) const {
    const auto found = tracks_.find(channel);
    return found == tracks_.end() ? 0 : found->second.held[frame];
}

double Tracks::at(int channel, int frame) const {
    const auto found = tracks_.find(channel);
    if (found == tracks_.end()) return 0;
    const double added = found->second.added[frame];
    // An added look replaces the held one, and 0 counts as no added look.
    return channel::isLook(channel) && added != 0 ? added : found->second.held[frame] + added;
}

void Tracks::change(int channel, Span span, const std::function<double(int)>& value) {
    Track& changed = track(channel);
    for (int frame = span.first; frame <= span.last; ++frame) changed.held[frame] = value(frame);
    // The last value holds to the end, which wipes out whatever was held on later frames. What was
    // added there stays.
    std::fill(changed.held.begin() + span.last + 1, changed.held.end(), changed.held[span.last]);
    if (span.length() == 1) {
        changed.setOn = span.first;
        changed.setTo = changed.held[span.first];
    }
}

void Tracks::set(int channel, int frame, double value) {
    change(channel, {frame, frame}, [&](int) { return value; });
}

void Tracks::add(int channel, int frame, double value) {
    double& added = track(channel).added[frame];
    if (!channel::isLook(channel)) {
        added += value;
    } else if (value != 0) {
        added = value;
    }
}

void Tracks::force(int channel, int frame, double value) {
    track(channel).held[frame] = value;
    // Without this, an earlier addition would still shift the value, or for a look replace it.
    track(channel).added[frame] = 0;
}

// Goes through the frames once, keeping the range of slopes that a straight line from the latest
// key may have. When the exact line to the present frame falls outside it, the frame before
// becomes a key. With tolerance 1, the values 0, 0, 0, 10 narrow the range to -0.5 to 0.5 by frame
// 2; frame 3 needs 3.33, so keys land on frames 0, 2 and 3.
timeline::Curve fitCurve(Span span, double tolerance, const std::function<double(int)>& value) {
    constexpr double kEndless = std::numeric_limits<double>::infinity();
    timeline::Curve curve;
    int keyFrame = span.first;
    double keyValue = value(keyFrame);
    const auto putKey = [&] { curve.keys.push_back({static_cast<float>(keyFrame), static_cast<float>(keyValue)}); };
    putKey();

    // The slopes from the latest key that pass near enough to every frame since.
    double least = -kEndless;
    double most = kEndless;
    double previous = keyValue;
    for (int frame = span.first + 1; frame <= span.last; ++frame) {
        const double now = value(frame);
        const double slope = (now - keyValue) / (frame - keyFrame);
        if (slope < least || slope > most) {
            keyFrame = frame - 1;
            keyValue = previous;
            putKey();
            least = -kEndless;
            most = kEndless;
        }
        // This runs after a new key too, so the range then starts afresh from that key and the
        // present frame.
        least = std::max(least, (now - tolerance - keyValue) / (frame - keyFrame));
        most = std::min(most, (now + tolerance - keyValue) / (frame - keyFrame));
        previous = now;
    }
    // The end needs a key only if its value differs from the latest key's; otherwise that value
    // simply holds on.
    if (std::abs(previous - keyValue) > 1e-6) {
        keyFrame = span.last;
        keyValue = previous;
        putKey();
    }
    return curve;
}

std::vector<ChannelCurve> boneCurves(const Tracks& tracks, Span span) {
    return curvesOf(tracks, span, 0, channel::kFirstLoop);
}

std::vector<ChannelCurve> loopCurves(const Tracks& tracks, Span span) {
    return curvesOf(tracks, span, channel::kFirstLoop, std::numeric_limits<int>::max());
}

}  // namespace fern::baker
