/*
 * Breaks texts into lines and measures them, in two fonts that are opened once and resized for
 * each use. measure goes through breakLines, and both weigh lines with widthOf, which leaves the
 * shared font at the measuring size.
 */
#include "platform/sdl/fonts.h"

#include <algorithm>
#include <sstream>

#include "platform/sdl/content_folder.h"

namespace fern::platform::sdl {
namespace {

using timeline::TextStyle;

/// Lines are broken at one size, so that they break at the same words in every window.
constexpr int kMeasuringPixels = 100;

}  // namespace

// engine_ is declared before the fonts, so the library starts before they are opened and stops
// after they are closed.
Fonts::Fonts(const std::filesystem::path& contentFolder)
    : regular_(open(contentFolder / "fonts/Andika-Regular.ttf")),
      bold_(open(contentFolder / "fonts/Andika-Bold.ttf")) {}

Fonts::FontHandle Fonts::open(const std::filesystem::path& file) {
    FontHandle font(TTF_OpenFont(file.c_str(), kMeasuringPixels));
    if (!font) throw DamagedFile("cannot read the font " + file.string() + ": " + SDL_GetError());
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    return font;
}

TTF_Font& Fonts::sized(const TextStyle& style, int steps) {
    // At 18 dots to an inch a point is a quarter of a pixel, so whole steps reach sizes in
    // between: 130 steps are 32.5 pixels.
    constexpr unsigned kDotsToAnInch = 72 / kStepsToAPixel;
    TTF_Font& font = style.bold ? *bold_ : *regular_;
    TTF_SetFontSizeDPI(&font, steps, kDotsToAnInch, kDotsToAnInch);
    return font;
}

double Fonts::widthOf(const std::string& line, const TextStyle& style) {
    int pixels = 0;
    TTF_SizeUTF8(&sized(style, kMeasuringPixels * kStepsToAPixel), line.c_str(), &pixels, nullptr);
    // Scaled back from the measuring size: 250 pixels at size 30 are 75 units.
    return pixels * style.size / kMeasuringPixels;
}

std::vector<std::string> Fonts::breakLines(const std::string& text, const TextStyle& style) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream words(paragraph);
        // Taken unmeasured, so an empty paragraph still gives a line, and a first word that is too
        // wide stays whole.
        std::getline(words, lines.emplace_back(), ' ');
        for (std::string word; std::getline(words, word, ' ');) {
            // A width of zero or less sets no limit: only newlines break the text then.
            if (std::string longer = lines.back() + ' ' + word;
                style.width <= 0 || widthOf(longer, style) <= style.width) {
                lines.back() = std::move(longer);
            } else {
                lines.push_back(word);
            }
        }
    }
    return lines;
}

timeline::Point Fonts::measure(const std::string& text, const TextStyle& style) {
    timeline::Point size;
    for (const std::string& line : breakLines(text, style)) {
        size = {std::max(size.x, widthOf(line, style)), size.y + kLineHeight * style.size};
    }
    return size;
}

}  // namespace fern::platform::sdl
