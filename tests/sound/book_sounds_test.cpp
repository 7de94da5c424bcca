#include <algorithm>
#include <cmath>
#include <map>

#include "listening.h"

namespace fern::baker {
namespace {

class BookSounds : public Listening {
protected:
    /// The book's sounds whose names contain `part`.
    std::map<std::string, Wave> heard(bool tunes, const std::string& part = "") {
        std::map<std::string, Wave> waves;
        for (const auto& sound : bakeSounds({FERN_ASSETS, folders_.output, FERN_BAKE_CACHE})) {
            if (sound.tune == tunes && sound.name.find(part) != std::string::npos) waves[sound.name] = hear(sound);
        }
        EXPECT_FALSE(waves.empty()) << part;
        return waves;
    }
};

TEST_F(BookSounds, EffectsStartAtOnceAndAreShortAndGentle) {
    for (const auto& [name, wave] : heard(false)) {
        SCOPED_TRACE(name);
        const bool step = name.starts_with("step-");
        EXPECT_GT(stretchOf(wave, 0, 1.0 / 30).peak(), wave.peak() - 30);
        EXPECT_LT(wave.seconds(), step ? .25 : 2.5);
        EXPECT_LT(wave.peak(), step ? -12 : -7);
        EXPECT_GT(wave.peak(), -26);
        EXPECT_LT(std::abs(wave.samples.back()), .005) << "it ends with a click";
    }
}

TEST_F(BookSounds, MusicIsLevelAndWellBelowTheVoices) {
    const auto calls = heard(false, "-call");
    double voices = 0;
    for (const auto& [name, wave] : calls) voices += wave.loudness() / static_cast<double>(calls.size());
    std::vector<double> levels;
    for (const auto& [name, wave] : heard(true)) {
        levels.push_back(wave.loudness());
        EXPECT_NEAR(voices - levels.back(), 10, 1.5) << name;
        EXPECT_LT(wave.peak(), -12) << name;
    }
    EXPECT_LT(std::ranges::max(levels) - std::ranges::min(levels), 1);
}

TEST_F(BookSounds, TheLastFinaleCanCheerAllAtOnce) {
    const double roomBesideTheTune = 1 - std::pow(10, heard(true, "tune-chapter5").begin()->second.peak() / 20);
    for (const std::string mood : {"-call", "-happy", "-laugh", "-surprise"}) {
        const auto voices = heard(false, mood);
        Wave all;
        for (const char* name : {"cap", "tri", "ankyl", "bron", "pip", "big"}) all.add(voices.at(name + mood));
        EXPECT_LT(all.peak(), 20 * std::log10(roomBesideTheTune)) << mood;
    }
}

TEST_F(BookSounds, TunesLoopWithoutAGapOrAClick) {
    for (const auto& [name, wave] : heard(true, "tune-")) {
        SCOPED_TRACE(name);
        const double end = wave.seconds();
        ASSERT_GT(end, 30);
        const Wave before = stretchOf(wave, end - .02, end);
        EXPECT_GT(before.loudness(), wave.loudness() - 25);
        EXPECT_GT(stretchOf(wave, 0, .02).loudness(), wave.loudness() - 25);

        // A click would be a step from the last sample to the first that is larger than the steps around it.
        const Wave after = stretchOf(wave, 0, .001);
        float usual = 0;
        for (const auto& samples : {before.samples, after.samples}) {
            for (std::size_t i = 2; i < samples.size(); ++i)
                usual = std::max(usual, std::abs(samples[i] - samples[i - 2]));
        }
        EXPECT_LE(std::abs(after.samples[0] - before.samples.rbegin()[1]), usual);
        EXPECT_LE(std::abs(after.samples[1] - before.samples.back()), usual);
    }
}

TEST_F(BookSounds, AScoreFillsItsFilmAndThenKeepsQuiet) {
    const auto scores = heard(true, "score");
    const std::map<std::string, double> films = {
        {"score1", 980}, {"score2", 559}, {"score3", 591}, {"score4", 664}, {"score5", 1212}};
    for (const auto& [name, frames] : films) {
        SCOPED_TRACE(name);
        const Wave& wave = scores.at(name);
        const double end = frames / 30;
        ASSERT_GT(wave.seconds(), end + 2);
        EXPECT_GT(stretchOf(wave, end - 2, end).loudness(), wave.loudness() - 15);
        EXPECT_LT(stretchOf(wave, end, wave.seconds()).peak(), -60);
    }
}

}  // namespace
}  // namespace fern::baker
