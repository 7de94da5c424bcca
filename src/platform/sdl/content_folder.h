#pragma once

#include <filesystem>
#include <stdexcept>

namespace fern::platform::sdl {

/// A file of the content folder that the platform reads itself, such as a font, is missing or damaged.
class DamagedFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where the baked book lies: in share/fern-valley for an installed program, and otherwise in content/ beside it.
std::filesystem::path contentFolder();

/// Tells whoever is at the screen, in a message box of the system's own, that the book's files are damaged and that it
/// should be installed again: started from the desktop, the book's window would otherwise only flash. Returns once
/// the box is closed, or at once where none can be shown.
void tellTheFilesAreDamaged();

}  // namespace fern::platform::sdl
