#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "platform/sdl/sharpness.h"
#include "timeline/draw_list.h"

namespace fern::platform::sdl {

/// A picture in memory, drawn by the same code as the window. It needs no display.
/// Places on it are in pixels, and colours are 0xRRGGBBAA. Failures throw a std::runtime_error.
class Canvas {
public:
    enum class Format { Png, Jpeg };

    Canvas(const std::filesystem::path& contentFolder, int width, int height, Sharpness sharpness = Sharpness::Exact);
    ~Canvas();

    int width() const;

    void clear(std::uint32_t colour);
    /// Fills `target` with the part `view` of the stage, over blank paper.
    void paint(const timeline::DrawList& list, const timeline::Rect& view, const timeline::Rect& target);
    /// Writes one bold line, hanging from `at`.
    void label(std::string_view text, timeline::Point at, double size, std::uint32_t colour);
    /// Joins the points by a hairline, as far as it lies within `clip`.
    void line(std::span<const timeline::Point> points, std::uint32_t colour, const timeline::Rect& clip);

    void save(const std::filesystem::path& file, Format format);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace fern::platform::sdl
