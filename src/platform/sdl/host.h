#pragma once

#include <filesystem>
#include <memory>

#include "platform/services.h"
#include "timeline/stage.h"

namespace fern::platform::sdl {

/// The real world of the book: a window, a loudspeaker and the loop that drives a stage between them.
class Host {
public:
    /// Throws a std::runtime_error, with one line for the user, where the book cannot be shown.
    explicit Host(const std::filesystem::path& contentFolder);
    ~Host();

    Services services();
    timeline::Speaker& speaker();

    /// Reports the first activation, and plays until the app is told to quit.
    void run(timeline::Stage& stage);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace fern::platform::sdl
