#include "content/inventory.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include "content/pack.h"

namespace fern::content {
namespace {

namespace fs = std::filesystem;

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
    const std::uintmax_t length = fs::file_size(file, error);
    if (error) throw ContentError("cannot read " + file.string());
    return length;
}

}  // namespace

std::string takeInventory(const timeline::Library& library, const fs::path& contentFolder) {
    std::string inventory;
    for (const std::string_view file : filesOf(library)) {
        inventory += std::to_string(lengthOf(contentFolder / file)) + '\n';
    }
    return inventory;
}

void checkInventory(const timeline::Library& library, const fs::path& contentFolder) {
    const fs::path path = contentFolder / kInventoryFile;
    std::ifstream inventory(path);
    for (const std::string_view name : filesOf(library)) {
        std::uintmax_t baked = 0;
        if (!(inventory >> baked)) throw ContentError("cannot read " + path.string());
        const fs::path file = contentFolder / name;
        if (lengthOf(file) != baked) throw ContentError(file.string() + " is damaged");
    }
}

}  // namespace fern::content
