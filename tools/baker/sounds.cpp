#include "baker/sounds.h"

#include <algorithm>
#include <set>

#include "baker/sound_source.h"
#include "baker/sound_studio.h"

namespace fern::baker {
namespace {

namespace fs = std::filesystem;
using Kind = SoundSource::Kind;

/// Part of every fingerprint: change it with any change in how sounds are rendered.
constexpr const char* kRecipe = "sounds 2";

// In decibels below full scale. Effects leave room for a whole cast to sound at once.
constexpr double kEffectLoudness = -23;
constexpr double kEffectPeak = -10;
constexpr double kMusicLoudness = -34;
constexpr double kSilence = -80;
/// Room for a treatment to raise some frequencies without clipping.
constexpr double kTreatmentPeak = -18;

/// The share of an effect over which it fades, at most `kLongestFade` seconds.
constexpr double kFadeShare = .25;
constexpr double kLongestFade = .15;
constexpr double kFilmFade = .5;
/// Tunes loop. This silence keeps a score from starting again under a film that runs late.
constexpr double kSilenceAfterFilm = 4;

void finishEffect(Wave& wave, const SoundSource& sound) {
    wave.trim();
    wave.endBy(sound.seconds, std::min(kLongestFade, kFadeShare * std::min(sound.seconds, wave.seconds())));
    wave.amplify(std::min(kEffectLoudness - wave.loudness(), kEffectPeak - wave.peak()) + sound.level);
}

void finishMusic(Wave& wave, const SoundSource& sound, double writtenSeconds) {
    if (sound.kind == Kind::loop) {
        wave.loopAt(writtenSeconds);
    } else if (writtenSeconds > sound.seconds + kFilmFade) {
        throw Mistake(sound.origin, sound.name + " lasts " + std::to_string(writtenSeconds) + " s, and its film " +
                                        std::to_string(sound.seconds));
    } else {
        wave.endBy(sound.seconds, kFilmFade);
        wave.samples.resize(wave.samplesIn(sound.seconds + kSilenceAfterFilm));
    }
    wave.amplify(kMusicLoudness - wave.loudness() + sound.level);
}

std::string render(const SoundSource& sound) {
    const SoundStudio studio(sound.origin);
    const auto bringTo = [&](Wave& wave, double peak) {
        if (wave.peak() < kSilence) throw Mistake(sound.origin, sound.name + " is silent");
        wave.amplify(peak - wave.peak());
    };
    if (sound.kind != Kind::effect && (sound.notes.empty() || !sound.layers.empty())) {
        throw Mistake(sound.origin, "music is made of notes, and has no layers");
    }

    SoundStudio::Performance played;
    Wave& wave = played.wave;
    if (!sound.notes.empty()) {
        played = studio.perform(sound);
        bringTo(wave, 0);
    }
    for (const SourceLine& layer : sound.layers) wave.add(studio.synthesise(layer));
    bringTo(wave, kTreatmentPeak);
    for (const SourceLine& treatment : sound.treatments) {
        wave = studio.treat(wave, treatment);
        bringTo(wave, kTreatmentPeak);
    }

    if (sound.kind == Kind::effect) {
        finishEffect(wave, sound);
    } else {
        finishMusic(wave, sound, played.seconds);
    }
    return studio.encode(wave);
}

}  // namespace

std::vector<timeline::Sound> bakeSounds(const Folders& folders) {
    const std::vector<SoundSource> sources = readSoundSources(folders.assets / "sounds");
    std::vector<timeline::Sound> sounds;
    std::set<fs::path> wanted;
    for (const SoundSource& source : sources) {
        // With the fingerprint in its name, a file that is there is up to date.
        const std::string file = "sounds/" + source.name + "." + fingerprint(kRecipe + source.digest) + ".ogg";
        sounds.push_back({source.name, file, source.kind != Kind::effect});
        wanted.insert(folders.output / file);
    }

    inParallel(sources.size(), [&](std::size_t i) {
        const fs::path baked = folders.output / sounds[i].file;
        if (fs::exists(baked)) return;
        const fs::path cached = folders.cache / sounds[i].file;
        if (!fs::exists(cached)) writeFile(cached, render(sources[i]));
        writeFile(baked, readFile(cached));
    });

    for (const fs::path& file : filesBelow(folders.output / "sounds", ".ogg")) {
        if (!wanted.contains(file)) fs::remove(file);
    }
    return sounds;
}

}  // namespace fern::baker
