#pragma once

#include <span>

#include "timeline/library.h"

namespace fern::timeline {

/// Who started a sound, which decides the volume that it obeys. Tunes are all the timeline's.
enum class SoundSource { Timeline, Code };

/// How an effect is played this time. One heard again and again thus never sounds quite the same.
struct Variation {
    /// Higher, or lower when negative. The effect is that much shorter, or longer.
    double semitones = 0;
    /// Softer than the effect itself: 0 or less.
    double decibels = 0;
};

/// Where the mixer's sounds go. This one is silent: a real speaker, or one that takes notes, overrides it.
/// Sounds are started also while their volume is 0, since it may rise before they end.
class Speaker {
public:
    virtual ~Speaker() = default;

    /// Plays to its end.
    virtual void playEffect(const Sound& /*sound*/, SoundSource /*source*/, Variation /*variation*/) {}
    /// The effects that the page which has opened may play, which should be ready to be heard at once. The others
    /// are no longer wanted, once they have ended.
    virtual void keepReady(std::span<const Sound* const> /*effects*/) {}
    /// Loops until it is stopped.
    virtual void startTune(const Sound& /*sound*/) {}
    virtual void stopTune(const Sound& /*sound*/) {}
    /// Effects and tunes alike.
    virtual void stopAll() {}
    /// From 0 to 1, for what is playing and what is to come. Both are 1 at first.
    virtual void setVolume(SoundSource /*source*/, double /*volume*/) {}
};

}  // namespace fern::timeline
