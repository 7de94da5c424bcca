#include "baker/sounds.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <set>
#include <sstream>

#include "baker/sound_source.h"
#include "baker/sound_studio.h"

namespace fern::baker {
namespace {

namespace fs = std::filesystem;
using Kind = SoundSource::Kind;

/// Part of every fingerprint: change it with any change in how sounds are rendered.
constexpr const char* kRecipe = "sounds 7";

// Loudness in LUFS, as libebur128 measures it, and peaks in dBTP. A tablet is played beside videos and games that
// are mastered near -16 LUFS, and at -20 the music leaves room above it for what a tap makes heard.
constexpr double kMusicLoudness = -20;
constexpr double kMusicPeak = -3.5;
// An effect is measured through a small speaker, on its loudest moment, and stands above any tune heard the same
// way. Music at -20 loses some of its loudness through the speaker (the loudest tune keeps -20.7), so -16 is more
// than 4 LU above it. Not much more, as a page where many sound at once would grow too loud.
constexpr double kEffectLoudness = -15;
constexpr double kEffectLeast = -16;
/// Room for the encoder's ripple, which can reach 1 dB on a sharp attack, below the -1 dBTP that an effect may reach.
constexpr double kEffectPeak = -2;
constexpr double kSilence = -80;
/// Room for a treatment to raise some frequencies without clipping.
constexpr double kTreatmentPeak = -18;

/// The share of an effect over which it fades, at most `kLongestFade` seconds.
constexpr double kFadeShare = .25;
constexpr double kLongestFade = .15;
constexpr double kFilmFade = .5;
/// Tunes loop. This silence keeps a score from starting again under a film that runs late.
constexpr double kSilenceAfterFilm = 4;

std::string decibels(double value) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << value;
    return text.str();
}

void finishEffect(Wave& wave, const SoundSource& sound, const SoundStudio& studio) {
    wave.trim();
    wave.endBy(sound.seconds, std::min(kLongestFade, kFadeShare * std::min(sound.seconds, wave.seconds())));
    const double heard = studio.throughSmallSpeaker(wave).loudestMoment();
    const double room = kEffectPeak - wave.truePeak();
    const double gain = std::min(kEffectLoudness + sound.level - heard, room);
    if (heard + gain < kEffectLeast) {
        throw Mistake(sound.origin, sound.name + " is " + decibels(heard + gain) +
                                        " LUFS on a small speaker, and would be lost under the music: " +
                                        (gain == room ? "give it overtones (%%use body), as its peaks allow no more"
                                                      : "raise its %%level"));
    }
    wave.amplify(gain);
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
    const double gain = kMusicLoudness - wave.loudness();
    if (!std::isfinite(gain)) throw Mistake(sound.origin, sound.name + " is too short or too faint to measure");
    if (wave.truePeak() + gain > kMusicPeak) {
        throw Mistake(sound.origin, sound.name + " would peak at " + decibels(wave.truePeak() + gain) + " dBTP at " +
                                        decibels(kMusicLoudness) + " LUFS: soften its loudest notes or its drums");
    }
    wave.amplify(gain);
}

std::string render(const SoundSource& sound) {
    const SoundStudio studio(sound.origin);
    const auto bringTo = [&](Wave& wave, double peak) {
        if (wave.peak() < kSilence) throw Mistake(sound.origin, sound.name + " is silent");
        wave.amplify(peak - wave.peak());
    };
    if (sound.kind != Kind::effect && (sound.notes.empty() || !sound.layers.empty() || sound.level != 0)) {
        throw Mistake(sound.origin, "music is made of notes, and has no layers and no level of its own");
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
        finishEffect(wave, sound, studio);
    } else {
        finishMusic(wave, sound, played.seconds);
    }
    return studio.encode(wave);
}

timeline::Sound soundOf(const SoundSource& source) {
    // With the fingerprint in its name, a file that is there is up to date.
    return {source.name, "sounds/" + source.name + "." + fingerprint(kRecipe + source.digest) + ".ogg",
            source.kind != Kind::effect, source.varies};
}

}  // namespace

std::vector<timeline::Sound> listSounds(const Folders& folders) {
    std::vector<timeline::Sound> sounds;
    for (const SoundSource& source : readSoundSources(folders.assets / "sounds")) sounds.push_back(soundOf(source));
    return sounds;
}

std::set<std::string, std::less<>> soundsCuedIn(const timeline::Library& book) {
    std::set<std::string, std::less<>> names;
    for (const timeline::Symbol& symbol : book.symbols) {
        for (const timeline::Cue& cue : symbol.cues) names.insert(cue.sound);
        if (!symbol.tune.empty()) names.insert(symbol.tune);
    }
    return names;
}

std::vector<timeline::Sound> bakeSounds(const Folders& folders, const std::set<std::string, std::less<>>& played) {
    std::vector<SoundSource> sources = readSoundSources(folders.assets / "sounds");
    std::erase_if(sources, [&](const SoundSource& source) { return !source.byCode && !played.contains(source.name); });
    std::vector<timeline::Sound> sounds;
    std::set<fs::path> wanted;
    for (const SoundSource& source : sources) {
        sounds.push_back(soundOf(source));
        wanted.insert(folders.output / sounds.back().file);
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
