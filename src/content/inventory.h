#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "timeline/library.h"

namespace fern::content {

/// The file within the content folder that says how long each picture and sound was when it was baked.
constexpr std::string_view kInventoryFile = "inventory.txt";

/// What that file should hold for the folder as it is now. Throws a ContentError if a picture or sound is missing.
std::string takeInventory(const timeline::Library& library, const std::filesystem::path& contentFolder);

/// Pictures and sounds are only read when a page wants them, which is too late to refuse a broken copy of the book.
/// Reading them all would delay the launch, so this goes by their lengths. Throws a ContentError.
void checkInventory(const timeline::Library& library, const std::filesystem::path& contentFolder);

}  // namespace fern::content
