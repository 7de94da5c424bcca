#include "benchmarks/tune_gain.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace fern::benchmarks {
namespace {

constexpr long kRate = 44100;
constexpr long kStretch = kRate * 4 / 10;
/// Where a tune starts is known to within the buffers that the device holds.
constexpr long kEarliest = -2048;
constexpr long kLatest = 12288;
/// A later loop may start a little off where the first one said.
constexpr long kDrift = 512;
/// What is compared to find the tune.
constexpr long kSearchFrames = kRate * 3 / 2;
/// A stretch where the tune's width is 10 dB softer than on average tells too little.
constexpr double kQuietShare = 0.1;
/// Below this the tune is not in the mix at all.
constexpr double kLeastLikeness = 0.3;

/// The tune's frame that sounds at the mix's `frame`, when its first frame sounded at `start`, or -1 past its end.
long frameOfTune(long frame, long start, long length, bool loops) {
    const long into = frame - start;
    if (loops) return ((into % length) + length) % length;
    return into >= 0 && into < length ? into : -1;
}

/// Both channels together.
float mono(std::span<const float> samples, long frame) {
    return samples[2 * frame] + samples[2 * frame + 1];
}

/// What differs between the channels. Every effect is mono, and played alike from both speakers, so none of it is
/// here, while a tune's room and width are: here the tune's gain is heard alone, whatever sounds over it.
double side(std::span<const float> samples, long frame) {
    return static_cast<double>(samples[2 * frame]) - samples[2 * frame + 1];
}

/// The start, between `earliest` and `latest`, at which the mix over [from, to) is most like the tune, and how alike
/// they are there (the correlation, from -1 to 1).
std::pair<long, double> bestStart(std::span<const float> mix, std::span<const float> tune, bool loops, long earliest,
                                  long latest, long from, long to) {
    const long length = std::ssize(tune) / 2;
    std::pair<long, double> best{earliest, -2};
    double mixPower = 0;
    for (long frame = from; frame < to; ++frame) mixPower += mono(mix, frame) * mono(mix, frame);
    for (long start = earliest; start <= latest; ++start) {
        double together = 0;
        double tunePower = 0;
        for (long frame = from; frame < to; ++frame) {
            const long at = frameOfTune(frame, start, length, loops);
            if (at < 0) continue;
            const float heard = mono(tune, at);
            together += mono(mix, frame) * heard;
            tunePower += heard * heard;
        }
        const double likeness = together / std::sqrt(std::max(tunePower * mixPower, 1e-30));
        if (likeness > best.second) best = {start, likeness};
    }
    return best;
}

}  // namespace

void TuneFollower::follow(const Heard& mix, std::span<const float> tune, bool loops) {
    const long length = std::ssize(tune) / 2;
    const long from = std::max(mix.from, 0L);
    const long to = std::min(mix.to, std::ssize(mix.samples) / 2);
    if (length == 0 || to - from < kStretch) return;

    double meanPower = 0;
    for (long frame = 0; frame < length; ++frame) meanPower += side(tune, frame) * side(tune, frame);
    meanPower /= static_cast<double>(length);

    // The first loop is looked for widely, and each after it near where the one before says.
    long start = mix.tuneStart;
    long earliest = start + kEarliest;
    long latest = start + kLatest;
    for (long loopStart = from; loopStart < to;) {
        const long searchEnd = std::min(to, loopStart + kSearchFrames);
        const auto [found, likeness] = bestStart(mix.samples, tune, loops, earliest, latest, loopStart, searchEnd);
        if (likeness < kLeastLikeness) {
            throw std::runtime_error("the tune is not in the mix (" + std::to_string(likeness) + " alike at best)");
        }
        start = found;
        const long intoLoop = frameOfTune(loopStart, start, length, loops);
        const long loopEnd = loops ? std::min(to, loopStart + length - intoLoop) : to;
        laid_.resize(mix.samples.size());
        for (long frame = loopStart; frame < loopEnd; ++frame) {
            const long at = frameOfTune(frame, start, length, loops);
            if (at < 0) continue;
            laid_[2 * frame] = tune[2 * at];
            laid_[2 * frame + 1] = tune[2 * at + 1];
        }
        for (long stretch = loopStart; stretch + kStretch <= loopEnd; stretch += kStretch) {
            double together = 0;
            double tunePower = 0;
            for (long frame = stretch; frame < stretch + kStretch; ++frame) {
                const long at = frameOfTune(frame, start, length, loops);
                if (at < 0) continue;
                const double heard = side(mix.samples, frame);
                const double played = side(tune, at);
                together += heard * played;
                tunePower += played * played;
            }
            if (tunePower < kQuietShare * meanPower * kStretch) continue;
            gains_.push_back(20 * std::log10(std::max(together / tunePower, 1e-3)));
        }
        earliest = start + length - kDrift;
        latest = start + length + kDrift;
        loopStart = loopEnd;
    }
}

TuneGain TuneFollower::result() const {
    TuneGain gain;
    if (gains_.empty()) return gain;
    std::vector<double> sorted = gains_;
    std::ranges::sort(sorted);
    gain.stretches = static_cast<int>(sorted.size());
    gain.level = sorted[sorted.size() / 2];
    const auto down = std::ranges::count_if(sorted, [&](double each) { return each < gain.level - 1; });
    gain.shareDown = static_cast<double>(down) / static_cast<double>(sorted.size());
    gain.deepestDip = gain.level - sorted.front();
    return gain;
}

}  // namespace fern::benchmarks
