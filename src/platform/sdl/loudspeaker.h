#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <vector>

#include "platform/sdl/handles.h"
#include "platform/sdl/workers.h"
#include "platform/sound_bus.h"
#include "timeline/speaker.h"

namespace fern::platform::sdl {

/// Streams tunes, and decodes the effects of a page as it opens, or an effect when it is first wanted; the bus sums
/// them, and glides each in and out, so that no sound is cut in a step. A tune that gives way to another glides out
/// first, and the other starts once it is silent. Without a sound device it does nothing, and a sound whose file is
/// missing or damaged is silent, save that a tune damaged partway plays up to the damage and then loops from its start.
class Loudspeaker final : public timeline::Speaker {
public:
    /// The rate at which the sounds are baked, so that only the final mix may need resampling.
    static constexpr int kSampleRate = 44100;
    /// Left and right: every sound is played on both. An effect baked in one channel is held in one, and laid on both
    /// as it plays.
    static constexpr int kSpeakers = SoundBus::kSpeakers;
    static constexpr int kBufferFrames = 1024;

    explicit Loudspeaker(std::filesystem::path contentFolder);
    ~Loudspeaker() override;

    void playEffect(const timeline::Sound& sound, timeline::SoundSource source, timeline::Variation variation) override;
    void keepReady(std::span<const timeline::Sound* const> effects) override;
    void startTune(const timeline::Sound& sound) override;
    void stopTune(const timeline::Sound& sound) override;
    void stopAll() override;
    void setVolume(timeline::SoundSource source, double volume) override;

    /// Starts the effects that have been decoded meanwhile, frees those that are no longer wanted, starts the newest
    /// tune once the one before has glided out, and starts a tune again that its damage has ended.
    void update();
    /// What the decoded effects take, the copies being played left out.
    std::size_t bytesHeld() const;
    /// The effects that play, or glide out.
    std::size_t effectsPlaying() const { return bus_.effects(); }
    Limiter& limiter() { return bus_.limiter(); }

private:
    class Device {
    public:
        Device();
        ~Device();
        bool open() const { return open_; }

    private:
        Facility audio_;
        bool open_ = false;
    };

    struct Start {
        timeline::SoundSource source;
        timeline::Variation variation;
    };

    /// An effect as decoded. None if its file is missing or damaged.
    using Samples = SoundBus::Samples;

    struct Effect {
        std::future<Samples> decoding;
        Samples samples;
        /// Who has asked for it while it was being decoded.
        std::vector<Start> waiting;
        std::chrono::steady_clock::time_point lastWanted;
        /// The page that shows may play it.
        bool kept = false;
    };

    static Samples decode(const std::filesystem::path& file);
    Effect& effectFor(const timeline::Sound& sound);
    void startWaiting(Effect& effect);
    void start(const Samples& effect, Start start);
    void streamNewestTune();
    void startStream();

    std::filesystem::path folder_;
    /// The device's thread sums into it, and so it outlives the device.
    SoundBus bus_;
    Device device_;
    std::map<const timeline::Sound*, Effect> effects_;
    /// There is one stream, so only the last of these is heard.
    std::vector<const timeline::Sound*> tunes_;
    Handle<Mix_Music, Mix_FreeMusic> stream_;
    /// The stream glides out, to give way to the newest tune or to none.
    bool leaving_ = false;
    Workers decoder_{1};
};

}  // namespace fern::platform::sdl
