#pragma once

#include <filesystem>

namespace fern::platform::sdl {

/// Where the baked book lies: in share/fern-valley for an installed program, and otherwise in content/ beside it.
std::filesystem::path contentFolder();

}  // namespace fern::platform::sdl
