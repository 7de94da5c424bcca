#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <set>

#include "baker/sound_source.h"
#include "content/pack.h"
#include "listening.h"

namespace fern::baker {
namespace {

/// The sounds as the book has them installed, measured as people hear them. Each test prints its figures.
class BookSounds : public Listening {
protected:
    static void SetUpTestSuite() {
        const timeline::Library book = content::readLibrary(FERN_CONTENT_DIR);
        const SoundStudio studio{Origin{}};
        for (const timeline::Sound& sound : book.sounds) {
            (sound.tune ? music : effects)[sound.name] =
                studio.decode(std::filesystem::path(FERN_CONTENT_DIR) / sound.file, sound.tune ? 2 : 1);
        }
    }

    static double power(const Wave& wave) {
        return std::transform_reduce(wave.samples.begin(), wave.samples.end(), 0.0, std::plus(),
                                     [](double sample) { return sample * sample; });
    }

    // Decoding them all takes a while, so the suite shares them.
    inline static std::map<std::string, Wave> effects;
    inline static std::map<std::string, Wave> music;
};

TEST_F(BookSounds, EffectsStartAtOnceAndAreShortAndEndCleanly) {
    ASSERT_FALSE(effects.empty());
    std::pair<double, std::string> highest{-HUGE_VAL, ""};
    for (const auto& [name, wave] : effects) {
        SCOPED_TRACE(name);
        highest = std::max(highest, {wave.truePeak(), name});
        EXPECT_GT(stretchOf(wave, 0, 1.0 / 30).peak(), wave.peak() - 30);
        EXPECT_LT(wave.seconds(), name.starts_with("step-") ? .25 : 2.5);
        EXPECT_LE(wave.truePeak(), -1);
        EXPECT_LT(std::abs(wave.samples.back()), .005) << "it ends with a click";
    }
    std::printf("%zu effects, the highest true peak %.1f dBTP (%s)\n", effects.size(), highest.first,
                highest.second.c_str());
}

TEST_F(BookSounds, EveryTuneAndScoreIsEquallyLoudWithRoomAboveIt) {
    ASSERT_EQ(music.size(), 14U);
    // The encoder's give.
    constexpr double kEncoding = .05;
    std::vector<double> levels;
    for (const auto& [name, wave] : music) {
        levels.push_back(wave.loudness());
        const double onASmallSpeaker = studio_.throughSmallSpeaker(wave).loudness();
        std::printf("%-14s %6.1f LUFS %6.1f dBTP, %6.1f LUFS on a small speaker\n", name.c_str(), levels.back(),
                    wave.truePeak(), onASmallSpeaker);
        EXPECT_NEAR(levels.back(), -20, 1) << name;
        EXPECT_LE(wave.truePeak(), -3) << name;
        // Every effect is sized over a tune as loud as this there, so none may pass it; a score carries a little
        // louder, as its film's cues stand back from it.
        if (name.starts_with("tune-")) {
            EXPECT_LE(onASmallSpeaker, kMusicOnASmallSpeaker + kEncoding) << name;
        }
    }
    EXPECT_LE(std::ranges::max(levels) - std::ranges::min(levels), 1.5);
}

TEST_F(BookSounds, EachEffectStandsAboveTheMusicAsFarAsItsSizeSays) {
    // A tap is heard over its page's tune, which is at most kMusicOnASmallSpeaker on a small speaker (the test above).
    const std::map<SoundSource::Size, const char*> kSizeNames{
        {SoundSource::Size::soft, "soft"}, {SoundSource::Size::middle, "middle"}, {SoundSource::Size::big, "big"}};
    // The bands of soft, middle and big.
    const std::map<SoundSource::Size, std::pair<double, double>> bands{
        {SoundSource::Size::soft, {2, 4}}, {SoundSource::Size::middle, {4, 7}}, {SoundSource::Size::big, {7, 10}}};
    // The baker hears each effect again once it is encoded, so the book plays it this close to its place in its band,
    // unless its peaks hold it lower.
    constexpr double kEncoding = .06;
    constexpr double kHeldByItsPeaks = -1.3;
    std::map<std::string, SoundSource> sources;
    for (SoundSource& source : readSoundSources(std::filesystem::path(FERN_ASSETS_DIR) / "sounds")) {
        if (source.size) sources.emplace(source.name, std::move(source));
    }
    std::vector<std::pair<double, std::string>> margins;
    margins.reserve(effects.size());
    std::map<std::string, double> marginOf;
    std::map<SoundSource::Size, std::vector<double>> inBand;
    // A meter, or a larger speaker, hears the bass that a small one leaves out, and a thud that had most of its weight
    // there would be far bigger on it than its size: at least half of each effect's loudest moment is what a small
    // speaker plays.
    constexpr double kWeightBelowTheSmallSpeaker = 3;
    std::pair<double, std::string> heaviest{-HUGE_VAL, ""};
    for (const auto& [name, wave] : effects) {
        const double onASmallSpeaker = studio_.throughSmallSpeaker(wave).loudestMoment();
        margins.emplace_back(onASmallSpeaker - kMusicOnASmallSpeaker, name);
        marginOf[name] = margins.back().first;
        heaviest = std::max(heaviest, {wave.loudestMoment() - onASmallSpeaker, name});
        EXPECT_LE(wave.loudestMoment() - onASmallSpeaker, kWeightBelowTheSmallSpeaker) << name;
        ASSERT_TRUE(sources.contains(name)) << name;
        const SoundSource& source = sources.at(name);
        inBand[*source.size].push_back(marginOf[name]);
        const auto [least, most] = bands.at(*source.size);
        EXPECT_GE(marginOf[name], least) << name;
        EXPECT_LE(marginOf[name], most) << name;
        const double place = bandOf(*source.size).usual + source.level;
        if (wave.truePeak() < kHeldByItsPeaks) {
            EXPECT_NEAR(marginOf[name], place, kEncoding) << name;
        } else {
            EXPECT_LE(marginOf[name], place + kEncoding) << name;
        }
    }
    std::ranges::sort(margins);
    std::printf("the effects above the loudest tune on a small speaker (%.1f LUFS), least first:\n",
                kMusicOnASmallSpeaker);
    for (const auto& [margin, name] : margins) std::printf(" %s %.1f", name.c_str(), margin);
    // The mean margin of the softest tenth of the effects, and of the loudest.
    const auto tenth = static_cast<std::ptrdiff_t>(margins.size() / 10);
    const auto meanOf = [](auto first, auto last) {
        return std::accumulate(first, last, 0.0, [](double sum, const auto& each) { return sum + each.first; }) /
               static_cast<double>(std::distance(first, last));
    };
    const double softestTenth = meanOf(margins.begin(), margins.begin() + tenth);
    const double loudestTenth = meanOf(margins.end() - tenth, margins.end());
    std::printf("\nthe softest tenth %+.1f LU on average, the loudest %+.1f\n", softestTenth, loudestTenth);
    std::printf("the most that the whole of an effect stands over what a small speaker plays of it: %.1f LU (%s)\n",
                heaviest.first, heaviest.second.c_str());
    EXPECT_GE(loudestTenth - softestTenth, 5);

    // Inside a band the effects are spread by what makes them, a rustle under a baby's call under Mother's: no half
    // unit of it holds half of them.
    for (auto& [size, levels] : inBand) {
        std::ranges::sort(levels);
        std::ptrdiff_t crowded = 0;
        for (auto level = levels.begin(); level != levels.end(); ++level) {
            crowded = std::max(crowded, std::upper_bound(level, levels.end(), *level + .5) - level);
        }
        std::printf("%zu effects of the %s band, at most %td of them within half a unit\n", levels.size(),
                    kSizeNames.at(size), crowded);
        EXPECT_LE(2 * crowded, std::ssize(levels)) << kSizeNames.at(size);
    }

    // Each take of a footstep is louder than every take of the next smaller one.
    const std::vector<std::string> steps{"step-tiny", "step-light", "step-heavy", "step-giant"};
    for (std::size_t i = 1; i < steps.size(); ++i) {
        double smaller = -HUGE_VAL;
        double larger = HUGE_VAL;
        for (const auto& [name, margin] : marginOf) {
            if (name.starts_with(steps[i - 1])) smaller = std::max(smaller, margin);
            if (name.starts_with(steps[i])) larger = std::min(larger, margin);
        }
        EXPECT_GE(larger - smaller, 1.5) << steps[i];
    }
}

TEST_F(BookSounds, EveryVoiceKeepsWhatASmallSpeakerPlays) {
    std::set<std::string> voices;
    for (const SoundSource& source : readSoundSources(std::filesystem::path(FERN_ASSETS_DIR) / "sounds")) {
        if (source.origin.file.ends_with("moods.abc")) voices.insert(source.name);
    }
    std::vector<std::pair<double, std::string>> shares;
    for (const auto& [name, wave] : effects) {
        if (!voices.contains(name)) continue;
        shares.emplace_back(10 * std::log10(power(studio_.treat(wave, {"sinc 1000-5000", {}})) / power(wave)), name);
    }
    ASSERT_GT(shares.size(), 50U);
    std::ranges::sort(shares);
    std::printf("the voices' energy between 1 and 5 kHz, least first:");
    for (const auto& [share, name] : shares) std::printf(" %s %.1f", name.c_str(), share);
    std::printf("\n");
    for (const auto& [share, name] : shares) EXPECT_GE(share, -20) << name;
}

TEST_F(BookSounds, TheMusicKeepsItsHighNotesAndItsAir) {
    std::vector<double> shares;
    for (const auto& [name, wave] : music) {
        shares.push_back(10 * std::log10(power(studio_.treat(wave, {"sinc 8000-16000", {}})) / power(wave)));
        std::printf("%-14s %6.1f dB between 8 and 16 kHz\n", name.c_str(), shares.back());
    }
    std::ranges::nth_element(shares, shares.begin() + std::ssize(shares) / 2);
    EXPECT_GE(shares[shares.size() / 2], -30);
}

TEST_F(BookSounds, NoEffectFizzesAboveSixteenKilohertz) {
    // A tablet gives noise up there back as a fizzy tick, where the music's air is far softer.
    std::pair<double, std::string> most{-HUGE_VAL, ""};
    for (const auto& [name, wave] : effects) {
        const double share = 10 * std::log10(power(studio_.treat(wave, {"sinc 16000", {}})) / power(wave));
        most = std::max(most, {share, name});
        EXPECT_LE(share, -50) << name;
    }
    std::printf("the most of an effect's energy above 16 kHz: %.1f dB (%s)\n", most.first, most.second.c_str());
}

TEST_F(BookSounds, MotherAndTheNeighboursSpeakInRegistersApart) {
    // Half the rate at which a voice crosses zero is roughly the pitch that it is heard at.
    const auto pitch = [](const Wave& wave) {
        long crossings = 0;
        for (std::size_t i = 1; i < wave.samples.size(); ++i) {
            crossings += (wave.samples[i - 1] < 0) != (wave.samples[i] < 0) ? 1 : 0;
        }
        return static_cast<double>(crossings) / 2 / wave.seconds();
    };
    int moods = 0;
    for (const auto& [name, wave] : effects) {
        if (!name.starts_with("mother-")) continue;
        const auto neighbour = effects.find("neighbour-" + name.substr(name.find('-') + 1));
        if (neighbour == effects.end()) continue;
        ++moods;
        const double ratio = pitch(neighbour->second) / pitch(wave);
        std::printf("%-16s the neighbours %.2f times as high\n", name.c_str(), ratio);
        EXPECT_GT(ratio, 1.5) << name;
    }
    EXPECT_GT(moods, 0);
}

TEST_F(BookSounds, TunesLoopWithoutAGapOrAClick) {
    for (const auto& [name, wave] : music) {
        if (!name.starts_with("tune-")) continue;
        SCOPED_TRACE(name);
        const double end = wave.seconds();
        ASSERT_GT(end, 30);
        // Neither end fades to silence: 20 ms, heard as a moment with silence after it, is 10 dB under its own level.
        const Wave before = stretchOf(wave, end - .02, end);
        EXPECT_GT(before.loudestMoment(), wave.loudness() - 35);
        EXPECT_GT(stretchOf(wave, 0, .02).loudestMoment(), wave.loudness() - 35);

        // A click would be a step from the last sample to the first that is larger than the steps around it.
        const Wave after = stretchOf(wave, 0, .001);
        float usual = 0;
        for (const auto& samples : {before.samples, after.samples}) {
            for (std::size_t i = 2; i < samples.size(); ++i)
                usual = std::max(usual, std::abs(samples[i] - samples[i - 2]));
        }
        const float first = std::max(std::abs(after.samples[0] - before.samples.rbegin()[1]),
                                     std::abs(after.samples[1] - before.samples.back()));
        std::printf("%-14s the seam steps %.4f, the steps beside it up to %.4f\n", name.c_str(), first, usual);
        EXPECT_LE(first, usual);
    }
}

TEST_F(BookSounds, AScoreFillsItsFilmAndThenKeepsQuiet) {
    const std::map<std::string, double> films = {
        {"score1", 980}, {"score2", 559}, {"score3", 591}, {"score4", 664}, {"score5", 1212}};
    for (const auto& [name, frames] : films) {
        SCOPED_TRACE(name);
        const Wave& wave = music.at(name);
        const double end = frames / 30;
        ASSERT_GT(wave.seconds(), end + 2);
        EXPECT_GT(stretchOf(wave, end - 2, end).loudness(), wave.loudness() - 15);
        EXPECT_LT(stretchOf(wave, end, wave.seconds()).peak(), -60);
    }
}

}  // namespace
}  // namespace fern::baker
