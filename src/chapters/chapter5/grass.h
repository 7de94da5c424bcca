/*
 * Gives two swaying clips a button that works while they move. On frame 1 the clip starts to
 * listen to its button child and, as nothing stops it there, plays on. A tap then moves that child
 * alone, and the sway is left as it was.
 */
#pragma once

#include <array>
#include <string_view>

#include "chapters/role.h"
#include "timeline/clip.h"

namespace fern::chapters::chapter5 {

/// The two tufts that sway without a rest, and so keep their buttons throughout.
class grassbt1_640 final : public timeline::Clip {
public:
    /// Their child is set, not a character: from frame 2 on, it shows its surprise.
    static constexpr int kSurprise = 2;

    struct Row {
        Role role;
        std::string_view button;
    };

    explicit grassbt1_640(const Row& tuft) : tuft_(tuft) {
        setScript(1, [this] { listen(tuft_.button, timeline::Event::Tap, {this, &grassbt1_640::grass1btnhandler}); });
    }

private:
    void grass1btnhandler() {
        // Looks the child up afresh on each tap, and does nothing if it is not found.
        if (Clip* button = expectChild(tuft_.button)) button->playFrom(kSurprise);
    }

    const Row& tuft_;
};

// With no rest to hold it, this clip would play on while the page turns, so leaving rewinds it.
inline constexpr grassbt1_640::Row kFirstTuft{.role = {.instance = "grassbt1",
                                                       .symbol = "grassbt1_640",
                                                       .leaving = Role::Rewind,
                                                       .kind = Role::Scenery,
                                                       .make = madeFrom<grassbt1_640, kFirstTuft>},
                                              .button = "grass1btn"};
// Has a symbol of its own but shares the class, which tells the two apart only by the button's
// name.
inline constexpr grassbt1_640::Row kSecondTuft{.role = {.instance = "grassbt2",
                                                        .symbol = "grassbt2_644",
                                                        .leaving = Role::Rewind,
                                                        .kind = Role::Scenery,
                                                        .make = madeFrom<grassbt1_640, kSecondTuft>},
                                               .button = "grass2btn"};

}  // namespace fern::chapters::chapter5
