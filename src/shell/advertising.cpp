/*
 * Passes the book's few requests to the advertising network and writes the network's reports to
 * the debug output. Each call to the network goes through `attempt`, so an advertising failure
 * costs the ad and nothing more.
 */
#include "shell/advertising.h"

namespace fern::shell {
namespace {

// Swallows only `AdvertisingError`; any other exception passes through to the caller.
template <class Calls>
void attempt(const Calls& calls) {
    try {
        calls();
    } catch (const platform::AdvertisingError&) {
        // The book plays on without the ad.
    }
}

}  // namespace

Advertising::Advertising(const platform::Services& services)
    : network_(services.advertising), debug_(services.debug), settings_(services.settings) {}

void Advertising::start() {
    attempt([this] {
        // Leaving here also skips `listeners.add`, so this object asks for no reports.
        if (!network_.supported()) {
            debug_.write("Advertising is not supported on this platform.");
            return;
        }
        debug_.write("Initialising advertising..");
        network_.initialise(settings_.bannerUnit);
        debug_.write("Advertising " + network_.version() + " is initialised.");
        // Comes before the banner: if this call fails, `start` ends with no banner placed.
        network_.setChildDirected(true);
        network_.listeners.add(*this);
        network_.placeBanner(Network::Across::Centre, Network::Down::Bottom);
    });
}

void Advertising::setBannerVisible(bool visible) {
    attempt([&] { network_.setBannerVisible(visible); });
}

void Advertising::showInterstitialAd() {
    debug_.write("Loading interstitial..");
    // Stays false if the request throws, so a failure and a refusal end in the same message.
    bool accepted = false;
    attempt([&] { accepted = network_.requestInterstitial(settings_.interstitialUnit, /*showWhenLoaded=*/true); });
    debug_.write(accepted ? "Waiting for interstitial to auto-show."
                          : "Can't load right now- did you wait for the old interstitial to finish?");
}

void Advertising::onFailedReceiveAd(const std::string& reason) {
    debug_.write("ERROR receiving ad, reason: '" + reason + "'");
}

void Advertising::onReceiveAd(const Network::Ad& ad) {
    const std::string interstitial = ad.interstitial ? "true" : "false";
    debug_.write("Received ad:" + interstitial + ":" + std::to_string(ad.width) + "x" + std::to_string(ad.height));
}

}  // namespace fern::shell
