/*
 * Runs the book against recorded services and passes input on to it. Presses go to the stage's
 * pointer, while tilts, keys and activations are told to the listeners of the sensor and the
 * recorder. Paths are resolved afresh on each call, and time passes only through `tick`.
 */
#include "driver/playthrough.h"

#include "driver/search.h"
#include "platform/sdl/text_measure.h"

namespace fern::driver {

using platform::Application;
using timeline::DisplayObject;
using timeline::Point;

// The members are built in the order of their declaration: the services refer to those before
// them, and the book takes the services. The activation comes last, when the book is there to hear
// it.
Playthrough::Playthrough(const timeline::Library& library, const Options& options)
    : advertising_(recorder_, options.ads),
      images_(options.contentFolder),
      services_{.application = recorder_,
                .screen = recorder_,
                .sensor = sensor_,
                .links = recorder_,
                .advertising = advertising_,
                .images = images_,
                .debug = recorder_,
                .settings = platform::buildSettings()},
      book_(library, services_, recorder_, options.seed, platform::sdl::textMeasure(options.contentFolder)) {
    activate();
}

void Playthrough::tick(int frames) {
    for (int frame = 0; frame < frames; ++frame) stage().tick();
}

void Playthrough::tap(std::string_view path) {
    // Found before anything is pressed, so a failure leaves the book as it was. The release uses
    // the same point, even if the press moves the object.
    const Point at = pointOn(path);
    press(at);
    release(at);
}

void Playthrough::tilt(double x, double y) {
    sensor_.listeners.tell(&platform::Sensor::Listener::tilted, platform::Tilt{x, y});
}

void Playthrough::key(platform::Key key) {
    recorder_.listeners.tell(&Application::Listener::keyPressed, key);
}

void Playthrough::activate() {
    recorder_.listeners.tell(&Application::Listener::activated);
}

void Playthrough::deactivate() {
    // As in the app, which will not hear of the release.
    stage().pointer().cancel();
    recorder_.listeners.tell(&Application::Listener::deactivated);
}

DisplayObject* Playthrough::lookUp(std::string_view path) {
    // The qualifier is needed, since the plain name would find this method and not the function.
    return driver::lookUp(stage().root(), path);
}

DisplayObject& Playthrough::object(std::string_view path) {
    DisplayObject* found = lookUp(path);
    if (found == nullptr) throw DriverError("there is no " + std::string(path));
    return *found;
}

std::optional<Point> Playthrough::find(std::string_view path) {
    const DisplayObject* found = lookUp(path);
    return found != nullptr ? pressablePoint(stage(), *found) : std::nullopt;
}

Point Playthrough::pointOn(std::string_view path) {
    // A missing object already throws in `object`, with its own message, so the error below means
    // that the object exists but cannot be pressed.
    const std::optional<Point> point = pressablePoint(stage(), object(path));
    if (!point) throw DriverError("no press reaches " + std::string(path));
    return *point;
}

std::vector<std::string> Playthrough::tunes() {
    std::vector<std::string> names;
    for (const timeline::Sound* tune : stage().mixer().tunes()) names.push_back(tune->name);
    return names;
}

}  // namespace fern::driver
