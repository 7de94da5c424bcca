#include "baker/sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "baker/sound_source.h"
#include "baker/sound_studio.h"
#include "baker/sound_takes.h"

namespace fern::baker {
namespace {

namespace fs = std::filesystem;
using Kind = SoundSource::Kind;

/// Part of every fingerprint: change it with any change in how sounds are rendered.
constexpr const char* kRecipe = "sounds 20";

// Loudness in LUFS, as libebur128 measures it, and peaks in dBTP. A tablet is played beside videos and games that
// are mastered near -16 LUFS, and near -20 the music leaves room above it for what a tap makes heard. Between the
// taps a page is its tune alone, so the tunes sit a tenth above -20, which keeps the quietest chapter near -17 too.
constexpr double kMusicLoudness = -19.9;
/// A tune's %%level may move it from there, but no further than a unit from -20, so that the pages stay alike.
constexpr double kMusicCentre = -20;
constexpr double kMusicSpread = 1;
/// A film has somebody stepping or talking over its score nearly all the time, so the score sits a little over the
/// tunes of the pages, where it carries under them, and a film stays its music with voices and steps in it.
constexpr double kScoreLoudness = -19.1;
constexpr double kMusicPeak = -3.5;
/// The encoder moves an effect's loudness by up to half a decibel, and not smoothly: a tenth of a decibel more in can
/// come out three tenths louder. So the effect is encoded at a few gains close to where it should be, each heard
/// again as the book will play it, and the one that comes nearest is kept.
constexpr double kEncodedWithin = .02;
constexpr std::array kNearbyGains{0.,   -.025, .025,  -.05, .05, -.075, .075,  -.1,  .1,   -.125, .125,
                                  -.15, .15,   -.175, .175, -.2, .2,    -.225, .225, -.25, .25};
/// Below the -1 dBTP that an effect may reach, as the book decodes it, with a little room for another decoder.
constexpr double kEffectPeak = -1.2;
constexpr double kSilence = -80;
/// What an effect keeps. A tablet gives noise above 16 kHz back as a fizzy tick, and a child hears nothing of an
/// effect up there: the noise of a tear, a clap or a tambourine ends below it. Below 180 Hz, where a small speaker
/// plays nothing, the bass is the music's: a thud that rumbled there would only cover the score that carries a film.
constexpr const char* kEffectRange = "highpass 180 sinc -15000";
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

/// One way of encoding an effect: how far it was amplified, and how the book will then hear it.
struct Encoding {
    double gain;
    std::string bytes;
    double heard = 0;
    double peak = 0;
};

/// Gives the effect's Ogg Vorbis file.
std::string finishEffect(Wave& wave, const SoundSource& sound, const SoundStudio& studio) {
    wave.trim();
    wave.endBy(sound.seconds, std::min(kLongestFade, kFadeShare * std::min(sound.seconds, wave.seconds())));
    const SizeBand band = bandOf(sound.size.value_or(SoundSource::Size::middle));
    const double wanted = band.usual + sound.level;
    if (wanted < band.least || wanted > band.most) {
        throw Mistake(sound.levelOrigin, sound.name + " would stand " + decibels(wanted) +
                                             " LU above the music, outside its size (" + decibels(band.least) + " to " +
                                             decibels(band.most) + "): give it another size, or a " +
                                             (wanted > band.most ? "smaller" : "larger") + " %%level");
    }
    const double target = kMusicOnASmallSpeaker + wanted;
    const auto encodedAt = [&](double gain) {
        Wave louder = wave;
        louder.amplify(gain);
        SoundStudio::Encoded encoded = studio.encodeAndPlayBack(louder);
        return Encoding{gain, std::move(encoded.bytes), studio.throughSmallSpeaker(encoded.played).loudestMoment(),
                        encoded.played.truePeak()};
    };
    // Only as loud as its peaks allow, and of those the nearest.
    const auto nearer = [&](const Encoding& one, const Encoding& other) {
        if ((one.peak <= kEffectPeak) != (other.peak <= kEffectPeak)) return one.peak <= kEffectPeak;
        return std::abs(one.heard - target) < std::abs(other.heard - target);
    };
    const auto nextGain = [&](const Encoding& tried) {
        return tried.gain + std::min(target - tried.heard, kEffectPeak - tried.peak);
    };

    Encoding best =
        encodedAt(std::min(target - studio.throughSmallSpeaker(wave).loudestMoment(), kEffectPeak - wave.truePeak()));
    const double centre = nextGain(best);
    for (const double nearby : kNearbyGains) {
        if (best.peak <= kEffectPeak && std::abs(best.heard - target) <= kEncodedWithin) break;
        Encoding tried = encodedAt(centre + nearby);
        if (nearer(tried, best)) best = std::move(tried);
    }
    if (best.heard < kMusicOnASmallSpeaker + band.least) {
        throw Mistake(sound.origin, sound.name + " is only " + decibels(best.heard - kMusicOnASmallSpeaker) +
                                        " LU above the music on a small speaker, too little for its size: " +
                                        "give it what a small speaker plays (a knock, a breath, a higher note), " +
                                        "as its peaks allow no more");
    }
    return std::move(best.bytes);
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
    const double loudness = sound.kind == Kind::loop ? kMusicLoudness + sound.level : kScoreLoudness;
    const double gain = loudness - wave.loudness();
    if (!std::isfinite(gain)) throw Mistake(sound.origin, sound.name + " is too short or too faint to measure");
    if (wave.truePeak() + gain > kMusicPeak) {
        throw Mistake(sound.origin, sound.name + " would peak at " + decibels(wave.truePeak() + gain) + " dBTP at " +
                                        decibels(loudness) + " LUFS: soften its loudest notes or its drums");
    }
    wave.amplify(gain);
}

std::string render(const SoundSource& sound) {
    const SoundStudio studio(sound.origin);
    const auto bringTo = [&](Wave& wave, double peak) {
        if (wave.peak() < kSilence) throw Mistake(sound.origin, sound.name + " is silent");
        wave.amplify(peak - wave.peak());
    };
    if (sound.kind != Kind::effect &&
        (sound.notes.empty() || !sound.layers.empty() || (sound.kind == Kind::film && sound.level != 0))) {
        throw Mistake(sound.origin, "music is made of notes, and has no layers, and a score no level of its own");
    }
    // A tune's level is told before it is played, as a wrong one would only be refused after the whole performance.
    if (const double loudness = kMusicLoudness + sound.level;
        sound.kind == Kind::loop && std::abs(loudness - kMusicCentre) > kMusicSpread) {
        throw Mistake(sound.levelOrigin, sound.name + " would stand at " + decibels(loudness) + " LUFS, more than " +
                                             decibels(kMusicSpread) + " LU from " + decibels(kMusicCentre) +
                                             " where the pages' tunes are: give it a smaller %%level");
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
        wave = studio.treat(wave, {kEffectRange, sound.origin});
        bringTo(wave, kTreatmentPeak);
        return finishEffect(wave, sound, studio);
    }
    finishMusic(wave, sound, played.seconds);
    return studio.encode(wave);
}

/// Each take of an effect must sound unlike every take before it, in more than pitch.
void checkTakesApart(const std::vector<SoundSource>& sources, const std::vector<timeline::Sound>& sounds,
                     const fs::path& output) {
    std::map<std::string, std::size_t, std::less<>> index;
    for (std::size_t i = 0; i < sources.size(); ++i) index[sources[i].name] = i;
    // The second and later takes, and all the takes of their effects: each is decoded once, and held against the
    // takes before and after it.
    std::vector<std::size_t> takes;
    std::set<std::size_t> heard;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (sources[i].takeOf.empty()) continue;
        takes.push_back(i);
        heard.insert({i, index.at(sources[i].takeOf)});
    }
    std::vector<Wave> waves(sources.size());
    const std::vector<std::size_t> decoded(heard.begin(), heard.end());
    inParallel(decoded.size(), [&](std::size_t d) {
        const std::size_t i = decoded[d];
        waves[i] = SoundStudio(sources[i].origin).decode(output / sounds[i].file, 1);
    });
    inParallel(takes.size(), [&](std::size_t t) {
        const SoundSource& take = sources[takes[t]];
        const int number = timeline::numberOfTake(take.name);
        for (int earlier = 1; earlier < number; ++earlier) {
            const std::string name = timeline::nameOfTake(take.takeOf, earlier);
            const double apart = unlikeness(waves[takes[t]], waves[index.at(name)]);
            if (apart < kTakesApart) {
                throw Mistake(take.origin, take.name + " cannot be told apart from " + name + " (" + decibels(apart) +
                                               " dB unlike, of " + decibels(kTakesApart) +
                                               "): give it another articulation or noise, not only another pitch");
            }
        }
    });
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
    // The takes of an effect are played wherever it, or any of them, is.
    std::set<std::string, std::less<>> kept;
    for (const SoundSource& source : sources) {
        if (source.byCode || played.contains(source.name)) kept.emplace(timeline::effectOfTake(source.name));
    }
    std::erase_if(sources,
                  [&](const SoundSource& source) { return !kept.contains(timeline::effectOfTake(source.name)); });
    std::vector<timeline::Sound> sounds;
    std::ranges::transform(sources, std::back_inserter(sounds), soundOf);

    inParallel(sources.size(), [&](std::size_t i) {
        const fs::path baked = folders.output / sounds[i].file;
        if (fs::exists(baked)) return;
        const fs::path cached = folders.cache / sounds[i].file;
        if (!fs::exists(cached)) writeFile(cached, render(sources[i]));
        writeFile(baked, readFile(cached));
    });

    checkTakesApart(sources, sounds, folders.output);
    return sounds;
}

}  // namespace fern::baker
