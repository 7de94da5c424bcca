#include "baker/book.h"

#include <set>

#include "baker/sounds.h"
#include "baker/studio.h"
#include "content/inventory.h"
#include "content/pack.h"

namespace fern::baker {

void bakeBook(const Folders& folders) {
    Studio studio(folders.assets, listSounds(folders));
    timeline::Library library = studio.bake(folders);
    library.sounds = bakeSounds(folders, soundsCuedIn(library));
    // The inventory goes by the pack's own order of files, so the two are written one straight after the other.
    updateFile(folders.output / content::kInventoryFile, content::takeInventory(library, folders.output));
    updateFile(folders.output / content::kPackFile, content::pack(library));

    std::set<std::filesystem::path> named;
    for (const timeline::Picture& picture : library.pictures) {
        for (const std::string& file : picture.files) named.insert(folders.output / file);
    }
    for (const timeline::Sound& sound : library.sounds) named.insert(folders.output / sound.file);
    removeAllBut(named, folders.output / "pictures", ".webp");
    removeAllBut(named, folders.output / "sounds", ".ogg");
}

}  // namespace fern::baker
