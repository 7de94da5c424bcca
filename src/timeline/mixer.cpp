#include "timeline/mixer.h"

#include <algorithm>
#include <string>

namespace fern::timeline {

Mixer::Mixer(const Library& library, Speaker& speaker, DebugSink debug)
    : library_(library), speaker_(speaker), debug_(std::move(debug)) {}

void Mixer::play(std::string_view sound, SoundSource source) {
    if (const Sound* found = find(sound)) speaker_.playEffect(*found, source);
}

void Mixer::stopAll() {
    tunes_.clear();
    speaker_.stopAll();
}

void Mixer::setVolume(double volume) {
    volume_ = volume;
    speaker_.setVolume(SoundSource::Code, volume_);
    speaker_.setVolume(SoundSource::Timeline, volume_ * rootVolume_);
}

void Mixer::setRootVolume(double volume) {
    rootVolume_ = volume;
    speaker_.setVolume(SoundSource::Timeline, volume_ * rootVolume_);
}

void Mixer::startTune(std::string_view name) {
    const Sound* tune = find(name);
    if (tune == nullptr || std::ranges::find(tunes_, tune) != tunes_.end()) return;
    tunes_.push_back(tune);
    speaker_.startTune(*tune);
}

void Mixer::stopTune(const Sound& tune) {
    if (std::erase(tunes_, &tune) > 0) speaker_.stopTune(tune);
}

const Sound* Mixer::find(std::string_view name) const {
    const auto found = std::ranges::find(library_.sounds, name, &Sound::name);
    if (found != library_.sounds.end()) return &*found;
    debug_("there is no sound " + std::string(name));
    return nullptr;
}

}  // namespace fern::timeline
