#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "baker/support.h"
#include "timeline/library.h"

namespace fern::baker {

/// Bakes the whole book from its assets into the content folder, all or nothing: the new pictures and sounds are laid
/// beside the old ones, the book is switched over only once everything has baked and passed its checks, and only
/// then are the files that the new pack no longer names removed. After a bake that stops with a `Mistake`, the last
/// good book is still whole and plays.
void bakeBook(const Folders& folders);

/// Bakes and checks the whole book, and lays its new pictures and sounds beside the last book's, which stays as it was.
timeline::Library bakeBeside(const Folders& folders);

/// The steps of that switch, to be taken in their order. A bake that is killed between any two of them leaves a
/// content folder that opens as one whole book, the last one or the new one.
std::vector<std::function<void()>> switchSteps(const timeline::Library& library, const std::filesystem::path& output);

}  // namespace fern::baker
