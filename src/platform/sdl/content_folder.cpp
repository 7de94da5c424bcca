/*
 * Finds the folder of baked content from the program's own place, not from the working directory,
 * and shows the box for damaged files.
 */
#include "platform/sdl/content_folder.h"

#include "platform/sdl/handles.h"

namespace fern::platform::sdl {

std::filesystem::path contentFolder() {
    const Handle<char, SDL_free> program(SDL_GetBasePath());
    if (!program) throw PlatformError("cannot tell where the program lies");
    const auto beside = std::filesystem::path(program.get()) / "content";
    const auto installed = (std::filesystem::path(program.get()) / "../share/fern-valley").lexically_normal();
    // The folder beside the program wins where both exist, and is also the answer where neither
    // does. From /usr/bin/, the other is /usr/share/fern-valley.
    return !is_directory(beside) && is_directory(installed) ? installed : beside;
}

void tellTheFilesAreDamaged() {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Fern Valley",
                             "Fern Valley cannot open, because some of its files are damaged or missing.\n\n"
                             "Please install Fern Valley again.",
                             nullptr);
}

}  // namespace fern::platform::sdl
