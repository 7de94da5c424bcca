/*
 * Gives sound tests a studio and scratch folders, decodes baked files and cuts waves by time.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "baker/sound_studio.h"
#include "baker/sounds.h"

namespace fern::baker {

/// Bakes into a folder of its own, and reads the result back.
class Listening : public testing::Test {
protected:
    ~Listening() override { std::filesystem::remove_all(scratch_); }

    [[nodiscard]] Wave hear(const timeline::Sound& sound) const {
        return studio_.decode(folders_.output / sound.file, sound.tune ? 2 : 1);
    }

    static Wave stretchOf(const Wave& wave, double from, double to) {
        const auto at = [&](double seconds) {
            return wave.samples.begin() + static_cast<std::ptrdiff_t>(wave.samplesIn(seconds));
        };
        // The sample at `to` is left out, and both ends must lie within the wave.
        return {wave.channels, {at(from), at(to)}};
    }

    // Stays above folders_, which is built from it; the process id keeps programs running at once
    // apart.
    std::filesystem::path scratch_ = testing::TempDir() + "fern-listening-" + std::to_string(getpid());
    Folders folders_{scratch_ / "assets", scratch_ / "content", scratch_ / "cache"};
    SoundStudio studio_{Origin{}};
};

}  // namespace fern::baker
