#pragma once

#include <span>

#include "driver/description.h"
#include "driver/playthrough.h"
#include "platform/sdl/canvas.h"

namespace fern::driver {

/// Carries out the commands of docs/driver.md.
class Interpreter {
public:
    Interpreter(const timeline::Library& library, const Options& options)
        : book_(library, options), contentFolder_(options.contentFolder) {}

    /// One line of JSON, without its line end.
    std::string answer(const std::string& line);

private:
    using Arguments = std::span<const std::string>;

    Json carryOut(const std::string& name, Arguments arguments);
    Json tick(Arguments arguments);
    Json press(Arguments arguments);
    Json move(Arguments arguments);
    Json release(Arguments arguments);
    Json find(Arguments arguments);
    Json tap(Arguments arguments);
    Json tilt(Arguments arguments);
    Json key(Arguments arguments);
    Json activate(Arguments arguments);
    Json deactivate(Arguments arguments);
    Json tree(Arguments arguments);
    Json sound(Arguments arguments);
    Json events(Arguments arguments);
    Json shot(Arguments arguments);

    Playthrough book_;
    std::filesystem::path contentFolder_;
    /// Made for the first shot, since most runs take none.
    std::optional<platform::sdl::Canvas> canvas_;
};

}  // namespace fern::driver
