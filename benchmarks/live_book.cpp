#include "benchmarks/live_book.h"

#include <SDL.h>

#include "content/pack.h"
#include "platform/sdl/content_folder.h"

namespace {

long& presentations() {
    static long count = 0;
    return count;
}

}  // namespace

// The linker leads the app's calls here, and dictates these names.
// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" void __real_SDL_RenderPresent(SDL_Renderer* renderer);
extern "C" void __wrap_SDL_RenderPresent(SDL_Renderer* renderer) {
    ++presentations();
    __real_SDL_RenderPresent(renderer);
}
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)

namespace fern::benchmarks {

using platform::sdl::contentFolder;
using Clock = std::chrono::steady_clock;

LiveBook::LiveBook()
    : library_(content::readLibrary(contentFolder())),
      host_(contentFolder()),
      book_(library_, host_.services(), host_.speaker(), 0) {
    // The book's debug lines would come between the figures.
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_WARN);
    host_.open(stage());
}

LiveBook::Milliseconds LiveBook::frame() {
    std::this_thread::sleep_until(clock_.nextDue());
    const auto start = Clock::now();
    host_.step(clock_.takeDue(start));
    return Clock::now() - start;
}

long picturesShown() {
    return presentations();
}

}  // namespace fern::benchmarks
