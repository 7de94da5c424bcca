#pragma once

#include <array>

#include "platform/sdl/handles.h"
#include "platform/sensor.h"

namespace fern::platform::sdl {

/// `reading` is in metres a second squared, along the axes that the device has when it is held upright.
Tilt tiltOnScreen(const std::array<float, 2>& reading, SDL_DisplayOrientation orientation);

/// The device's accelerometer, or the arrow keys where it has none.
class Accelerometer {
public:
    Accelerometer();

    Tilt read(SDL_DisplayOrientation orientation) const;

private:
    Facility sensors_{SDL_INIT_SENSOR};
    Handle<SDL_Sensor, SDL_SensorClose> sensor_;
};

}  // namespace fern::platform::sdl
