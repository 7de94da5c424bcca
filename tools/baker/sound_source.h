#pragma once

#include <filesystem>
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

    std::string name;
    Origin origin;
    Kind kind = Kind::effect;
    /// Plain ABC. Empty for a sound made of layers alone.
    std::vector<SourceLine> notes;
    /// SoX effects that each make a noise from nothing.
    std::vector<SourceLine> layers;
    /// SoX effects for the whole.
    std::vector<SourceLine> treatments;
    /// In decibels, against the usual level of its kind.
    double level = 0;
    /// The code plays it by its name, where no clip cues it.
    bool byCode = false;
    /// An effect that is heard again and again, a little differently each time.
    bool varies = false;
    /// The longest that an effect may last, or the length of a film.
    double seconds = 3;
    /// Changes whenever the sound would.
    std::string digest;
};

/// All sounds of the .abc files below `folder`.
std::vector<SoundSource> readSoundSources(const std::filesystem::path& folder);

}  // namespace fern::baker
