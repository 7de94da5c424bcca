#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "timeline/library.h"

namespace fern::platform::sdl {

using TextMeasure = std::function<timeline::Point(std::string_view, const timeline::TextStyle&)>;

/// Tells the width and height of a text as it is drawn. The fonts are opened when it is first asked.
TextMeasure textMeasure(const std::filesystem::path& contentFolder);

}  // namespace fern::platform::sdl
