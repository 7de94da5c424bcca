#include <cmath>
#include <complex>
#include <cstdio>
#include <iterator>
#include <map>
#include <numbers>
#include <sstream>

#include "baker/sound_source.h"
#include "listening.h"

namespace fern::baker {
namespace {

/// The saturations that give effects and voices their body (common.abc's body and heavy-body, and any written
/// into a sound), fed steady tones at the level at which the baker feeds every treatment (its peak at -18 dBFS), and
/// heard through a bank of exact frequencies.
class OvertoneChains : public Listening {
protected:
    static constexpr double kFedPeak = -18;
    static constexpr double kSeconds = 1.5;

    /// Every saturation that the book's sounds are put through, "gain 10 overdrive 2 10 gain -10", and where.
    static std::map<std::string, std::string> chains() {
        std::map<std::string, std::string> found;
        for (const SoundSource& sound : readSoundSources(std::filesystem::path(FERN_ASSETS_DIR) / "sounds")) {
            for (const SourceLine& line : sound.treatments) {
                std::istringstream text(line.text);
                const std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
                for (std::size_t at = 2; at + 2 < words.size(); ++at) {
                    if (words[at] != "overdrive" || words[at - 2] != "gain") continue;
                    // The gain before it, its own two numbers, and the gain after it, if there is one.
                    const std::size_t end = at + 4 < words.size() && words[at + 3] == "gain" ? at + 5 : at + 3;
                    std::string chain;
                    for (std::size_t word = at - 2; word < end; ++word)
                        chain += (chain.empty() ? "" : " ") + words[word];
                    found.try_emplace(chain, line.origin.file.substr(line.origin.file.rfind('/') + 1) + ":" +
                                                 std::to_string(line.origin.line));
                }
            }
        }
        return found;
    }

    /// Tones of these frequencies and amplitudes, together peaking at the level fed.
    static Wave tones(const std::vector<std::pair<double, double>>& parts) {
        Wave wave{1, std::vector<float>(static_cast<std::size_t>(kSeconds * Wave::kRate))};
        for (std::size_t i = 0; i < wave.samples.size(); ++i) {
            double sample = 0;
            for (const auto& [frequency, amplitude] : parts) {
                sample += amplitude * std::sin(2 * std::numbers::pi * frequency * static_cast<double>(i) / Wave::kRate);
            }
            wave.samples[i] = static_cast<float>(sample);
        }
        wave.amplify(kFedPeak - wave.peak());
        return wave;
    }

    Wave through(const std::string& chain, const Wave& wave) const { return studio_.treat(wave, {chain, {}}); }

    /// Over the middle second, windowed, so that the chain's start and end do not count.
    static double amplitudeAt(const Wave& wave, double frequency) {
        const std::size_t first = wave.samplesIn(.25);
        const std::size_t count = wave.samplesIn(1);
        std::complex<double> sum = 0;
        double weights = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const double window =
                0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(count));
            const double phase = 2 * std::numbers::pi * frequency * static_cast<double>(first + i) / Wave::kRate;
            sum += window * wave.samples[first + i] * std::polar(1.0, -phase);
            weights += window;
        }
        return 2 * std::abs(sum) / weights;
    }

    /// Where the `harmonic`th overtone of `frequency` is heard, folded back below half the rate if it is above it.
    static double folded(double frequency, int harmonic) {
        const double at = std::fmod(frequency * harmonic, Wave::kRate);
        return at > Wave::kRate / 2.0 ? Wave::kRate - at : at;
    }
};

TEST_F(OvertoneChains, AddOvertonesGentlyAndCleanly) {
    const std::map<std::string, std::string> found = chains();
    // body and heavy-body at least.
    ASSERT_GE(found.size(), 2U);
    for (const auto& [treatments, name] : found) {
        double worstDistortion = 0;
        for (const double frequency : {60.0, 110.0, 250.0, 700.0}) {
            const Wave heard = through(treatments, tones({{frequency, 1}}));
            double overtones = 0;
            for (int harmonic = 2; frequency * harmonic < Wave::kRate / 2.0; ++harmonic) {
                overtones += std::pow(amplitudeAt(heard, frequency * harmonic), 2);
            }
            worstDistortion = std::max(worstDistortion, std::sqrt(overtones) / amplitudeAt(heard, frequency));
        }

        // SMPTE: a low tone and a high one four times softer; what the low one makes of the high one, around it.
        const Wave mixed = through(treatments, tones({{60, 1}, {7000, .25}}));
        double sidebands = 0;
        for (int order = 1; order <= 4; ++order) {
            sidebands += std::pow(amplitudeAt(mixed, 7000 + 60.0 * order), 2);
            sidebands += std::pow(amplitudeAt(mixed, 7000 - 60.0 * order), 2);
        }
        const double intermodulation = std::sqrt(sidebands) / amplitudeAt(mixed, 7000);

        // Overtones beyond half the rate fold back between the true ones, where no instrument put them.
        double worstAliasing = -HUGE_VAL;
        for (const double frequency : {2300.0, 3100.0, 4700.0}) {
            const Wave heard = through(treatments, tones({{frequency, 1}}));
            double folds = 0;
            for (int harmonic = 2; harmonic <= 40; ++harmonic) {
                if (frequency * harmonic > Wave::kRate / 2.0)
                    folds += std::pow(amplitudeAt(heard, folded(frequency, harmonic)), 2);
            }
            worstAliasing = std::max(worstAliasing, 10 * std::log10(std::max(folds, 1e-30)) -
                                                        20 * std::log10(amplitudeAt(heard, frequency)));
        }

        std::printf("%-16s %s THD at most %.1f%%, SMPTE intermodulation %.1f%%, aliasing %.0f dB\n", name.c_str(),
                    treatments.c_str(), 100 * worstDistortion, 100 * intermodulation, worstAliasing);
        EXPECT_LE(worstDistortion, .05) << name;
        EXPECT_LE(intermodulation, .10) << name;
        EXPECT_LE(worstAliasing, -50) << name;
        // Gentle, but not nothing: the chain is there to add what a small speaker plays.
        EXPECT_GE(worstDistortion, .01) << name;
    }
}

}  // namespace
}  // namespace fern::baker
