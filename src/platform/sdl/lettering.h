#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/sdl/fonts.h"
#include "timeline/library.h"

namespace fern::platform::sdl {

/// Sets texts in white, at the size they have on the screen, and keeps those that are in use.
class Lettering {
public:
    struct Line {
        TextureHandle texture;
        /// In whole pixels from the text's origin.
        timeline::Rect box;
    };

    struct Block {
        std::vector<Line> lines;
        /// Pixels to a unit: as near to the scale asked for as the font allows.
        double scale = 1;
        long lastWanted = 0;
    };

    /// Throws a PlatformError if a font is missing or damaged.
    Lettering(SDL_Renderer& renderer, const std::filesystem::path& contentFolder);

    const Block& set(std::string_view text, const timeline::TextStyle& style, double scale);
    void endFrame();

private:
    using Key = std::tuple<std::string, int, bool, timeline::TextStyle::Align, double, double>;

    Block render(const std::string& text, const timeline::TextStyle& style, int steps);

    SDL_Renderer& renderer_;
    Fonts fonts_;
    std::map<Key, Block> blocks_;
    long frame_ = 0;
};

}  // namespace fern::platform::sdl
