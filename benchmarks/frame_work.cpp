// The book's own work in a frame: a tick and the list of things to draw, with nothing drawn or heard.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "benchmarks/routes.h"
#include "content/pack.h"
#include "driver/playthrough.h"

namespace fern::benchmarks {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kPlays = 10;

/// An iteration plays the whole passage, and reports the mean of its frames.
void frameWork(benchmark::State& state, const timeline::Library* library, const Passage* passage) {
    // Every play is the same, so the quickest time of each frame is its cost without the machine's other work.
    std::vector<Seconds> quickest;
    timeline::DrawList list;
    while (state.KeepRunning()) {
        driver::Playthrough book(*library);
        approach(book.stage(), *passage, [&] { book.stage().tick(); });
        Seconds total{};
        std::size_t frames = 0;
        playOut(book.stage(), *passage, [&] {
            const auto start = Clock::now();
            book.stage().tick();
            book.stage().draw(list);
            const Seconds took = Clock::now() - start;
            total += took;
            if (frames == quickest.size()) quickest.push_back(took);
            quickest[frames] = std::min(quickest[frames], took);
            ++frames;
        });
        state.SetIterationTime(total.count() / static_cast<double>(frames));
    }
    state.counters["worst_ms"] = std::ranges::max(quickest).count() * 1000;
}

}  // namespace
}  // namespace fern::benchmarks

int main(int argc, char** argv) {
    using namespace fern::benchmarks;
    const auto library = fern::content::readLibrary(fern::platform::sdl::contentFolder());
    for (const auto* passages : {&chapters(), &films()}) {
        for (const Passage& passage : *passages) {
            benchmark::RegisterBenchmark(passage.name.c_str(), frameWork, &library, &passage)
                ->UseManualTime()
                ->Iterations(kPlays)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
