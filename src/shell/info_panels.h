#pragma once

#include <array>
#include <string_view>

#include "timeline/clip.h"

namespace fern::shell {

/// The gallery's three panels. They share one playhead, so opening one takes away any other.
class mc_피아노_819 final : public timeline::Clip {
public:
    static constexpr std::string_view kSymbol = "mc_피아노_819";

    struct Panel {
        /// The one stands on the gallery page, the other on the open panel.
        const char* openButton;
        const char* closeButton;
        int opening, open, closing, closed;
    };

    static constexpr std::array kPanels{
        Panel{"btn0", "closebt1", 2, 32, 33, 62},
        Panel{"btn1", "closebt2", 63, 92, 93, 121},
        Panel{"btn2", "closebt3", 122, 149, 150, 179},
    };

    mc_피아노_819() {
        setScript(kAllClosed, [this] { stop(); });
        for (const Panel& panel : kPanels) {
            setScript(panel.open, [this, &panel] { awaitClosing(panel); });
            setScript(panel.closed, [this] { stop(); });
        }
    }

private:
    static constexpr int kAllClosed = 1;

    void awaitClosing(const Panel& panel) {
        stop();
        listen(panel.closeButton, timeline::Event::Tap,
               {this, panel.closeButton, [this, &panel] { homebtn1handler(panel); }});
    }

    void homebtn1handler(const Panel& panel) { playFrom(panel.closing); }
};

}  // namespace fern::shell
