/*
 * Measures and edits waves in memory. Loudness and true peak come from libebur128: `meterFor`
 * makes a meter for one kind of question, `feed` gives it frames, and `check` turns its errors
 * into exceptions. The edits change the samples in place. Samples of all channels are interleaved,
 * so lengths in samples are divided by `channels` wherever the meter wants frames.
 */
#include "baker/sound_wave.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>

namespace fern::baker {
namespace {

/// The ear sums a short sound over about a fifth of a second, so that is how long a moment is: a 60 ms pop is heard
/// as a fifth of a second that holds it and silence, not as loud as a fifth of a second of it would be.
constexpr double kMomentSeconds = .2;
/// How often `loudestMoment` looks.
constexpr double kMomentStep = .01;
/// Against the peak, in decibels.
constexpr double kAudibleStart = -34;
// Lower than the start's threshold, so that more of a dying tail is kept than of a faint opening.
constexpr double kAudibleEnd = -44;
constexpr double kFadeInSeconds = .001;
constexpr double kFaintestPower = 1e-20;

// Takes a power, the square of an amplitude. The floor makes silence -200 dB instead of minus
// infinity, so that sums with it stay finite.
double decibelsOf(double power) {
    return 10 * std::log10(std::max(power, kFaintestPower));
}

using Meter = std::unique_ptr<ebur128_state, decltype([](ebur128_state* meter) { ebur128_destroy(&meter); })>;

void check(int error) {
    if (error != EBUR128_SUCCESS) throw std::runtime_error("libebur128 failed with error " + std::to_string(error));
}

// `mode` must cover what is asked of the meter later, or libebur128 answers with an error.
Meter meterFor(const Wave& wave, int mode) {
    Meter meter(ebur128_init(static_cast<unsigned>(wave.channels), Wave::kRate, mode));
    if (!meter) throw std::bad_alloc();
    // The book plays an effect from both speakers, which makes it 3 LU louder than from one.
    if (wave.channels == 1) check(ebur128_set_channel(meter.get(), 0, EBUR128_DUAL_MONO));
    return meter;
}

/// Feeds the meter the samples of frames [from, to).
void feed(const Meter& meter, const Wave& wave, std::size_t from, std::size_t to) {
    check(ebur128_add_frames_float(meter.get(), wave.samples.data() + from * wave.channels, to - from));
}

// For amplitudes, hence 20 and not 10: -20 dB gives 0.1.
float factorOf(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

}  // namespace

// Rounds to whole frames before counting channels, so a cut at this length never parts a frame:
// 0.2 s in stereo is 8820 frames, or 17640 samples.
std::size_t Wave::samplesIn(double duration) const {
    return static_cast<std::size_t>(std::lround(duration * kRate)) * channels;
}

double Wave::seconds() const {
    return static_cast<double>(samples.size()) / static_cast<double>(samplesIn(1));
}

double Wave::peak() const {
    float power = 0;
    for (const float sample : samples) power = std::max(power, sample * sample);
    return decibelsOf(power);
}

double Wave::truePeak() const {
    const Meter meter = meterFor(*this, EBUR128_MODE_TRUE_PEAK);
    feed(meter, *this, 0, samples.size() / channels);
    double highest = 0;
    for (unsigned channel = 0; channel < channels; ++channel) {
        double peak = 0;
        check(ebur128_true_peak(meter.get(), channel, &peak));
        highest = std::max(highest, peak);
    }
    // The meter gives an amplitude, which is squared because `decibelsOf` wants a power.
    return decibelsOf(highest * highest);
}

double Wave::loudness() const {
    const Meter meter = meterFor(*this, EBUR128_MODE_I);
    feed(meter, *this, 0, samples.size() / channels);
    double lufs = 0;
    check(ebur128_loudness_global(meter.get(), &lufs));
    return lufs;
}

double Wave::loudestMoment() const {
    if (samples.empty()) return -HUGE_VAL;
    const std::size_t window = samplesIn(kMomentSeconds) / channels;
    // The padded copy is exactly one window long, so this calls itself only once.
    if (samples.size() / channels < window) {
        Wave padded = *this;
        padded.samples.resize(samplesIn(kMomentSeconds));
        return padded.loudestMoment();
    }
    const std::size_t frames = samples.size() / channels;
    const std::size_t step = samplesIn(kMomentStep) / channels;
    const auto milliseconds = static_cast<unsigned long>(1000 * window / kRate);
    const Meter meter = meterFor(*this, EBUR128_MODE_M);
    // The meter answers "no change" when its window already suffices, which is no failure.
    if (const int error = ebur128_set_max_window(meter.get(), milliseconds); error != EBUR128_ERROR_NO_CHANGE) {
        check(error);
    }
    double loudest = -HUGE_VAL;
    for (std::size_t fed = 0; fed < frames;) {
        // The first feed fills a whole window, so no moment is measured half empty; the others
        // move on by 10 ms. A wave of 10000 frames is measured after 8820, 9261, 9702 and 10000.
        const std::size_t next = fed < window ? window : std::min(fed + step, frames);
        feed(meter, *this, fed, next);
        fed = next;
        double lufs = 0;
        check(ebur128_loudness_window(meter.get(), milliseconds, &lufs));
        loudest = std::max(loudest, lufs);
    }
    return loudest;
}

void Wave::amplify(double decibels) {
    const float factor = factorOf(decibels);
    for (float& sample : samples) sample *= factor;
}

// Adds sample by sample from the start, so both waves need the same number of channels. The sum
// may pass full scale.
void Wave::add(const Wave& other) {
    samples.resize(std::max(samples.size(), other.samples.size()));
    std::ranges::transform(other.samples, samples, samples.begin(), std::plus());
}

void Wave::trim() {
    // The peak is taken once, before anything is cut, so both ends are judged against the same
    // level. In a silent wave no sample passes, and it ends up empty.
    const auto above = [top = peak()](double decibels) {
        return [least = factorOf(top + decibels)](float sample) { return std::abs(sample) > least; };
    };
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), above(kAudibleEnd)).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, above(kAudibleStart)));
    const std::size_t fade = std::min(samplesIn(kFadeInSeconds), samples.size());
    // Rises from zero over 44 samples, so that the cut does not click.
    for (std::size_t i = 0; i < fade; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Wave::endBy(double duration, double fade) {
    samples.resize(std::min(samples.size(), samplesIn(duration)));
    const std::size_t count = std::min(samplesIn(fade), samples.size());
    // Counts back from the end: with a fade of 100 samples the last is multiplied by 0 and the one
    // before it by 0.01. A wave that was already short enough is faded too.
    for (std::size_t i = 0; i < count; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
    }
}

void Wave::loopAt(double duration) {
    const std::size_t length = samplesIn(duration);
    // With a length of 88200, sample 88300 is added to sample 100, and a tail longer than the loop
    // wraps round again. The length must not be zero.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    // A wave shorter than the loop is filled up with silence here, so that it repeats in time.
    samples.resize(length);
}

}  // namespace fern::baker
