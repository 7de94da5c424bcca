#include "benchmarks/live_book.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "content/pack.h"
#include "platform/sdl/content_folder.h"
#include "platform/sdl/loudspeaker.h"

namespace {

long& presentations() {
    static long count = 0;
    return count;
}

/// The ear of the one book that a process plays, which tells when a tune starts and ends.
fern::benchmarks::Ear*& listening() {
    static fern::benchmarks::Ear* ear = nullptr;
    return ear;
}

std::vector<fern::benchmarks::TunePlayed>& played() {
    static std::vector<fern::benchmarks::TunePlayed> tunes;
    return tunes;
}

std::map<const Mix_Music*, std::string>& streamed() {
    static std::map<const Mix_Music*, std::string> files;
    return files;
}

long heardSoFar() {
    return listening() != nullptr ? listening()->position() : 0;
}

}  // namespace

// The linker leads the app's calls here, and dictates these names.
// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" void __real_SDL_RenderPresent(SDL_Renderer* renderer);
extern "C" void __wrap_SDL_RenderPresent(SDL_Renderer* renderer) {
    ++presentations();
    __real_SDL_RenderPresent(renderer);
}

// And so can the ear learn which tune plays from when, to follow it in what it hears.
extern "C" Mix_Music* __real_Mix_LoadMUS(const char* file);
extern "C" Mix_Music* __wrap_Mix_LoadMUS(const char* file) {
    Mix_Music* music = __real_Mix_LoadMUS(file);
    if (music != nullptr) streamed()[music] = file;
    return music;
}

extern "C" int __real_Mix_PlayMusic(Mix_Music* music, int loops);
extern "C" int __wrap_Mix_PlayMusic(Mix_Music* music, int loops) {
    played().push_back({streamed()[music], heardSoFar()});
    return __real_Mix_PlayMusic(music, loops);
}

extern "C" void __real_Mix_FreeMusic(Mix_Music* music);
extern "C" void __wrap_Mix_FreeMusic(Mix_Music* music) {
    if (!played().empty() && played().back().end < 0 && played().back().file == streamed()[music]) {
        played().back().end = heardSoFar();
    }
    streamed().erase(music);
    __real_Mix_FreeMusic(music);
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
    listening() = &ear_;
}

LiveBook::~LiveBook() {
    listening() = nullptr;
}

const platform::Limiter& LiveBook::limiter() {
    return dynamic_cast<platform::sdl::Loudspeaker&>(host_.speaker()).limiter();
}

platform::Limiter::Activity LiveBook::listenAfresh() {
    ear_.take();
    platform::Limiter& limiter = dynamic_cast<platform::sdl::Loudspeaker&>(host_.speaker()).limiter();
    limiter.forgetDeepest();
    return limiter.activity();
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

const std::vector<TunePlayed>& tunesPlayed() {
    return played();
}

}  // namespace fern::benchmarks
