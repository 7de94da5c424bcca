/*
 * Picks which recording of a sound is heard and how loud, and passes it on to the speaker. An
 * effect goes from its name to a library entry, gets its variation and scene level, and is then
 * swapped for one of its takes. Opening a scene sets that level and tells the speaker which
 * effects to keep ready. Sounds are known by their address in the library, so its list of sounds
 * must stay put while the mixer lives.
 */
#include "timeline/mixer.h"

#include <algorithm>
#include <set>
#include <string>

namespace fern::timeline {
namespace {

/// About a semitone between the lowest and the highest, and 2 dB between the loudest and the softest.
constexpr double kPitchSpread = 1;
constexpr double kLevelSpread = 2;

using Names = std::set<std::string_view>;

/// The sounds that `symbol` cues, and those of all the clips that it holds.
void addCues(const Library& library, const Symbol& symbol, Names& names) {
    // Goes down through clips within clips, whatever frames they span, and so ends only if no clip
    // holds itself. The set drops repeats.
    for (const Cue& cue : symbol.cues) names.insert(cue.sound);
    for (const Layer& layer : symbol.layers) {
        if (layer.kind == Layer::Kind::Clip)
            addCues(library, library.symbols[static_cast<std::size_t>(layer.source)], names);
    }
}

}  // namespace

Mixer::Mixer(const Library& library, Speaker& speaker, DebugSink debug, RandomSource random)
    : library_(library), speaker_(speaker), debug_(std::move(debug)), random_(std::move(random)) {}

void Mixer::play(std::string_view sound, SoundSource source, double softer) {
    const Sound* found = find(sound);
    if (found == nullptr) return;
    Variation variation;
    // Pitch strays up to half the spread either way, while the level only drops: draws of 0.75 and
    // 0.5 give +0.25 and -1 dB.
    if (found->varies) variation = {kPitchSpread * (random_() - .5), -kLevelSpread * random_()};
    variation.decibels -= softer;
    if (source == SoundSource::Timeline) variation.decibels -= sceneSofter_;
    Takes& takes = takesOf(*found);
    if (takes.sounds.size() > 1) {
        // Any but the one heard last, which would be heard as a repeat.
        const std::size_t choices = takes.sounds.size() - (takes.last ? 1 : 0);
        // Draws among the takes without the last one, then steps over it. With three takes and
        // take 1 heard last there are two choices: a draw of 0.6 gives 1, which moves up to 2. The
        // min keeps the index in range should the source ever return 1.
        std::size_t take = std::min(static_cast<std::size_t>(random_() * static_cast<double>(choices)), choices - 1);
        if (takes.last && take >= *takes.last) ++take;
        takes.last = take;
        found = takes.sounds[take];
    }
    speaker_.playEffect(*found, source, variation);
}

void Mixer::openScene(const Symbol& root, const Scene& scene, int frame) {
    sceneSofter_ = scene.softer;
    Names onPage;
    for (const Cue& cue : root.cues) {
        // The scene's end is exclusive: one that starts at 10 with 5 frames has its last cue at
        // 14. A layer's last frame, below, still counts.
        if (cue.frame >= frame && cue.frame < scene.first + scene.frames) onPage.insert(cue.sound);
    }
    for (const Layer& layer : root.layers) {
        if (layer.kind != Layer::Kind::Clip || layer.first > frame || layer.last < frame) continue;
        addCues(library_, library_.symbols[static_cast<std::size_t>(layer.source)], onPage);
    }
    if (!playedByCode_) {
        Names cued;
        for (const Symbol& symbol : library_.symbols) {
            for (const Cue& cue : symbol.cues) cued.insert(cue.sound);
        }
        playedByCode_.emplace();
        for (const Sound& sound : library_.sounds) {
            // Clips cue the effect and not its takes, so `land-2` is looked up as `land`;
            // otherwise later takes would pass for sounds that no clip cues.
            const std::string_view effect = effectOfTake(sound.name);
            if (!cued.contains(effect)) playedByCode_->insert(effect);
        }
    }
    std::vector<const Sound*> effects;
    for (const Sound& sound : library_.sounds) {
        const std::string_view effect = effectOfTake(sound.name);
        if (!sound.tune && (onPage.contains(effect) || playedByCode_->contains(effect))) effects.push_back(&sound);
    }
    speaker_.keepReady(effects);
}

void Mixer::stopAll() {
    tunes_.clear();
    speaker_.stopAll();
}

void Mixer::setVolume(double volume) {
    volume_ = volume;
    speaker_.setVolume(SoundSource::Code, volume_);
    // Timeline sounds get the product, so 0.5 overall and 0.4 for the root make 0.2. Both setters
    // must send it anew, as either factor changes it.
    speaker_.setVolume(SoundSource::Timeline, volume_ * rootVolume_);
}

void Mixer::setRootVolume(double volume) {
    rootVolume_ = volume;
    speaker_.setVolume(SoundSource::Timeline, volume_ * rootVolume_);
}

void Mixer::startTune(std::string_view name) {
    const Sound* tune = find(name);
    // One entry per tune, however many ask for it, so a single stopTune() ends it for all of them.
    if (tune == nullptr || std::ranges::find(tunes_, tune) != tunes_.end()) return;
    tunes_.push_back(tune);
    speaker_.startTune(*tune);
}

void Mixer::stopTune(const Sound& tune) {
    if (std::erase(tunes_, &tune) > 0) speaker_.stopTune(tune);
}

Mixer::Takes& Mixer::takesOf(const Sound& effect) {
    const auto [place, isNew] = takes_.try_emplace(&effect);
    if (isNew) {
        place->second.sounds.push_back(&effect);
        for (int number = 2; number <= kMostTakes; ++number) {
            const auto take = std::ranges::find(library_.sounds, nameOfTake(effect.name, number), &Sound::name);
            // Takes must be numbered without a gap: with `land` and `land-3` but no `land-2`, only
            // `land` is found.
            if (take == library_.sounds.end()) break;
            place->second.sounds.push_back(&*take);
        }
    }
    return place->second;
}

const Sound* Mixer::find(std::string_view name) const {
    const auto found = std::ranges::find(library_.sounds, name, &Sound::name);
    if (found != library_.sounds.end()) return &*found;
    debug_("there is no sound " + std::string(name));
    return nullptr;
}

}  // namespace fern::timeline
