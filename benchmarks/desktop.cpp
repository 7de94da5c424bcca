/*
 * Judges what is on the screen by reading pixels back from the X root window, and hides windows by
 * unmapping the root's children, all over one connection that lasts as long as the object.
 */
#include "benchmarks/desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <set>
#include <stdexcept>

namespace fern::benchmarks {

struct Desktop::Connection {
    std::unique_ptr<Display, decltype(&XCloseDisplay)> display{XOpenDisplay(nullptr), XCloseDisplay};
};

Desktop::Desktop() : connection_(std::make_unique<Connection>()) {
    if (!connection_->display) throw std::runtime_error("there is no X display");
}

// Defined here, where Connection is complete, as its unique_ptr needs that to delete it.
Desktop::~Desktop() = default;

bool Desktop::showsPicture() const {
    constexpr std::size_t kFewColours = 8;
    Display* display = connection_->display.get();
    const int width = XDisplayWidth(display, 0);
    const int middle = XDisplayHeight(display, 0) / 2;
    XImage* row = XGetImage(display, XDefaultRootWindow(display), 0, middle, width, 1, AllPlanes, ZPixmap);
    std::set<unsigned long> colours;
    for (int x = 0; x < width; ++x) colours.insert(XGetPixel(row, x, 0));
    XDestroyImage(row);
    return colours.size() > kFewColours;
}

void Desktop::minimise() {
    Display* display = connection_->display.get();
    XUnmapSubwindows(display, XDefaultRootWindow(display));
    // Waits until the server has handled the unmapping, which might otherwise still be queued on
    // return.
    XSync(display, False);
}

}  // namespace fern::benchmarks
