// Preloaded into the real app, to see what cannot be seen from outside. It writes a byte to $SPY_FOLDER/pictures for
// each picture shown, and takes the renderer away when it finds a file $SPY_FOLDER/lose-renderer.

#include <SDL.h>
#include <dlfcn.h>

#include <filesystem>
#include <fstream>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static const std::filesystem::path folder = SDL_getenv("SPY_FOLDER");
    present(renderer);
    std::ofstream(folder / "pictures", std::ios::app) << '.';
    if (std::filesystem::remove(folder / "lose-renderer")) {
        SDL_Event loss{.type = SDL_RENDER_DEVICE_RESET};
        SDL_PushEvent(&loss);
    }
}
