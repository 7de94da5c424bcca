#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "driver/playthrough.h"

namespace fern::tests {

/// The baked book, read once.
const timeline::Library& realLibrary();

enum class Page {
    Menu,
    MoreApps,
    Chapter1,
    Chapter2,
    Chapter3,
    Chapter4,
    Chapter5,
    Copy1,
    Copy2,
    Gallery,
    Bubbles,
    Worms,
    Film1,
    Film2,
    Film3,
    Film4,
    Film5
};

using Events = std::vector<driver::Event>;

/// Plays the real book as a child does, by taps alone. It fails the test whenever the code reaches for something that
/// the content lacks, and whenever two tunes play at once.
class Reader : public driver::Playthrough {
public:
    /// At launch, behind the splash.
    explicit Reader(const driver::Options& options = {}) : Playthrough(realLibrary(), options) {}
    /// Just arrived on the page's first frame by way of the menu, with the events on the way forgotten.
    explicit Reader(Page page, const driver::Options& options = {});
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader();

    void wait(int frames);
    /// From the menu to the first frame of a page.
    void goTo(Page page);
    /// Taps a control and waits until the root has left the page. Returns how many frames that took.
    int leaveBy(std::string_view control);

    /// Throws if there is no such clip.
    timeline::Clip& clip(std::string_view path) { return dynamic_cast<timeline::Clip&>(object(path)); }
    /// A clip's playhead, or the root's global frame.
    int frame(std::string_view path = ".") { return clip(path).currentFrame(); }

    /// What happened since this was last asked: everything, or only the events of one kind, such as "ads".
    Events events(std::string_view kind = {});
};

}  // namespace fern::tests
