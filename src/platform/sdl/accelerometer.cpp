/*
 * Tilt is given in units of gravity along the axes of the screen as it is now turned, whether it
 * comes from a sensor or from the arrow keys.
 */
#include "platform/sdl/accelerometer.h"

namespace fern::platform::sdl {
namespace {

/// An arrow key lowers its edge of the screen by thirty degrees.
constexpr double kKeyTilt = 0.5;

Tilt tiltOfArrowKeys() {
    // Each entry is 1 while its key is down and 0 otherwise, so opposite keys held together cancel
    // out.
    const Uint8* held = SDL_GetKeyboardState(nullptr);
    return {kKeyTilt * (held[SDL_SCANCODE_LEFT] - held[SDL_SCANCODE_RIGHT]),
            kKeyTilt * (held[SDL_SCANCODE_DOWN] - held[SDL_SCANCODE_UP])};
}

}  // namespace

Tilt tiltOnScreen(const std::array<float, 2>& reading, SDL_DisplayOrientation orientation) {
    const double x = reading[0] / SDL_STANDARD_GRAVITY;
    const double y = reading[1] / SDL_STANDARD_GRAVITY;
    switch (orientation) {
        // A reading of (0, 4.9) is about (0, 0.5) in gravities, and becomes (-0.5, 0) here but
        // (0.5, 0) when flipped.
        case SDL_ORIENTATION_LANDSCAPE: return {-y, x};
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return {y, -x};
        case SDL_ORIENTATION_PORTRAIT_FLIPPED: return {-x, -y};
        default: return {x, y};
    }
}

Accelerometer::Accelerometer() {
    // An accelerometer that fails to open leaves the handle null, and the search goes on to the
    // next.
    for (int index = 0; sensors_.running() && !sensor_ && index < SDL_NumSensors(); ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) sensor_.reset(SDL_SensorOpen(index));
    }
}

Tilt Accelerometer::read(SDL_DisplayOrientation orientation) const {
    if (!sensor_) return tiltOfArrowKeys();
    std::array<float, 2> reading{};
    SDL_SensorGetData(sensor_.get(), reading.data(), static_cast<int>(reading.size()));
    return tiltOnScreen(reading, orientation);
}

}  // namespace fern::platform::sdl
