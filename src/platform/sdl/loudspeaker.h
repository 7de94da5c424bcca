#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <vector>

#include "platform/limiter.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/workers.h"
#include "timeline/speaker.h"

namespace fern::platform::sdl {

/// Streams tunes, and decodes the effects of a page as it opens, or an effect when it is first wanted. Without a
/// sound device it does nothing, and a sound whose file is missing or damaged is silent, save that a tune damaged
/// partway plays up to the damage and then loops from its start.
class Loudspeaker final : public timeline::Speaker {
public:
    /// The rate at which the sounds are baked, so that only the final mix may need resampling.
    static constexpr int kSampleRate = 44100;
    /// Left and right: every sound is played on both. An effect baked in one channel is held in one, and laid on both
    /// as it starts.
    static constexpr int kSpeakers = 2;
    static constexpr int kBufferFrames = 1024;

    explicit Loudspeaker(std::filesystem::path contentFolder);
    ~Loudspeaker() override;

    void playEffect(const timeline::Sound& sound, timeline::SoundSource source, timeline::Variation variation) override;
    void keepReady(std::span<const timeline::Sound* const> effects) override;
    void startTune(const timeline::Sound& sound) override;
    void stopTune(const timeline::Sound& sound) override;
    void stopAll() override;
    void setVolume(timeline::SoundSource source, double volume) override;

    /// Starts the effects that have been decoded meanwhile, frees those that are no longer wanted, and starts a tune
    /// again that its damage has ended.
    void update();
    /// What the decoded effects take, the copies being played left out.
    std::size_t bytesHeld() const;
    Limiter& limiter() { return limiter_; }

private:
    using ChunkHandle = Handle<Mix_Chunk, Mix_FreeChunk>;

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

    /// An effect as decoded: the samples of each frame in turn, of one channel or of both speakers. None if its file is
    /// missing or damaged.
    struct Samples {
        std::vector<float> samples;
        std::size_t channels = kSpeakers;
    };

    struct Effect {
        std::future<Samples> decoding;
        Samples samples;
        /// Who has asked for it while it was being decoded.
        std::vector<Start> waiting;
        std::chrono::steady_clock::time_point lastWanted;
        /// The page that shows may play it.
        bool kept = false;
    };

    struct Channel {
        /// Who started what it plays, which decides its volume, with the variation's own.
        timeline::SoundSource source = timeline::SoundSource::Code;
        double gain = 1;
        /// The effect as this channel plays it, on both speakers and varied, and the samples that it points into.
        std::vector<float> varied;
        ChunkHandle copy;
    };

    static Samples decode(const std::filesystem::path& file);
    Effect& effectFor(const timeline::Sound& sound);
    void startWaiting(Effect& effect);
    void start(const Samples& effect, Start start);
    int freeChannel();
    void setVolumeOf(int channel);
    void streamNewestTune();
    int& volumeOf(timeline::SoundSource source);

    std::filesystem::path folder_;
    /// Belongs to the device's thread, and so outlives the device.
    Limiter limiter_;
    Device device_;
    std::map<const timeline::Sound*, Effect> effects_;
    std::vector<Channel> channels_;
    /// There is one stream, so only the last of these is heard.
    std::vector<const timeline::Sound*> tunes_;
    Handle<Mix_Music, Mix_FreeMusic> stream_;
    int timelineVolume_ = MIX_MAX_VOLUME;
    int codeVolume_ = MIX_MAX_VOLUME;
    Workers decoder_{1};
};

}  // namespace fern::platform::sdl
