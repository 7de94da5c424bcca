#include "baker/sound_wave.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace fern::baker {
namespace {

constexpr double kWindowSeconds = .02;
/// A window sounds if it has this share of the loudest one's power: 20 dB below it.
constexpr double kSounding = .01;
/// Against the peak, in decibels.
constexpr double kAudibleStart = -34;
constexpr double kAudibleEnd = -44;
constexpr double kFadeInSeconds = .001;
constexpr double kFaintestPower = 1e-20;

double decibelsOf(double power) {
    return 10 * std::log10(std::max(power, kFaintestPower));
}

float factorOf(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

}  // namespace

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

double Wave::loudness() const {
    const std::size_t window = samplesIn(kWindowSeconds);
    std::vector<double> powers(samples.size() / window + 1);
    for (std::size_t i = 0; i < samples.size(); ++i) powers[i / window] += samples[i] * samples[i];
    const double faintest = std::ranges::max(powers) * kSounding;
    std::erase_if(powers, [&](double power) { return power < faintest; });
    return decibelsOf(std::reduce(powers.begin(), powers.end()) / static_cast<double>(powers.size() * window));
}

void Wave::amplify(double decibels) {
    const float factor = factorOf(decibels);
    for (float& sample : samples) sample *= factor;
}

void Wave::add(const Wave& other) {
    samples.resize(std::max(samples.size(), other.samples.size()));
    std::ranges::transform(other.samples, samples, samples.begin(), std::plus());
}

void Wave::trim() {
    const auto above = [top = peak()](double decibels) {
        return [least = factorOf(top + decibels)](float sample) { return std::abs(sample) > least; };
    };
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), above(kAudibleEnd)).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, above(kAudibleStart)));
    const std::size_t fade = std::min(samplesIn(kFadeInSeconds), samples.size());
    for (std::size_t i = 0; i < fade; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Wave::endBy(double duration, double fade) {
    samples.resize(std::min(samples.size(), samplesIn(duration)));
    const std::size_t count = std::min(samplesIn(fade), samples.size());
    for (std::size_t i = 0; i < count; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
    }
}

void Wave::loopAt(double duration) {
    const std::size_t length = samplesIn(duration);
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

}  // namespace fern::baker
