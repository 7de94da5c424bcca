#include <exception>
#include <future>
#include <iostream>
#include <optional>
#include <random>

#include "content/inventory.h"
#include "content/pack.h"
#include "platform/sdl/content_folder.h"
#include "platform/sdl/host.h"
#include "root/book.h"

namespace {

using namespace fern;

/// Where the content is damaged as well, that is what is told, as it always was.
void openHost(std::optional<platform::sdl::Host>& host, const std::filesystem::path& folder,
              std::future<timeline::Library>& reading) {
    try {
        host.emplace(folder);
    } catch (const std::exception&) {
        reading.get();
        throw;
    }
}

}  // namespace

int main() try {
    platform::sdl::settleProcess();
    const auto folder = platform::sdl::contentFolder();
    // The window and the splash's image come up while the book is read, which thus keeps nobody waiting. Damaged
    // content is refused all the same, before the book starts.
    std::future<timeline::Library> reading = std::async(std::launch::async, [&folder] {
        timeline::Library library = content::readLibrary(folder);
        content::checkInventory(library, folder);
        return library;
    });
    std::optional<platform::sdl::Host> host;
    openHost(host, folder, reading);
    host->showFirst(root::kSplashImage);
    const timeline::Library library = reading.get();
    const platform::Services services = host->services();
    root::Book book(library, services, host->speaker(), std::random_device()());
    host->open(book.stage());
    host->run();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "fern-valley: " << error.what() << '\n';
    if (dynamic_cast<const content::ContentError*>(&error) != nullptr ||
        dynamic_cast<const platform::sdl::DamagedFile*>(&error) != nullptr) {
        platform::sdl::tellTheFilesAreDamaged();
    }
    return 1;
}
