#pragma once

#include <string>

#include "platform/services.h"

namespace fern::shell {

/// The book's dealings with the advertising network. Nothing depends on them, so no failure gets out of this class.
class Advertising final : private platform::Advertising::Listener {
public:
    explicit Advertising(const platform::Services& services);

    /// Marks all ads as meant for children, and places the banner. It ends at the first call that fails.
    void start();
    void showBanner() { setBannerVisible(true); }
    void hideBanner() { setBannerVisible(false); }
    /// Asks for a full-screen ad, which shows itself when it has loaded.
    void showInterstitialAd();

private:
    using Network = platform::Advertising;

    void setBannerVisible(bool visible);

    void adFailed(const std::string& reason) override { onFailedReceiveAd(reason); }
    void adArrived(const Network::Ad& ad) override { onReceiveAd(ad); }
    void fullScreenOpened() override { onScreenPresented(); }
    void fullScreenClosed() override { onScreenDismissed(); }
    void leftThroughAd() override { onLeaveApplication(); }

    void onFailedReceiveAd(const std::string& reason);
    void onReceiveAd(const Network::Ad& ad);
    void onScreenPresented() { debug_.write("Screen Presented."); }
    void onScreenDismissed() { debug_.write("Screen Dismissed."); }
    void onLeaveApplication() { debug_.write("Leave Application."); }

    Network& network_;
    platform::DebugOutput& debug_;
    const platform::Settings& settings_;
};

}  // namespace fern::shell
