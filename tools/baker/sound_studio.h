#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "baker/sound_source.h"
#include "baker/sound_wave.h"

namespace fern::baker {

/// Runs abc2midi, FluidSynth and SoX, in a scratch folder that lasts as long as it does.
class SoundStudio {
public:
    struct Performance {
        Wave wave;
        /// The written length, without what rings on after it.
        double seconds = 0;
    };

    /// A program's failure is reported against `origin`, where no better line is known.
    explicit SoundStudio(Origin origin);
    ~SoundStudio();
    SoundStudio(const SoundStudio&) = delete;
    SoundStudio& operator=(const SoundStudio&) = delete;

    /// Music is in stereo and in a small room, and an effect is dry and mono.
    [[nodiscard]] Performance perform(const SoundSource& sound) const;
    [[nodiscard]] Wave synthesise(const SourceLine& effects) const;
    [[nodiscard]] Wave treat(const Wave& wave, const SourceLine& effects) const;
    /// As a tablet's speaker gives it back: it plays little below 300 Hz.
    [[nodiscard]] Wave throughSmallSpeaker(const Wave& wave) const;
    /// The bytes of an Ogg Vorbis file.
    [[nodiscard]] std::string encode(const Wave& wave) const;
    [[nodiscard]] Wave decode(const std::filesystem::path& file, std::size_t channels) const;
    /// An Ogg Vorbis file, and what the book plays back from it.
    struct Encoded {
        std::string bytes;
        Wave played;
    };
    [[nodiscard]] Encoded encodeAndPlayBack(const Wave& wave) const;

private:
    using Words = std::vector<std::string>;

    /// Gives all that the program printed.
    std::string run(Words command, const Origin& origin) const;
    void writeMidi(const SoundSource& sound) const;
    [[nodiscard]] double midiSeconds() const;
    [[nodiscard]] Words soxInput(const Wave& wave) const;
    [[nodiscard]] Wave sox(const Words& input, std::size_t channels, const SourceLine& effects) const;
    [[nodiscard]] std::string scratch(const char* name) const;

    Origin origin_;
    std::filesystem::path folder_;
};

}  // namespace fern::baker
