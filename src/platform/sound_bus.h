#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/limiter.h"
#include "timeline/speaker.h"

namespace fern::platform {

/// The sum that the loudspeaker plays: the tune, which the device has streamed into each buffer already, with the
/// effects laid over it, each at its own gain, and then kept within the ceiling.
///
/// No sound starts, stops or changes its volume in a step, which would cut a wave in the middle and be heard as a
/// click: every change of gain glides over 20 ms. A stopped effect is let go once it has
/// glided to nothing, and the tune is silent from then until a new one glides in. Only `mix` is for the device's
/// thread; the rest is for the one thread that plays the book.
class SoundBus {
public:
    static constexpr std::size_t kSpeakers = 2;
    /// 20 ms: long beside a wave of the lowest note, so that none is cut, and short beside the tap that stops it.
    static constexpr std::size_t kGlideFrames = 882;

    /// The samples of each frame in turn, of one channel, laid on both speakers, or of both.
    struct Samples {
        std::shared_ptr<const std::vector<float>> samples;
        std::size_t channels = kSpeakers;
    };

    /// Plays the effect from its start to its end, at `gain` times the volume of its source. It starts at its full
    /// level, as its own start is a part of its sound.
    void play(Samples effect, timeline::SoundSource source, float gain);
    /// Every effect that plays glides to nothing and ends.
    void stopEffects();
    /// From 0 to 1. What plays glides to it; the tune obeys the timeline's.
    void setVolume(timeline::SoundSource source, float volume);

    /// The tune glides to nothing, and stays silent until `fadeMusicIn`.
    void fadeMusicOut();
    /// Once it has: the tune can be stopped, and another started, unheard.
    bool musicSilent() const;
    /// The tune glides in from nothing. A new one is started while the music is silent, and then faded in.
    void fadeMusicIn();

    /// Lets go of the effects that have ended, on the thread that plays the book, where they were made.
    void dropEnded();
    /// The effects not yet let go.
    std::size_t effects() const;
    Limiter& limiter() { return limiter_; }

    /// On the device's thread: the samples are left and right in turn, and hold the tune.
    void mix(std::span<float> stereo);

private:
    /// A gain that moves to its target evenly over the glide's frames.
    struct Glide {
        float now = 1;
        float target = 1;
        float step = 0;

        bool still() const { return now == target; }
        void aim(float at);
        float next();
    };

    struct Voice {
        Samples effect;
        timeline::SoundSource source = timeline::SoundSource::Code;
        float gain = 1;
        /// The frame that it plays next.
        std::size_t frame = 0;
        Glide level;
        bool stopping = false;

        bool ended() const;
    };

    float volumeOf(timeline::SoundSource source) const;
    void aimVoices();
    void aimMusic();

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    /// Silent until the first tune is faded in.
    Glide music_{0, 0};
    bool musicOut_ = true;
    std::array<float, 2> volumes_{1, 1};
    /// Belongs to the device's thread.
    Limiter limiter_;
};

}  // namespace fern::platform
