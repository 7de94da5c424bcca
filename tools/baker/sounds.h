#pragma once

#include <vector>

#include "baker/support.h"
#include "timeline/library.h"

namespace fern::baker {

/// Renders the sounds of assets/sounds that are not in the cache yet, puts them all into the output's folder
/// "sounds", and lists them. Throws a `Mistake` for a fault in their sources.
std::vector<timeline::Sound> bakeSounds(const Folders& folders);

}  // namespace fern::baker
