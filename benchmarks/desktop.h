#pragma once

#include <memory>

namespace fern::benchmarks {

/// The X display, as someone in front of it sees it. It is taken to hold no window but the one being measured.
class Desktop {
public:
    /// Throws if there is no display.
    Desktop();
    ~Desktop();

    /// Whether the middle of the screen has more colours than a blank or cleared window.
    bool showsPicture() const;
    /// Does to every window what a window manager does to minimise it.
    void minimise();

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

}  // namespace fern::benchmarks
