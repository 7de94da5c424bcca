#pragma once

#include <string_view>

#include "timeline/clip.h"

namespace fern::shell {

/// The root's fields and handlers for one page. It lasts as long as the root, but the page's instances are new at
/// each visit, so the root has it wire them every time.
class Page : public timeline::Tracked {
public:
    explicit Page(timeline::Clip& root) : root_(root) {}

protected:
    timeline::Clip& root() const { return root_; }

    /// Sets the instance of that name playing from where it stands.
    void play(std::string_view instance) const {
        if (timeline::Clip* clip = root_.expectChild(instance)) clip->play();
    }

private:
    timeline::Clip& root_;
};

}  // namespace fern::shell
