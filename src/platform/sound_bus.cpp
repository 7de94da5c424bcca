/*
 * Mixes sound effects over the music already in the buffer, then limits the sum. Callers add
 * voices and set targets under mutex_, and mix moves the gains towards those targets frame by
 * frame, so that stops and volume changes fade instead of clicking. A voice that has ended adds
 * nothing, but stays in voices_ until dropEnded is called.
 */
#include "platform/sound_bus.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace fern::platform {

// The step comes from the distance, so a glide takes about kGlideFrames frames however far it
// goes. Aiming at the same target again must change nothing, or the step would shrink with each
// call and the glide drag on.
void SoundBus::Glide::aim(float at) {
    if (at == target) return;
    target = at;
    step = std::abs(target - now) / kGlideFrames;
}

// Lands exactly on the target instead of stepping past it, which the comparisons of a level with 0
// and 1 rely on.
float SoundBus::Glide::next() {
    now = std::abs(target - now) <= step ? target : now + (target > now ? step : -step);
    return now;
}

bool SoundBus::Voice::ended() const {
    return frame * effect.channels >= effect.samples->size() || (stopping && level.now == 0 && level.still());
}

void SoundBus::play(Samples effect, timeline::SoundSource source, float gain) {
    const std::scoped_lock lock(mutex_);
    // A new voice starts at its full level, with no glide up to it.
    const float level = volumeOf(source) * gain;
    voices_.push_back({.effect = std::move(effect),
                       .source = source,
                       .gain = gain,
                       .frame = 0,
                       .level = {level, level},
                       .stopping = false});
}

void SoundBus::stopEffects() {
    const std::scoped_lock lock(mutex_);
    for (Voice& voice : voices_) voice.stopping = true;
    aimVoices();
}

void SoundBus::setVolume(timeline::SoundSource source, float volume) {
    const std::scoped_lock lock(mutex_);
    volumes_[static_cast<std::size_t>(source)] = volume;
    aimVoices();
    aimMusic();
}

void SoundBus::fadeMusicOut() {
    const std::scoped_lock lock(mutex_);
    musicOut_ = true;
    aimMusic();
}

bool SoundBus::musicSilent() const {
    const std::scoped_lock lock(mutex_);
    return musicOut_ && music_.now == 0;
}

void SoundBus::fadeMusicIn() {
    const std::scoped_lock lock(mutex_);
    musicOut_ = false;
    // Starts from silence, even if the fade-out was still under way.
    music_ = {0, 0};
    aimMusic();
}

void SoundBus::dropEnded() {
    // What ends here is freed after the lock, which the device's thread waits on, has been given back: an effect that
    // its page no longer holds goes with its last voice.
    std::vector<Voice> ended;
    {
        const std::scoped_lock lock(mutex_);
        const auto gone =
            std::partition(voices_.begin(), voices_.end(), [](const Voice& voice) { return !voice.ended(); });
        std::move(gone, voices_.end(), std::back_inserter(ended));
        voices_.erase(gone, voices_.end());
    }
}

std::size_t SoundBus::effects() const {
    const std::scoped_lock lock(mutex_);
    return voices_.size();
}

void SoundBus::mix(std::span<float> stereo) {
    {
        const std::scoped_lock lock(mutex_);
        if (!music_.still() || music_.now != 1) {
            for (std::size_t at = 0; at + 1 < stereo.size(); at += kSpeakers) {
                const float gain = music_.next();
                stereo[at] *= gain;
                stereo[at + 1] *= gain;
            }
        }
        for (Voice& voice : voices_) {
            const std::vector<float>& samples = *voice.effect.samples;
            const std::size_t channels = voice.effect.channels;
            for (std::size_t at = 0; at + 1 < stereo.size() && !voice.ended(); at += kSpeakers, ++voice.frame) {
                const float gain = voice.level.next();
                // A mono sample goes to both sides, as channels - 1 is then 0; in stereo, the
                // right one follows the left.
                const std::size_t from = voice.frame * channels;
                stereo[at] += samples[from] * gain;
                stereo[at + 1] += samples[from + channels - 1] * gain;
            }
        }
    }
    // The limiter is used nowhere else here, so the lock can be given back first.
    limiter_.process(stereo);
}

float SoundBus::volumeOf(timeline::SoundSource source) const {
    return volumes_[static_cast<std::size_t>(source)];
}

void SoundBus::aimVoices() {
    for (Voice& voice : voices_) voice.level.aim(voice.stopping ? 0 : volumeOf(voice.source) * voice.gain);
}

void SoundBus::aimMusic() {
    music_.aim(musicOut_ ? 0 : volumeOf(timeline::SoundSource::Timeline));
}

}  // namespace fern::platform
