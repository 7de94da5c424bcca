#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/handles.h"
#include "timeline/library.h"

namespace fern::platform::sdl {

/// The book's two fonts, and how a text falls into lines in them. It needs no screen.
class Fonts {
public:
    /// In font sizes. Andika's own spacing leaves room for stacked accents, and looks loose in a caption.
    static constexpr double kLineHeight = 1.2;
    /// Font sizes are counted in quarters of a pixel.
    static constexpr int kStepsToAPixel = 4;

    /// Throws a PlatformError if a font is missing or damaged.
    explicit Fonts(const std::filesystem::path& contentFolder);

    /// It keeps that size until the next call of any of these three.
    TTF_Font& sized(const timeline::TextStyle& style, int steps);
    std::vector<std::string> breakLines(const std::string& text, const timeline::TextStyle& style);
    /// Width and height, in the text's own units.
    timeline::Point measure(const std::string& text, const timeline::TextStyle& style);

private:
    struct Engine {
        Engine() { TTF_Init(); }
        ~Engine() { TTF_Quit(); }
        Engine(const Engine&) = delete;
        Engine& operator=(const Engine&) = delete;
    };

    using FontHandle = Handle<TTF_Font, TTF_CloseFont>;

    static FontHandle open(const std::filesystem::path& file);
    double widthOf(const std::string& line, const timeline::TextStyle& style);

    Engine engine_;
    FontHandle regular_;
    FontHandle bold_;
};

}  // namespace fern::platform::sdl
