#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "baker/support.h"

namespace fern::baker {

struct SourceLine {
    std::string text;
    Origin origin;
};

/// One sound, with all the text that it shares with others filled in. docs/sound.md describes the format.
struct SoundSource {
    enum class Kind { effect, loop, film };
    /// How big a thing makes an effect, which sets how far above the music it is heard.
    enum class Size { soft, middle, big };

    std::string name;
    Origin origin;
    Kind kind = Kind::effect;
    /// Plain ABC. Empty for a sound made of layers alone.
    std::vector<SourceLine> notes;
    /// SoX effects that each make a noise from nothing.
    std::vector<SourceLine> layers;
    /// SoX effects for the whole.
    std::vector<SourceLine> treatments;
    /// Every effect has one; music has none.
    std::optional<Size> size;
    /// In decibels, against the usual level of its kind, or of its size. A tune may have one, a score none.
    double level = 0;
    /// Where %%level is written.
    Origin levelOrigin;
    /// For a second or later take of an effect, `land-2`, the name of the first, `land`.
    std::string takeOf;
    /// The code plays it by its name, where no clip cues it.
    bool byCode = false;
    /// An effect that is heard again and again, a little differently each time.
    bool varies = false;
    /// The longest that an effect may last, or the length of a film.
    double seconds = 3;
    /// Changes whenever the sound would.
    std::string digest;
};

/// What the loudest tune of a page comes to on a small speaker, in LUFS: every effect is sized over this, and no tune
/// may pass it there, so that a tune can move without moving every effect's place above it.
constexpr double kMusicOnASmallSpeaker = -20.6;

/// How far above the loudest music an effect of a size may stand, in LU, and where it stands unless its %%level
/// moves it. A page has an effect over its tune most of the time, so that is just above the floor of the band.
struct SizeBand {
    double least;
    double usual;
    double most;
};
constexpr SizeBand bandOf(SoundSource::Size size) {
    switch (size) {
        case SoundSource::Size::soft: return {2, 2.1, 4};
        case SoundSource::Size::middle: return {4, 4.1, 7};
        case SoundSource::Size::big: return {7, 7.1, 10};
    }
    return {};
}

/// All sounds of the .abc files below `folder`.
std::vector<SoundSource> readSoundSources(const std::filesystem::path& folder);

}  // namespace fern::baker
