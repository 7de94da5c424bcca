#include "baker/book.h"

#include <set>

#include "baker/sounds.h"
#include "baker/studio.h"
#include "content/inventory.h"
#include "content/pack.h"

namespace fern::baker {
namespace {

namespace fs = std::filesystem;

/// The files of the book that the folder holds now, as they lie; none where it holds no whole book.
content::Inventory lastBook(const fs::path& output) {
    try {
        return content::takeInventory(content::readLibrary(output), output);
    } catch (const content::ContentError&) {
        return {};
    }
}

}  // namespace

void bakeBook(const Folders& folders) {
    for (const std::function<void()>& step : switchSteps(bakeBeside(folders), folders.output)) step();
}

timeline::Library bakeBeside(const Folders& folders) {
    Studio studio(folders.assets, listSounds(folders));
    timeline::Library library = studio.bake(folders);
    library.sounds = bakeSounds(folders, soundsCuedIn(library));
    return library;
}

std::vector<std::function<void()>> switchSteps(const timeline::Library& library, const fs::path& output) {
    const fs::path inventoryFile = output / content::kInventoryFile;
    const content::Inventory inventory = content::takeInventory(library, output);
    content::Inventory both = inventory;
    both.merge(lastBook(output));
    std::set<fs::path> named;
    for (const auto& [file, length] : inventory) named.insert(output / file);
    // The app reads the pack and checks its files against the inventory. While the inventory names the files of both
    // books, the one rename of the pack is what switches the folder from the last book to the new one.
    return {
        [inventoryFile, both = content::writeInventory(both)] { updateFile(inventoryFile, both); },
        [output, pack = content::pack(library)] { updateFile(output / content::kPackFile, pack); },
        [inventoryFile, own = content::writeInventory(inventory)] { updateFile(inventoryFile, own); },
        [output, named] {
            removeAllBut(named, output / "pictures", ".webp");
            removeAllBut(named, output / "sounds", ".ogg");
        },
    };
}

}  // namespace fern::baker
