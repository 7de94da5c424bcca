/*
 * Wraps a Fonts made on the first call in a copyable function; copies taken after that call share
 * it, while earlier ones each open their own.
 */
#include "platform/sdl/text_measure.h"

#include <memory>

#include "platform/sdl/fonts.h"

namespace fern::platform::sdl {

TextMeasure textMeasure(const std::filesystem::path& contentFolder) {
    return [contentFolder, fonts = std::shared_ptr<Fonts>()](std::string_view text,
                                                             const timeline::TextStyle& style) mutable {
        if (!fonts) fonts = std::make_shared<Fonts>(contentFolder);
        return fonts->measure(std::string(text), style);
    };
}

}  // namespace fern::platform::sdl
