#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/services.h"
#include "timeline/speaker.h"

namespace fern::driver {

/// Something that the book did to the outside, such as {"sound", "Hit"} or {"ads", "banner-visible", "true"}.
using Event = std::vector<std::string>;

/// How the advertising service behaves.
enum class Ads {
    Unsupported,
    Working,
    /// Refuses every interstitial at once.
    Refusing,
    /// Throws from every call but the support test.
    Failing,
};

/// An outside world that only takes notes.
class Recorder final : public platform::Application,
                       public platform::Screen,
                       public platform::Links,
                       public platform::DebugOutput,
                       public timeline::Speaker {
public:
    void note(Event event) { events_.push_back(std::move(event)); }
    std::vector<Event> takeEvents() { return std::exchange(events_, {}); }

    void quit() override { note({"quit"}); }
    void setIdleMode(platform::IdleMode mode) override {
        note({"idle", mode == platform::IdleMode::KeepAwake ? "keep-awake" : "normal"});
    }
    void open(const std::string& address) override { note({"open", address}); }
    void write(std::string_view line) override { note({"debug", std::string(line)}); }

    /// Each take is noted as the effect that it belongs to.
    void playEffect(const timeline::Sound& sound, timeline::SoundSource /*source*/,
                    timeline::Variation /*variation*/) override {
        note({"sound", std::string(timeline::effectOfTake(sound.name))});
    }
    void startTune(const timeline::Sound& sound) override { note({"sound", sound.name}); }
    void stopAll() override { note({"stop-all-sounds"}); }

private:
    std::vector<Event> events_;
};

/// Notes each call, also one that then fails.
class RecordedAdvertising final : public platform::Advertising {
public:
    RecordedAdvertising(Recorder& recorder, Ads behaviour) : recorder_(recorder), behaviour_(behaviour) {}

    bool supported() override { return behaviour_ != Ads::Unsupported; }
    void initialise(const std::string& unit) override;
    std::string version() override;
    void setChildDirected(bool directed) override;
    void placeBanner(Across across, Down down) override;
    void setBannerVisible(bool visible) override;
    bool requestInterstitial(const std::string& unit, bool showWhenLoaded) override;

private:
    void call(Event event);
    void failIfFailing() const;

    Recorder& recorder_;
    Ads behaviour_;
};

}  // namespace fern::driver
