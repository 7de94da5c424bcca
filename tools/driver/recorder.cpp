/*
 * Turns calls to an advertising service into events on a shared recorder, and answers as the
 * chosen behaviour demands. Commands note their event first and may throw afterwards, so a failed
 * attempt still shows up among the events.
 */
#include "driver/recorder.h"

#include <array>

namespace fern::driver {
namespace {

const char* word(bool flag) {
    return flag ? "true" : "false";
}

}  // namespace

void RecordedAdvertising::initialise(const std::string& unit) {
    call({"ads", "initialise", unit});
}

// Leaves no event behind, yet throws as the commands do when the service is failing.
std::string RecordedAdvertising::version() {
    failIfFailing();
    return "recording";
}

void RecordedAdvertising::setChildDirected(bool directed) {
    call({"ads", "child-directed", word(directed)});
}

void RecordedAdvertising::placeBanner(Across across, Down down) {
    // Indexed by the enumerators' values, so the words must stand in the same order.
    constexpr std::array kAcross{"left", "centre", "right"};
    constexpr std::array kDown{"top", "middle", "bottom"};
    call({"ads", "banner", kAcross.at(static_cast<std::size_t>(across)), kDown.at(static_cast<std::size_t>(down))});
}

void RecordedAdvertising::setBannerVisible(bool visible) {
    call({"ads", "banner-visible", word(visible)});
}

bool RecordedAdvertising::requestInterstitial(const std::string& unit, bool /*showWhenLoaded*/) {
    call({"ads", "interstitial", unit});
    // Refusing and Unsupported both give false; Failing has already thrown.
    return behaviour_ == Ads::Working;
}

void RecordedAdvertising::call(Event event) {
    recorder_.note(std::move(event));
    failIfFailing();
}

void RecordedAdvertising::failIfFailing() const {
    if (behaviour_ == Ads::Failing) throw platform::AdvertisingError("the advertising service is out of order");
}

}  // namespace fern::driver
