#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "timeline/library.h"

namespace fern::content {

/// The file within the content folder that says how long each picture and sound was when it was baked: a line of its
/// name and its length for each. It may name files that the pack does not, as it names those of two books while the
/// baker switches the folder from one book to the next.
constexpr std::string_view kInventoryFile = "inventory.txt";

/// The length of each file by its name within the content folder.
using Inventory = std::map<std::string, std::uintmax_t, std::less<>>;

/// The pictures and sounds of the library as they lie in the folder now. Throws a ContentError if one is missing.
Inventory takeInventory(const timeline::Library& library, const std::filesystem::path& contentFolder);
/// As the file holds it.
std::string writeInventory(const Inventory& inventory);

/// Pictures and sounds are only read when a page wants them, which is too late to refuse a broken copy of the book.
/// Reading them all would delay the launch, so this goes by their lengths. Throws a ContentError.
void checkInventory(const timeline::Library& library, const std::filesystem::path& contentFolder);

}  // namespace fern::content
