#pragma once

#include <filesystem>
#include <memory>

#include "platform/services.h"
#include "timeline/stage.h"

namespace fern::platform::sdl {

/// Sets what holds for the whole process: how the allocator keeps its heaps, and what the graphics driver finds in the
/// environment. Neither may change while another thread allocates or reads the environment, so this comes first of all,
/// before any thread starts.
void settleProcess();

/// The real world of the book: a window, a loudspeaker and the loop that drives a stage between them.
class Host {
public:
    /// Throws a std::runtime_error, with one line for the user, where the book cannot be shown.
    explicit Host(const std::filesystem::path& contentFolder);
    ~Host();

    Services services();
    timeline::Speaker& speaker();

    /// Shows a packaged image at once, centred on the stage at its natural size: something to look at before there is
    /// a stage, while the book is read.
    void showFirst(const std::filesystem::path& image);
    /// Puts the stage in the window, and reports the first activation. The stage must outlive the last step.
    void open(timeline::Stage& stage);
    /// One turn of the loop: the input, that many ticks, and the picture. False once the app has been told to quit.
    bool step(int ticks);
    /// Steps in real time until then.
    void run();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace fern::platform::sdl
