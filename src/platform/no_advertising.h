#pragma once

#include "platform/advertising.h"

namespace fern::platform {

/// The service of an app that is connected to no advertising network.
class NoAdvertising final : public Advertising {
public:
    bool supported() override { return false; }
    void initialise(const std::string& /*unit*/) override {}
    std::string version() override { return {}; }
    void setChildDirected(bool /*directed*/) override {}
    void placeBanner(Across /*across*/, Down /*down*/) override {}
    void setBannerVisible(bool /*visible*/) override {}
    bool requestInterstitial(const std::string& /*unit*/, bool /*showWhenLoaded*/) override { return false; }
};

}  // namespace fern::platform
