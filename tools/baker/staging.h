#pragma once

#include <vector>

#include "baker/support.h"
#include "timeline/library.h"

namespace fern::baker {

/// Where each clip's staging marks are written, in the order of its symbol's own.
using MarkOrigins = std::vector<std::vector<Origin>>;

/// Refuses, with its line and the name, a staging mark that names nobody on a page that shows its clip, or a touch
/// whose two never come near each other on any of them within the mark's frames: on exactly those frames where the
/// page's script says what each of the two shows, as in a film, and otherwise wherever the one that plays on its own
/// goes. A page that never shows the mark's frames has nothing to say of it. A clip that no page shows is left alone:
/// it is included in others, whose marks these are as well. `pages` are the symbols that the scenes lay on the book;
/// the library's pictures and rigs are baked.
void checkStaging(const timeline::Library& library, const std::vector<int>& pages, const MarkOrigins& origins);

}  // namespace fern::baker
