#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "driver/recorder.h"
#include "platform/sdl/content_folder.h"
#include "platform/sdl/packaged_images.h"
#include "root/book.h"

namespace fern::driver {

/// What was asked cannot be done, and nothing has changed.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    std::uint32_t seed = 0;
    Ads ads = Ads::Unsupported;
    /// Where the packaged images and the fonts are.
    std::filesystem::path contentFolder = platform::sdl::contentFolder();
};

/// The real book on a virtual clock, in a world that only takes notes. It begins on the root's first frame, with one
/// activation reported. Paths are those of `lookUp` in search.h.
class Playthrough {
public:
    /// The library must outlive it.
    explicit Playthrough(const timeline::Library& library, const Options& options = {});

    void tick(int frames = 1);

    void press(timeline::Point at) { stage().pointer().press(at); }
    void move(timeline::Point to) { stage().pointer().move(to); }
    void release(timeline::Point at) { stage().pointer().release(at); }
    /// Throws if no press reaches the object.
    void tap(std::string_view path);

    void tilt(double x, double y);
    void key(platform::Key key);
    void activate();
    void deactivate();

    /// Null if there is no such object.
    timeline::DisplayObject* lookUp(std::string_view path);
    /// Throws if there is no such object.
    timeline::DisplayObject& object(std::string_view path);
    /// Where a press reaches the object or one inside it; none if nowhere, or if there is no such object.
    std::optional<timeline::Point> find(std::string_view path);
    /// The same, but throws in place of giving none.
    timeline::Point pointOn(std::string_view path);

    /// What the book did to the outside since this was last asked.
    std::vector<Event> takeEvents() { return recorder_.takeEvents(); }
    /// The tunes now looping.
    std::vector<std::string> tunes();

    timeline::Stage& stage() { return book_.stage(); }
    root::Book& book() { return book_; }
    const platform::Services& services() const { return services_; }

private:
    Recorder recorder_;
    RecordedAdvertising advertising_;
    platform::Sensor sensor_;
    platform::sdl::PackagedImages images_;
    platform::Services services_;
    root::Book book_;
};

}  // namespace fern::driver
