#pragma once

#include <array>
#include <string>

namespace fern::platform {

/// What the publisher fixes when the app is built.
struct Settings {
    std::string bannerUnit;
    std::string interstitialUnit;
    std::string storeHost;
    /// The package identifiers of the more-apps page's entries, in order.
    std::array<std::string, 4> otherApps;
};

/// The values of cmake/settings.cmake, which has checked their form.
Settings buildSettings();

}  // namespace fern::platform
