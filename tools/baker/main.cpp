#include <iostream>
#include <span>

#include "baker/sounds.h"
#include "baker/studio.h"
#include "content/inventory.h"
#include "content/pack.h"

int main(int argc, char** argv) {
    using namespace fern;
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    if (arguments.size() != 4) {
        std::cerr << "usage: fern-valley-baker ASSETS OUTPUT CACHE\n";
        return 2;
    }
    try {
        const baker::Folders folders{arguments[1], arguments[2], arguments[3]};
        baker::Studio studio(folders.assets, baker::listSounds(folders));
        timeline::Library library = studio.bake(folders);
        library.sounds = baker::bakeSounds(folders, baker::soundsCuedIn(library));
        baker::updateFile(folders.output / content::kInventoryFile, content::takeInventory(library, folders.output));
        baker::updateFile(folders.output / content::kPackFile, content::pack(library));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
