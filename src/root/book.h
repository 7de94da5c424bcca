#pragma once

#include <cstdint>
#include <string_view>

#include "platform/services.h"
#include "timeline/stage.h"

namespace fern::root {

/// What the splash shows, within the content folder. It needs nothing from the library, so the app shows it at once.
inline constexpr std::string_view kSplashImage = "assets/splash.jpg";

/// One whole book, open on its first frame. Two books share nothing but what they are handed.
class Book {
public:
    using MeasureText = decltype(timeline::StageOptions::measureText);

    /// The library, the speaker and the services must outlive it. The same seed and input give the same run.
    Book(const timeline::Library& library, platform::Services services, timeline::Speaker& speaker, std::uint32_t seed,
         MeasureText measureText = nullptr);

    timeline::Stage& stage() { return stage_; }
    const timeline::Stage& stage() const { return stage_; }

private:
    platform::Services services_;
    timeline::Stage stage_;
};

}  // namespace fern::root
