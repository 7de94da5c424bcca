#include "platform/sdl/host.h"

#include <malloc.h>

#include <optional>
#include <thread>

#include "platform/frame_clock.h"
#include "platform/no_advertising.h"
#include "platform/sdl/accelerometer.h"
#include "platform/sdl/input.h"
#include "platform/sdl/loudspeaker.h"
#include "platform/sdl/packaged_images.h"

namespace fern::platform::sdl {
namespace {

class System final : public Application, public Links, public DebugOutput {
public:
    ~System() override { SDL_Quit(); }

    void quit() override { running_ = false; }
    bool running() const { return running_; }

    /// SDL hands the address to the system's opener as one argument, without a shell.
    void open(const std::string& address) override {
        if (SDL_OpenURL(address.c_str()) != 0) write("Cannot open " + address + ": " + SDL_GetError());
    }

    void write(std::string_view line) override { SDL_Log("%.*s", static_cast<int>(line.size()), line.data()); }

private:
    bool running_ = true;
};

}  // namespace

struct Host::Parts {
    explicit Parts(const std::filesystem::path& folder) : window(folder), loudspeaker(folder), images(folder) {}

    System system;
    Window window;
    Loudspeaker loudspeaker;
    PackagedImages images;
    /// Made with the stage, since looking for sensors takes time that is better spent after the first picture.
    std::optional<Accelerometer> accelerometer;
    Sensor sensor;
    NoAdvertising advertising;

    timeline::Stage* stage = nullptr;
    std::optional<Input> input;
    timeline::DrawList list;
};

void settleProcess() {
    // Each thread that decodes pictures would otherwise keep a heap of its own, with the pages it has decoded in it.
    mallopt(M_ARENA_MAX, 2);
    // A bitmap lives only from its decoding to its upload. Left to itself, the allocator would soon take such blocks
    // from the heap instead of from the system, and the heap, once grown by a page turn, would seldom shrink again.
    constexpr int kLargeBlock = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kLargeBlock);
#ifdef __LINUX__
    // The book writes nothing to storage, and neither should the graphics driver on its behalf.
    SDL_setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
#endif
}

Host::Host(const std::filesystem::path& contentFolder) : parts_(std::make_unique<Parts>(contentFolder)) {}

Host::~Host() = default;

Services Host::services() {
    Parts& parts = *parts_;
    return {.application = parts.system,
            .screen = parts.window,
            .sensor = parts.sensor,
            .links = parts.system,
            .advertising = parts.advertising,
            .images = parts.images,
            .debug = parts.system,
            .settings = buildSettings()};
}

timeline::Speaker& Host::speaker() {
    return parts_->loudspeaker;
}

void Host::showFirst(const std::filesystem::path& image) {
    parts_->window.showImage(image);
}

void Host::open(timeline::Stage& stage) {
    parts_->accelerometer.emplace();
    parts_->stage = &stage;
    parts_->input.emplace(parts_->window, parts_->system, stage.pointer()).setActive(true);
}

bool Host::step(int ticks) {
    Parts& parts = *parts_;
    for (SDL_Event event; parts.system.running() && SDL_PollEvent(&event) != 0;) parts.input->handle(event);
    if (!parts.system.running()) return false;
    parts.sensor.listeners.tell(&Sensor::Listener::tilted, parts.accelerometer->read(parts.window.orientation()));

    for (; ticks > 0; --ticks) parts.stage->tick();
    if (parts.window.canBeSeen() && !parts.input->inBackground()) {
        parts.stage->draw(parts.list);
        parts.window.show(parts.list);
    }
    parts.loudspeaker.update();
    return true;
}

void Host::run() {
    FrameClock clock(std::chrono::steady_clock::now());
    while (step(clock.takeDue(std::chrono::steady_clock::now()))) std::this_thread::sleep_until(clock.nextDue());
}

}  // namespace fern::platform::sdl
