#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>

#include "platform/limiter.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/workers.h"
#include "timeline/speaker.h"

namespace fern::platform::sdl {

/// Streams tunes, and decodes each effect when it is first wanted. Without a sound device it does nothing, and a
/// sound whose file is missing or damaged is silent.
class Loudspeaker final : public timeline::Speaker {
public:
    /// The rate at which the sounds are baked, so that only the final mix may need resampling.
    static constexpr int kSampleRate = 44100;
    static constexpr int kBufferFrames = 1024;

    explicit Loudspeaker(std::filesystem::path contentFolder);
    ~Loudspeaker() override;

    void playEffect(const timeline::Sound& sound, timeline::SoundSource source) override;
    void startTune(const timeline::Sound& sound) override;
    void stopTune(const timeline::Sound& sound) override;
    void stopAll() override;
    void setVolume(timeline::SoundSource source, double volume) override;

    /// Starts the effects that have been decoded meanwhile, and frees those that have long been silent.
    void update();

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

    struct Effect {
        std::future<ChunkHandle> decoding;
        ChunkHandle samples;
        /// Who has asked for it while it was being decoded.
        std::vector<timeline::SoundSource> waiting;
        std::chrono::steady_clock::time_point lastWanted;
    };

    void startWaiting(Effect& effect);
    int freeChannel();
    void streamNewestTune();
    int& volumeOf(timeline::SoundSource source);

    std::filesystem::path folder_;
    /// Belongs to the device's thread, and so outlives the device.
    Limiter limiter_;
    Device device_;
    std::map<const timeline::Sound*, Effect> effects_;
    /// Who started what each channel plays.
    std::vector<timeline::SoundSource> channels_;
    /// There is one stream, so only the last of these is heard.
    std::vector<const timeline::Sound*> tunes_;
    Handle<Mix_Music, Mix_FreeMusic> stream_;
    int timelineVolume_ = MIX_MAX_VOLUME;
    int codeVolume_ = MIX_MAX_VOLUME;
    Workers decoder_{1};
};

}  // namespace fern::platform::sdl
