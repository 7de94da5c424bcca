#include <ebur128.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <numbers>
#include <set>
#include <span>
#include <thread>

#include "platform/retune.h"
#include "platform/sdl/loudspeaker.h"
#include "platform/sound_bus.h"
#include "scratch_folder.h"

namespace fern::platform::sdl {
namespace {

using namespace std::chrono_literals;
using timeline::Sound;
using timeline::SoundSource;

TEST(Limiter, LeavesAnythingBelowTheCeilingAsItIsOnlyLater) {
    // A tune with several effects over it, far louder than one effect, but below the ceiling.
    std::vector<float> samples(100'000);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.8F * std::sin(static_cast<float>(i) * 0.03F);
    const std::vector<float> before = samples;
    Limiter limiter;
    limiter.process(samples);
    constexpr std::size_t kDelay = 2 * Limiter::kLookAhead;
    EXPECT_TRUE(std::equal(before.begin(), before.end() - kDelay, samples.begin() + kDelay));
    EXPECT_EQ(limiter.activity().bent, 0);
}

TEST(Limiter, TurnsDownAheadOfAPeakAndComesBackWithoutPumping) {
    constexpr float kLevel = 0.3F;
    constexpr std::size_t kPeak = 10'000;
    std::vector<float> samples(std::size_t{2} * 88'200, kLevel);
    samples[2 * kPeak] = -4;
    Limiter limiter;
    // In buffers as the device gives them.
    for (std::size_t at = 0; at < samples.size(); at += 2048) {
        limiter.process(std::span(samples).subspan(at, std::min<std::size_t>(2048, samples.size() - at)));
    }
    const auto frame = [&](std::size_t number) { return samples[2 * (number + Limiter::kLookAhead)]; };
    EXPECT_GE(*std::ranges::min_element(samples), -Limiter::kCeiling);
    EXPECT_LT(frame(kPeak), -0.98F * Limiter::kCeiling);
    // The frames before it come down smoothly, not in a step.
    EXPECT_LT(frame(kPeak - 1), kLevel * 0.5F);
    EXPECT_GT(frame(kPeak - Limiter::kLookAhead), kLevel * 0.9F);
    // A hundredth of a second on it is still well down, and it is whole again after two seconds.
    EXPECT_LT(frame(kPeak + 441), kLevel * 0.5F);
    EXPECT_NEAR(samples.back(), kLevel, kLevel * 0.01F);
    const Limiter::Activity activity = limiter.activity();
    EXPECT_EQ(activity.frames, 88'200);
    EXPECT_GT(activity.bent, 2'000);
    EXPECT_LT(activity.bent, 40'000);
    EXPECT_NEAR(activity.deepest, 20 * std::log10(4 / Limiter::kCeiling), 0.1);
}

/// A low note at half of full scale, as the device streams a tune, or as an effect holds it.
float lowNote(std::size_t frame) {
    return 0.5F * std::sin(static_cast<float>(frame) * 2 * std::numbers::pi_v<float> * 110 / 44100);
}

TEST(SoundBus, EveryStopStartAndChangeOfVolumeGlidesOverTenToThirtyMilliseconds) {
    struct Case {
        const char* what;
        /// Or an effect.
        bool tune;
        std::function<void(SoundBus&)> change;
        /// The note's level before the change and after it.
        float from;
        float to;
    };
    const std::vector<Case> cases{
        {"effects stopped", false, [](SoundBus& bus) { bus.stopEffects(); }, 1, 0},
        {"effects muted", false, [](SoundBus& bus) { bus.setVolume(SoundSource::Code, 0); }, 1, 0},
        {"the tune faded out", true, [](SoundBus& bus) { bus.fadeMusicOut(); }, 1, 0},
        {"the tune muted", true, [](SoundBus& bus) { bus.setVolume(SoundSource::Timeline, 0); }, 1, 0},
        {"the tune halved", true, [](SoundBus& bus) { bus.setVolume(SoundSource::Timeline, 0.5F); }, 1, 0.5F},
        {"a tune started", true, [](SoundBus& bus) { bus.fadeMusicIn(); }, 0, 1},
    };
    constexpr std::size_t kBuffer = 1024;
    constexpr std::size_t kFrames = 10 * kBuffer;
    // Partway through a buffer, as a tap comes when it comes.
    constexpr std::size_t kChange = 5 * kBuffer + 300;
    auto note = std::make_shared<std::vector<float>>(kFrames);
    for (std::size_t frame = 0; frame < kFrames; ++frame) (*note)[frame] = lowNote(frame);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        SoundBus bus;
        if (!each.tune) bus.play({note, 1}, SoundSource::Code, 1);
        if (each.tune && each.from == 1) bus.fadeMusicIn();
        std::vector<float> heard;
        for (std::size_t start = 0; start < kFrames; start += kBuffer) {
            // The device streams the tune into the buffer before the bus sees it.
            std::vector<float> buffer(2 * kBuffer);
            for (std::size_t frame = 0; each.tune && frame < kBuffer; ++frame) {
                buffer[2 * frame] = buffer[2 * frame + 1] = lowNote(start + frame);
            }
            const std::span all(buffer);
            if (start == kChange / kBuffer * kBuffer) {
                bus.mix(all.first(2 * (kChange - start)));
                each.change(bus);
                bus.mix(all.subspan(2 * (kChange - start)));
            } else {
                bus.mix(all);
            }
            heard.insert(heard.end(), buffer.begin(), buffer.end());
        }
        // Before the glide, once a tune has glided in at the start, and after it, the note is heard at its own level,
        // as the limiter delays it.
        const auto off = [&](std::size_t frame, float level) {
            return std::abs(heard[2 * frame] - level * lowNote(frame - Limiter::kLookAhead));
        };
        float offBefore = 0;
        for (std::size_t frame = 2 * SoundBus::kGlideFrames; frame < kChange; ++frame) {
            offBefore = std::max(offBefore, off(frame, each.from));
        }
        EXPECT_LT(offBefore, 1e-6F);
        // Where the glide ends, as the limiter delays it.
        std::size_t glided = kFrames;
        while (off(glided - 1, each.to) < 1e-4F) --glided;
        const std::size_t frames = glided - kChange - Limiter::kLookAhead;
        EXPECT_GE(frames, 441U);
        EXPECT_LE(frames, 1323U);
        // No step is larger than the note's own, and the glide's share of it.
        const float noteStep = 0.5F * 2 * std::numbers::pi_v<float> * 110 / 44100;
        float largest = 0;
        for (std::size_t frame = 1; frame < kFrames; ++frame) {
            largest = std::max(largest, std::abs(heard[2 * frame] - heard[2 * frame - 2]));
        }
        EXPECT_LT(largest, 1.1F * noteStep);
    }
}

/// SDL's "disk" device writes the mix to a file. Each sound is one steady level, so the last sample tells what plays.
class Loudspeaking : public ::testing::Test {
protected:
    static constexpr float kLevel = 1.0F / 64;

    Loudspeaking() {
        SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
        SDL_setenv("SDL_DISKAUDIOFILE", (folder_ / "mix").c_str(), 1);
        speaker_.emplace(folder_.path());
    }

    /// Its right side is `right` times as loud as its left.
    Sound steady(const std::string& file, std::uint32_t frames, std::int16_t right = 1) {
        const std::uint32_t bytes = frames * 4;
        const std::array<std::uint32_t, 11> header{SDL_FOURCC('R', 'I', 'F', 'F'),
                                                   bytes + 36,
                                                   SDL_FOURCC('W', 'A', 'V', 'E'),
                                                   SDL_FOURCC('f', 'm', 't', ' '),
                                                   16,
                                                   0x20001,
                                                   44100,
                                                   44100 * 4,
                                                   0x100004,
                                                   SDL_FOURCC('d', 'a', 't', 'a'),
                                                   bytes};
        std::vector samples(bytes / 2, static_cast<std::int16_t>(kLevel * 32768));
        for (std::size_t at = 1; at < samples.size(); at += 2) {
            samples[at] = static_cast<std::int16_t>(samples[at] * right);
        }
        std::ofstream out(folder_ / file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(header.data()), sizeof header);
        out.write(reinterpret_cast<const char*>(samples.data()), bytes);
        return {file, file};
    }

    /// Waits until the mix is as loud as that many sounds.
    ::testing::AssertionResult comesTo(float sounds) { return comesWithin(sounds - 0.1F, sounds + 0.1F); }

    /// Waits until the mix is as loud as between so many sounds.
    ::testing::AssertionResult comesWithin(float fewest, float most) {
        float sample = -1;
        for (int attempt = 0; attempt < 1000; ++attempt) {
            speaker_->update();
            std::this_thread::sleep_for(10ms);
            std::ifstream mix(folder_ / "mix", std::ios::binary);
            mix.seekg(-std::streamoff(sizeof sample), std::ios::end)
                .read(reinterpret_cast<char*>(&sample), sizeof sample);
            if (sample / kLevel > fewest && sample / kLevel < most) return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "it is as loud as " << sample / kLevel;
    }

    /// How much of the mix has been written.
    std::uintmax_t written() const { return file_size(folder_ / "mix"); }

    /// The largest step from one sample of a side of the mix to the next since so much had been written, in sounds.
    float largestStepSince(std::uintmax_t bytes) const {
        std::ifstream in(folder_ / "mix", std::ios::binary);
        in.seekg(static_cast<std::streamoff>(bytes));
        std::vector<float> mix;
        for (float sample = 0; in.read(reinterpret_cast<char*>(&sample), sizeof sample);) mix.push_back(sample);
        float largest = 0;
        for (std::size_t at = 2; at < mix.size(); ++at) largest = std::max(largest, std::abs(mix[at] - mix[at - 2]));
        return largest / kLevel;
    }

    test::ScratchFolder folder_;
    Sound effect_ = steady("effect.wav", 20 * 44100);
    Sound tune_ = steady("tune.wav", 500);
    std::optional<Loudspeaker> speaker_;
};

TEST_F(Loudspeaking, DropsNoEffectAndNeverClips) {
    for (int i = 0; i < 5; ++i) speaker_->playEffect(effect_, SoundSource::Code, {});
    EXPECT_TRUE(comesTo(5));
    for (int i = 0; i < 195; ++i) speaker_->playEffect(effect_, SoundSource::Code, {});
    EXPECT_TRUE(comesWithin(5.5F, Limiter::kCeiling / kLevel + 0.01F));
    speaker_->stopAll();
    EXPECT_TRUE(comesTo(0));
}

TEST_F(Loudspeaking, MutedSoundsGoOnAndComeBack) {
    speaker_->setVolume(SoundSource::Timeline, 0);
    speaker_->startTune(tune_);
    speaker_->playEffect(effect_, SoundSource::Timeline, {});
    speaker_->playEffect(effect_, SoundSource::Code, {});
    EXPECT_TRUE(comesTo(1));
    speaker_->setVolume(SoundSource::Timeline, 1);
    EXPECT_TRUE(comesTo(3));
    speaker_->stopTune(tune_);
    EXPECT_TRUE(comesTo(2));
}

TEST_F(Loudspeaking, EverySoundGlidesInAndOutWhereverItStopsOrStarts) {
    // Each sound is steady, so that any step is where one stopped or changed its volume, or where a tune started.
    // An effect starts as it was made.
    const Sound other = steady("other.wav", 700);
    speaker_->startTune(tune_);
    speaker_->playEffect(effect_, SoundSource::Timeline, {});
    speaker_->playEffect(effect_, SoundSource::Code, {});
    EXPECT_TRUE(comesTo(3));
    const std::uintmax_t started = written();
    speaker_->setVolume(SoundSource::Timeline, 0);
    EXPECT_TRUE(comesTo(1)) << "muted";
    speaker_->setVolume(SoundSource::Timeline, 1);
    EXPECT_TRUE(comesTo(3)) << "unmuted";
    speaker_->startTune(other);
    speaker_->stopTune(tune_);
    EXPECT_TRUE(comesTo(3)) << "the other tune";
    speaker_->stopAll();
    EXPECT_TRUE(comesTo(0)) << "stopped";
    speaker_->startTune(tune_);
    EXPECT_TRUE(comesTo(1)) << "started again";
    // Three sounds glide to nothing in no less than 10 ms, in as even steps as they can.
    EXPECT_LT(largestStepSince(started), 3.0F * 100 / Loudspeaker::kSampleRate);
}

TEST_F(Loudspeaking, AVariedEffectIsSofterAsItIsToldAndAPagesEffectsStartAtOnce) {
    speaker_->playEffect(effect_, SoundSource::Code, {.semitones = 0, .decibels = -6});
    EXPECT_TRUE(comesTo(0.5F));
    speaker_->stopAll();

    // The decoder is held on a sound that nobody has written yet, so that what is asked for next is surely not decoded
    // when it is asked for, however the threads are scheduled.
    const Sound held{"held", "held.wav"};
    ASSERT_EQ(mkfifo((folder_ / held.file).c_str(), 0600), 0);
    speaker_->playEffect(held, SoundSource::Code, {});
    const Sound ready = steady("ready.wav", 44100);
    const std::array<const Sound*, 1> page{&ready};
    speaker_->keepReady(page);
    // One that is first wanted now waits for its decoding; the one stopped may still be gliding out.
    const Sound later = steady("later.wav", 30 * 44100);
    const std::size_t gliding = speaker_->effectsPlaying();
    speaker_->playEffect(later, SoundSource::Code, {});
    EXPECT_EQ(speaker_->effectsPlaying(), gliding);
    // An empty file, which is silent, lets the decoder go on.
    std::ofstream(folder_ / held.file).close();
    EXPECT_TRUE(comesTo(1));
    // The page's own was decoded before the one just heard, in the order of asking, and so it starts in the very call
    // that asks for it, beside whatever still plays or glides out.
    const std::size_t playing = speaker_->effectsPlaying();
    speaker_->playEffect(ready, SoundSource::Code, {});
    EXPECT_EQ(speaker_->effectsPlaying(), playing + 1);
}

TEST_F(Loudspeaking, AnEffectAlikeOnBothSidesIsHeldOnceAndOneThatIsNotKeepsBoth) {
    const Sound wide = steady("wide.wav", 44100, 2);
    const std::array<const Sound*, 2> page{&effect_, &wide};
    speaker_->keepReady(page);
    speaker_->playEffect(wide, SoundSource::Code, {});
    EXPECT_TRUE(comesTo(2)) << "the right side, as loud as two";
    EXPECT_EQ(speaker_->bytesHeld(), (20 * 44100 + 2 * 44100) * sizeof(float));
    speaker_->stopAll();
    speaker_->playEffect(effect_, SoundSource::Code, {.semitones = 0.5, .decibels = 0});
    EXPECT_TRUE(comesTo(1));
}

TEST_F(Loudspeaking, MissingAndDamagedSoundsAreSilent) {
    const Sound missing{"missing", "missing.ogg"};
    const Sound damaged = steady("damaged.wav", 500);
    resize_file(folder_ / damaged.file, 20);
    for (const Sound* sound : {&missing, &damaged}) {
        speaker_->playEffect(*sound, SoundSource::Code, {});
        speaker_->startTune(*sound);
    }
    speaker_->playEffect(effect_, SoundSource::Code, {});
    EXPECT_TRUE(comesTo(1));
}

TEST_F(Loudspeaking, ATuneDamagedPartwayPlaysWhatItCanAndStartsAgain) {
    // A tune of the book, with a few bytes overwritten about a second into it and its length kept.
    std::filesystem::path baked;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(FERN_CONTENT_DIR) / "sounds")) {
        if (file.path().stem().stem() == "tune-chapter2") baked = file.path();
    }
    ASSERT_FALSE(baked.empty());
    const Sound damaged{"damaged", "damaged.ogg", true};
    copy_file(baked, folder_ / damaged.file);
    {
        std::fstream file(folder_ / damaged.file, std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(static_cast<std::streamoff>(file_size(baked) / 50));
        const std::string garbage(100, '\xa5');
        file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    speaker_->startTune(damaged);
    // Whether it is heard in each fiftieth of a second from the second to the third.
    std::vector<bool> heard;
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < 3s) {
        speaker_->update();
        std::this_thread::sleep_for(20ms);
        if (std::chrono::steady_clock::now() - start < 2s) continue;
        std::array<float, 2048> tail{};
        std::ifstream mix(folder_ / "mix", std::ios::binary);
        mix.seekg(-std::streamoff(sizeof tail), std::ios::end).read(reinterpret_cast<char*>(tail.data()), sizeof tail);
        heard.push_back(std::ranges::any_of(tail, [](float sample) { return std::abs(sample) > 1e-3F; }));
    }
    EXPECT_GT(std::ranges::count(heard, true), std::ssize(heard) / 2) << "of " << heard.size();
}

/// Integrated loudness of the stereo samples, played over and over for some seconds, as a busy page might.
double loudness(std::span<const float> stereo) {
    const std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> meter(
        ebur128_init(2, Loudspeaker::kSampleRate, EBUR128_MODE_I),
        [](ebur128_state* state) { ebur128_destroy(&state); });
    const std::size_t frames = stereo.size() / 2;
    for (std::size_t fed = 0; fed < 4 * std::size_t{Loudspeaker::kSampleRate}; fed += frames) {
        ebur128_add_frames_float(meter.get(), stereo.data(), frames);
    }
    double lufs = 0;
    ebur128_loudness_global(meter.get(), &lufs);
    return lufs;
}

TEST_F(Loudspeaking, ARetunedEffectKeepsItsLengthInRatioAndItsLoudness) {
    // Low and high, short and long, voiced and noisy.
    const std::set<std::string> effects{"step-giant", "land", "pop", "sniff", "sparkle", "big-howl", "drum-roll"};
    std::size_t heard = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(FERN_CONTENT_DIR) / "sounds")) {
        // Baked as NAME.HASH.ogg.
        const std::string name = file.path().stem().stem().string();
        if (!effects.contains(name)) continue;
        SCOPED_TRACE(name);
        const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(file.path().c_str()), Mix_FreeChunk);
        ASSERT_NE(chunk, nullptr);
        const std::span original(reinterpret_cast<const float*>(chunk->abuf), chunk->alen / sizeof(float));
        // The most that the mixer bends an effect, either way.
        for (const double semitones : {-0.5, 0.5}) {
            const std::vector<float> varied = platform::retuned(original, Loudspeaker::kSpeakers, semitones);
            const double ratio = static_cast<double>(varied.size()) / static_cast<double>(original.size());
            EXPECT_NEAR(ratio, std::pow(2, -semitones / 12), 1e-3) << semitones;
            EXPECT_NEAR(loudness(varied), loudness(original), 0.5) << semitones;
        }
        ++heard;
    }
    EXPECT_EQ(heard, effects.size());
}

}  // namespace
}  // namespace fern::platform::sdl
