#pragma once

#include "platform/listeners.h"

namespace fern::platform {

/// In units of gravity. x is positive while the screen's left edge is the lower one, and y while its bottom edge is.
struct Tilt {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(Tilt, Tilt) = default;
};

/// The accelerometer. A device without one reports nothing.
struct Sensor {
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void tilted(Tilt tilt) = 0;
    };

    Listeners<Listener> listeners;
};

}  // namespace fern::platform
