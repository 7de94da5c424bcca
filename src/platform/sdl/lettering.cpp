#include "platform/sdl/lettering.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/sdl/bitmap.h"

namespace fern::platform::sdl {
namespace {

using timeline::TextStyle;

/// In font sizes. Andika's own spacing leaves room for stacked accents, and looks loose in a caption.
constexpr double kLineHeight = 1.2;
constexpr double kBaseline = 0.95;

/// Font sizes are counted in quarters of a pixel.
constexpr int kStepsToAPixel = 4;
constexpr int kLargestPixels = 512;
/// Lines are broken at one size, so that they break at the same words in every window.
constexpr int kMeasuringPixels = 100;
constexpr long kIdleFrames = 10;

void resize(TTF_Font& font, int steps) {
    constexpr unsigned kDotsToAnInch = 72 / kStepsToAPixel;
    TTF_SetFontSizeDPI(&font, steps, kDotsToAnInch, kDotsToAnInch);
}

std::vector<std::string> breakLines(TTF_Font& font, const std::string& text, const TextStyle& style) {
    if (style.width > 0) resize(font, kMeasuringPixels * kStepsToAPixel);
    const auto fits = [&](const std::string& line) {
        int pixels = 0;
        if (style.width > 0) TTF_SizeUTF8(&font, line.c_str(), &pixels, nullptr);
        return pixels * style.size / kMeasuringPixels <= style.width;
    };

    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream words(paragraph);
        std::getline(words, lines.emplace_back(), ' ');
        for (std::string word; std::getline(words, word, ' ');) {
            if (std::string longer = lines.back() + ' ' + word; fits(longer)) {
                lines.back() = std::move(longer);
            } else {
                lines.push_back(word);
            }
        }
    }
    return lines;
}

}  // namespace

Lettering::Lettering(SDL_Renderer& renderer, const std::filesystem::path& contentFolder)
    : renderer_(renderer),
      regular_(open(contentFolder / "fonts/Andika-Regular.ttf")),
      bold_(open(contentFolder / "fonts/Andika-Bold.ttf")) {}

Lettering::FontHandle Lettering::open(const std::filesystem::path& file) {
    FontHandle font(TTF_OpenFont(file.c_str(), kMeasuringPixels));
    if (!font) throw PlatformError("cannot read the font " + file.string());
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    return font;
}

const Lettering::Block& Lettering::set(std::string_view text, const TextStyle& style, double scale) {
    const double pixels = std::clamp<double>(style.size * scale, 1, kLargestPixels);
    const int steps = static_cast<int>(std::lround(pixels * kStepsToAPixel));
    const auto [place, isNew] =
        blocks_.try_emplace({std::string(text), steps, style.bold, style.align, style.size, style.width});
    if (isNew) place->second = render(std::string(text), style, steps);
    place->second.lastWanted = frame_;
    return place->second;
}

Lettering::Block Lettering::render(const std::string& text, const TextStyle& style, int steps) {
    TTF_Font& font = style.bold ? *bold_ : *regular_;
    const std::vector<std::string> lines = breakLines(font, text, style);
    resize(font, steps);

    const double size = static_cast<double>(steps) / kStepsToAPixel;
    Block block{.lines = {}, .scale = size / style.size};
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const SurfaceHandle ink(TTF_RenderUTF8_Blended(&font, lines[row].c_str(), {255, 255, 255, 255}));
        if (!ink) continue;
        const double width = ink->w;
        const double left = style.align == TextStyle::Align::Centre ? -std::round(width / 2) : 0;
        const double baseline = std::round((static_cast<double>(row) * kLineHeight + kBaseline) * size);
        const timeline::Rect box{left, baseline - TTF_FontAscent(&font), width, static_cast<double>(ink->h)};
        if (TextureHandle texture = upload(renderer_, *ink)) block.lines.push_back({std::move(texture), box});
    }
    return block;
}

void Lettering::endFrame() {
    ++frame_;
    std::erase_if(blocks_, [this](const auto& entry) { return frame_ - entry.second.lastWanted > kIdleFrames; });
}

}  // namespace fern::platform::sdl
