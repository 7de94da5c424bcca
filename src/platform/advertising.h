#pragma once

#include <stdexcept>
#include <string>

#include "platform/listeners.h"

namespace fern::platform {

class AdvertisingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An advertising network, which draws over the book by itself. Any call may throw an AdvertisingError.
class Advertising {
public:
    enum class Across { Left, Centre, Right };
    enum class Down { Top, Middle, Bottom };

    struct Ad {
        bool interstitial = false;
        int width = 0;
        int height = 0;
    };

    /// Hears the network's reports, between frames.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void adFailed(const std::string& reason) = 0;
        virtual void adArrived(const Ad& ad) = 0;
        virtual void fullScreenOpened() = 0;
        virtual void fullScreenClosed() = 0;
        virtual void leftThroughAd() = 0;
    };

    virtual ~Advertising() = default;

    virtual bool supported() = 0;
    /// The banner will be an ad of this unit.
    virtual void initialise(const std::string& unit) = 0;
    virtual std::string version() = 0;
    virtual void setChildDirected(bool directed) = 0;
    /// Places the banner for the rest of the run, and shows it.
    virtual void placeBanner(Across across, Down down) = 0;
    virtual void setBannerVisible(bool visible) = 0;
    /// False if the request is refused at once.
    virtual bool requestInterstitial(const std::string& unit, bool showWhenLoaded) = 0;

    Listeners<Listener> listeners;
};

}  // namespace fern::platform
