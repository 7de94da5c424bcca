/*
 * Gathers the measurements in a table by name and runs the one that the command line asks for. The
 * exit status is 0 when it finishes, 2 when the argument is missing or unknown, and 1 when an
 * exception ends it.
 */
#include <functional>
#include <iostream>
#include <map>

#include "benchmarks/measurements.h"
#include "platform/sdl/host.h"

int main(int argc, char** argv) try {
    using namespace fern::benchmarks;
    // The book in its window is put together as the app does it, from the start.
    fern::platform::sdl::settleProcess();
    std::map<std::string, std::function<void()>> measurements{{"launch", measureLaunch},
                                                              {"menu", measureMenu},
                                                              {"tours", measureTours},
                                                              {"minimised", measureMinimised},
                                                              {"stops", measureStops}};
    for (const auto* passages : {&chapters(), &films()}) {
        // The reference outlives the loop, as it names the container's own element.
        for (const Passage& passage : *passages) measurements[passage.name] = [&passage] { measurePassage(passage); };
    }
    measurements["chapter1-rest"] = [] { measureRest(chapters().front()); };
    for (unsigned chapter = 1; chapter <= chapters().size(); ++chapter) {
        // The number is captured by value, since the counter moves on: "chapter1-quick" plays
        // element 0 with seed 1.
        measurements["chapter" + std::to_string(chapter) + "-quick"] = [chapter] {
            measureQuickly(chapters()[chapter - 1], chapter);
        };
    }

    // The count is tested first, because without an argument argv[1] is null and cannot be looked
    // up.
    if (argc != 2 || !measurements.contains(argv[1])) {
        std::cerr << "benchmark-window takes one of:";
        for (const auto& [name, measure] : measurements) std::cerr << ' ' << name;
        std::cerr << '\n';
        return 2;
    }
    measurements.at(argv[1])();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "benchmark-window: " << error.what() << '\n';
    return 1;
}
