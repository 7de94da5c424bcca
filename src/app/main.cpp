#include <exception>
#include <iostream>
#include <random>

#include "content/inventory.h"
#include "content/pack.h"
#include "platform/sdl/content_folder.h"
#include "platform/sdl/host.h"
#include "root/book.h"

int main() try {
    using namespace fern;
    const auto folder = platform::sdl::contentFolder();
    const timeline::Library library = content::readLibrary(folder);
    content::checkInventory(library, folder);
    platform::sdl::Host host(folder);
    const platform::Services services = host.services();
    root::Book book(library, services, host.speaker(), std::random_device()());
    host.open(book.stage());
    host.run();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "fern-valley: " << error.what() << '\n';
    return 1;
}
