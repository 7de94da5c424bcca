#include "baker/sound_takes.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "platform/retune.h"

namespace fern::baker {
namespace {

/// The shape in time is followed in steps of 10 ms.
constexpr std::size_t kEnvelopeStep = Wave::kRate / 100;
constexpr std::size_t kSpectrumFrame = 1024;
/// Bands a sixth of an octave wide, two semitones, from 100 Hz up.
constexpr double kLowestBand = 100;
constexpr int kBands = 42;
constexpr int kBandsPerOctave = 6;
/// Semitones either way, in half steps.
constexpr int kMostShift = 8;
/// Against the loudest step or band, in decibels: what is fainter counts as this faint, and where both are below
/// `kHeard` the two are not compared.
constexpr double kFloor = -30;
constexpr double kHeard = -20;

double decibels(double power) {
    return std::max(kFloor, 10 * std::log10(std::max(power, 1e-30)));
}

/// Each level less the loudest, with silence after the end.
std::vector<double> relative(std::vector<double> powers, std::size_t length) {
    powers.resize(std::max(powers.size(), length));
    const double loudest = std::max(*std::ranges::max_element(powers), 1e-30);
    for (double& power : powers) power = decibels(power / loudest);
    return powers;
}

/// The root of the mean squared difference where either is heard, comparing `one[i]` with `other[i + shift]`.
double difference(const std::vector<double>& one, const std::vector<double>& other, int shift) {
    double sum = 0;
    int counted = 0;
    for (int i = 0; i < std::ssize(one); ++i) {
        const int j = i + shift;
        const double theirs = j >= 0 && j < std::ssize(other) ? other[static_cast<std::size_t>(j)] : kFloor;
        if (one[static_cast<std::size_t>(i)] < kHeard && theirs < kHeard) continue;
        sum += std::pow(one[static_cast<std::size_t>(i)] - theirs, 2);
        ++counted;
    }
    return counted == 0 ? 0 : std::sqrt(sum / counted);
}

std::vector<double> envelope(const Wave& wave) {
    std::vector<double> steps((wave.samples.size() + kEnvelopeStep - 1) / kEnvelopeStep);
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        steps[i / kEnvelopeStep] += static_cast<double>(wave.samples[i]) * wave.samples[i];
    }
    return steps;
}

void transform(std::vector<std::complex<double>>& values) {
    const std::size_t count = values.size();
    for (std::size_t i = 1, j = 0; i < count; ++i) {
        std::size_t bit = count >> 1;
        for (; (j & bit) != 0; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    for (std::size_t length = 2; length <= count; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
        for (std::size_t start = 0; start < count; start += length) {
            std::complex<double> factor = 1;
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> even = values[start + k];
                const std::complex<double> odd = values[start + k + length / 2] * factor;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
                factor *= turn;
            }
        }
    }
}

/// The power in each band, over the whole wave, in overlapping windowed frames.
std::vector<double> colour(const Wave& wave) {
    std::vector<double> bands(kBands);
    std::vector<std::complex<double>> frame(kSpectrumFrame);
    for (std::size_t start = 0; start < std::max<std::size_t>(wave.samples.size(), 1); start += kSpectrumFrame / 2) {
        for (std::size_t i = 0; i < kSpectrumFrame; ++i) {
            const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / kSpectrumFrame);
            frame[i] = start + i < wave.samples.size() ? window * wave.samples[start + i] : 0;
        }
        transform(frame);
        for (std::size_t bin = 1; bin < kSpectrumFrame / 2; ++bin) {
            const double frequency = static_cast<double>(bin) * Wave::kRate / kSpectrumFrame;
            const auto band = static_cast<int>(std::floor(kBandsPerOctave * std::log2(frequency / kLowestBand)));
            if (band >= 0 && band < kBands) bands[static_cast<std::size_t>(band)] += std::norm(frame[bin]);
        }
    }
    return bands;
}

}  // namespace

double unlikeness(const Wave& one, const Wave& other) {
    const std::vector<double> oneShape = envelope(one);
    const std::vector<double> oneColour = relative(colour(one), kBands);
    // Another note keeps the length of its notes, and a faster take changes it, so each is given its best chance.
    double shape = HUGE_VAL;
    double tint = HUGE_VAL;
    for (int shift = -kMostShift; shift <= kMostShift; ++shift) {
        const Wave shifted{other.channels, platform::retuned(other.samples, other.channels, shift / 2.0)};
        const std::vector<double> otherShape = envelope(shifted);
        const std::size_t steps = std::max(oneShape.size(), otherShape.size());
        shape = std::min(shape, difference(relative(oneShape, steps), relative(otherShape, steps), 0));
        tint = std::min(tint, difference(oneColour, relative(colour(shifted), kBands), 0));
    }
    return std::max(shape, tint);
}

}  // namespace fern::baker
