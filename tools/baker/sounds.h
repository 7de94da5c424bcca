#pragma once

#include <set>
#include <string>
#include <vector>

#include "baker/support.h"
#include "timeline/library.h"

namespace fern::baker {

/// All the sounds of assets/sounds, each with the file that it is baked into, without baking any.
/// Throws a `Mistake` for a fault in their sources.
std::vector<timeline::Sound> listSounds(const Folders& folders);

/// The names of the sounds that the clips of `book` cue and carry.
std::set<std::string, std::less<>> soundsCuedIn(const timeline::Library& book);

/// Renders those of the sounds that are `played`, or that the code plays (`%%by-code`), and are not in the cache
/// yet, puts them into the output's folder "sounds" beside those that are there, and lists them. Throws a `Mistake`
/// for a fault in their sources, or for a sound that cannot be brought to its loudness.
std::vector<timeline::Sound> bakeSounds(const Folders& folders, const std::set<std::string, std::less<>>& played);

}  // namespace fern::baker
