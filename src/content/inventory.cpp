/*
 * Records the byte length of each picture and sound file a library names, and later compares that
 * record with the folder. takeInventory measures the files and writeInventory turns the result
 * into text; checkInventory reads such text back and measures the files again. Both directions
 * draw their names from filesOf, and a failure at any step of measuring, reading or comparing ends
 * in a ContentError.
 */
#include "content/inventory.h"

#include <charconv>
#include <fstream>
#include <vector>

#include "content/pack.h"

namespace fern::content {
namespace {

namespace fs = std::filesystem;

// The views point into the library's own strings, so the library must outlive the list and stay
// unchanged meanwhile.
std::vector<std::string_view> filesOf(const timeline::Library& library) {
    std::vector<std::string_view> files;
    for (const timeline::Picture& picture : library.pictures) {
        files.insert(files.end(), picture.files.begin(), picture.files.end());
    }
    for (const timeline::Sound& sound : library.sounds) files.emplace_back(sound.file);
    return files;
}

std::uintmax_t lengthOf(const fs::path& file) {
    std::error_code error;
    // The overload with an error code does not throw a filesystem_error, so callers meet a
    // ContentError instead.
    const std::uintmax_t length = fs::file_size(file, error);
    if (error) throw ContentError("cannot read " + file.string());
    return length;
}

Inventory readInventory(const fs::path& path) {
    std::ifstream file(path);
    if (!file) throw ContentError("cannot read " + path.string());
    Inventory inventory;
    for (std::string line; std::getline(file, line);) {
        // The last space parts name from length, so a name may hold spaces: "red hen.png 120"
        // gives "red hen.png" and 120. A blank line has no space and is refused.
        const std::size_t gap = line.rfind(' ');
        if (gap == std::string::npos || gap == 0) throw ContentError("cannot read " + path.string());
        std::uintmax_t length = 0;
        const char* const end = line.data() + line.size();
        const auto [after, error] = std::from_chars(line.data() + gap + 1, end, length);
        // The digits must reach the end of the line: "120x" stops early and is refused, as is a
        // length too large for the type.
        if (error != std::errc() || after != end) throw ContentError("cannot read " + path.string());
        inventory.emplace(line.substr(0, gap), length);
    }
    return inventory;
}

}  // namespace

Inventory takeInventory(const timeline::Library& library, const fs::path& contentFolder) {
    Inventory inventory;
    // A file named twice is measured twice but keeps one entry.
    for (const std::string_view file : filesOf(library)) inventory.emplace(file, lengthOf(contentFolder / file));
    return inventory;
}

std::string writeInventory(const Inventory& inventory) {
    std::string text;
    // The map is sorted by name, so equal inventories give equal text.
    for (const auto& [file, length] : inventory) text += file + ' ' + std::to_string(length) + '\n';
    return text;
}

void checkInventory(const timeline::Library& library, const fs::path& contentFolder) {
    const fs::path path = contentFolder / kInventoryFile;
    const Inventory inventory = readInventory(path);
    for (const std::string_view name : filesOf(library)) {
        const auto baked = inventory.find(name);
        if (baked == inventory.end()) throw ContentError(path.string() + " does not name " + std::string(name));
        const fs::path file = contentFolder / name;
        if (lengthOf(file) != baked->second) throw ContentError(file.string() + " is damaged");
    }
}

}  // namespace fern::content
