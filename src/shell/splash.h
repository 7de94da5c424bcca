#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/images.h"
#include "timeline/container.h"
#include "timeline/picture_object.h"
#include "timeline/timer.h"

namespace fern::shell {

/// Shows one image for a fixed time from when it comes onto the stage, then calls back and removes itself.
/// The time runs whether or not the image can be loaded.
class Splash final : public timeline::Container {
public:
    /// Each centres the image: at its natural size, fitted to the stage's height, to its width, or to both.
    /// Any other text leaves it in the top left corner.
    static constexpr std::string_view SCALE_MODE_NONE = "none";
    static constexpr std::string_view SCALE_MODE_ZOOM = "zoom";
    static constexpr std::string_view SCALE_MODE_LETTERBOX = "letterbox";
    static constexpr std::string_view SCALE_MODE_STRETCH = "stretch";

    Splash(platform::Images& images, std::string imageURL, std::function<void()> listener, int duration = 1000,
           std::string_view scaleMode = SCALE_MODE_NONE);

private:
    void init();
    void addSplashImage();
    void none();
    void zoom();
    void letterbox();
    void stretch();
    void imagePlacement();
    void removeSplashScreen();

    platform::Images& images_;
    std::function<void()> listener_;
    /// In milliseconds.
    int duration_;
    std::string imageURL_;
    std::string scaleMode_;
    std::shared_ptr<timeline::PictureObject> imageLoader_;
    /// The image's natural size.
    double currentHeight_ = 0;
    double currentWidth_ = 0;
    std::optional<timeline::Timer> timer_;
};

}  // namespace fern::shell
