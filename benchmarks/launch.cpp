/*
 * Times how long the app and a bare program each take from being spawned to showing a picture,
 * judged from the screen and not by what they report. Each launch is a process of its own, which
 * is started, watched through Desktop and ended before the next. The medians of the two sets then
 * give the ratio in the report.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "benchmarks/desktop.h"
#include "benchmarks/measurements.h"
#include "platform/sdl/content_folder.h"

namespace fern::benchmarks {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Enough for a steady middle on a machine that others are busy on.
constexpr int kLaunches = 15;

// A picture left by the previous program must go first, or it would be taken for this one's.
double secondsToPicture(const Desktop& desktop, std::vector<std::string> command) {
    while (desktop.showsPicture()) std::this_thread::sleep_for(10ms);
    // One longer than the command, as the list must end in a null pointer: a program and one
    // argument make three entries.
    std::vector<char*> arguments(command.size() + 1);
    std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });

    const auto start = Clock::now();
    pid_t program = 0;
    if (posix_spawn(&program, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + command[0]);
    }
    while (!desktop.showsPicture()) {
        // While the program runs this gives 0; anything else means there is no running child left
        // to wait for.
        if (waitpid(program, nullptr, WNOHANG) != 0) throw std::runtime_error(command[0] + " showed no picture");
        std::this_thread::sleep_for(1ms);
    }
    const std::chrono::duration<double> took = Clock::now() - start;
    kill(program, SIGTERM);
    // Reaps the program, so that it leaves no zombie and has ended before the next launch.
    waitpid(program, nullptr, 0);
    return took.count();
}

// Sorts its own copy, so the caller's order stays. Of 15 values it takes index 7, with seven on
// either side.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The middle, and how far the launches strayed from it.
std::string spread(const std::vector<double>& values) {
    const auto [least, most] = std::ranges::minmax(values);
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.2f s (%.2f to %.2f)", median(values), least, most);
    return text.data();
}

}  // namespace

void measureLaunch() {
    // The app forgoes the driver's store of compiled programs, so the yardstick must too.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Desktop looks at the X display, so the windows must open there. The programs inherit these
    // variables, which are therefore set before the first launch.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    const Desktop desktop;
    const auto content = platform::sdl::contentFolder();
    const auto programs = content.parent_path();
    std::vector<double> app;
    std::vector<double> bare;
    // Launching the two alternately lets a slow spell of the machine fall on both.
    for (int launch = 0; launch < kLaunches; ++launch) {
        app.push_back(secondsToPicture(desktop, {programs / "fern-valley"}));
        bare.push_back(secondsToPicture(desktop, {programs / "benchmark-bare-picture", content / "assets/splash.jpg"}));
    }
    beginRow("Launch to first picture", "1.2 x bare");
    std::printf("%s, which is %.2f x the bare program's %s\n", spread(app).c_str(), median(app) / median(bare),
                spread(bare).c_str());
}

}  // namespace fern::benchmarks
