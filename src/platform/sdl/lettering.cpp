/*
 * Renders texts to textures line by line and keeps them in a map from one frame to the next. set
 * finds or renders a block and marks it as wanted in this frame; endFrame counts the frame and
 * drops blocks long unused. The reference from set therefore holds at least until endFrame.
 */
#include "platform/sdl/lettering.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/bitmap.h"

namespace fern::platform::sdl {
namespace {

using timeline::TextStyle;

/// In font sizes.
constexpr double kBaseline = 0.95;
constexpr int kLargestPixels = 512;
constexpr long kIdleFrames = 10;

}  // namespace

Lettering::Lettering(SDL_Renderer& renderer, const std::filesystem::path& contentFolder)
    : renderer_(renderer), fonts_(contentFolder) {}

const Lettering::Block& Lettering::set(std::string_view text, const TextStyle& style, double scale) {
    const double pixels = std::clamp<double>(style.size * scale, 1, kLargestPixels);
    // Nearby scales share a block: size 30 at scale 1.37 is 41.1 pixels, so 164 steps, which is 41
    // pixels.
    const int steps = static_cast<int>(std::lround(pixels * Fonts::kStepsToAPixel));
    // Size and width belong to the key beside the steps, since they decide where lines break and
    // what the block's scale is.
    const auto [place, isNew] =
        blocks_.try_emplace({std::string(text), steps, style.bold, style.align, style.size, style.width});
    if (isNew) place->second = render(std::string(text), style, steps);
    place->second.lastWanted = frame_;
    return place->second;
}

Lettering::Block Lettering::render(const std::string& text, const TextStyle& style, int steps) {
    const std::vector<std::string> lines = fonts_.breakLines(text, style);
    // Must follow breakLines, which may leave this same font at the measuring size.
    TTF_Font& font = fonts_.sized(style, steps);

    const double size = static_cast<double>(steps) / Fonts::kStepsToAPixel;
    Block block{.lines = {}, .scale = size / style.size};
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const SurfaceHandle ink =
            asRgba(SurfaceHandle(TTF_RenderUTF8_Blended(&font, lines[row].c_str(), {255, 255, 255, 255})));
        // The row still counts, so the lines below an empty one keep their places.
        if (!ink) continue;
        const double width = ink->w;
        const double left = style.align == TextStyle::Align::Centre ? -std::round(width / 2) : 0;
        const double baseline = std::round((static_cast<double>(row) * Fonts::kLineHeight + kBaseline) * size);
        const timeline::Rect box{left, baseline - TTF_FontAscent(&font), width, static_cast<double>(ink->h)};
        if (TextureHandle texture = upload(renderer_, *ink)) block.lines.push_back({std::move(texture), box});
    }
    return block;
}

void Lettering::endFrame() {
    ++frame_;
    // A block last wanted in frame 5 goes at the end of frame 15.
    std::erase_if(blocks_, [this](const auto& entry) { return frame_ - entry.second.lastWanted > kIdleFrames; });
}

}  // namespace fern::platform::sdl
