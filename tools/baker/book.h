#pragma once

#include "baker/support.h"

namespace fern::baker {

/// Bakes the whole book from its assets into the content folder, all or nothing: the new pictures and sounds are laid
/// beside the old ones, the inventory and the pack are replaced only once everything has baked and passed its checks,
/// and only then are the files that the new pack no longer names removed. After a bake that stops with a `Mistake`,
/// the last good book is still whole and plays.
void bakeBook(const Folders& folders);

}  // namespace fern::baker
