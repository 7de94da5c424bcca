/*
 * Assembles a book: the stage takes its random numbers from the seed, is given the clips' classes,
 * and only then opens on the root timeline.
 */
#include "root/book.h"

#include <memory>
#include <utility>

#include "chapters/cast.h"
#include "games/game.h"
#include "root/root_timeline.h"
#include "shell/clips.h"

namespace fern::root {

Book::Book(const timeline::Library& library, platform::Services services, timeline::Speaker& speaker,
           std::uint32_t seed, MeasureText measureText)
    : services_(std::move(services)),
      stage_(library, speaker,
             {.debug = [this](std::string_view line) { services_.debug.write(line); },
              .random = timeline::seededRandom(seed),
              .measureText = std::move(measureText)}) {
    stage_.addClasses(shell::clips(games::Game::kSymbol, [](const timeline::Clip& root, shell::ResetList list) {
        chapters::halt(root, list.chapter, list.film);
    }));
    stage_.addClasses(chapters::cast());
    // The root keeps references into what it is handed, so it gets the member: the parameter has
    // been moved from.
    stage_.open(std::make_shared<RootTimeline>(services_), "RootTimeline");
}

}  // namespace fern::root
