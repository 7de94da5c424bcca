/*
 * Checks that the second of stillness which counts as a fault is measured from a tap, not from the
 * rest before it.
 */
#include "onlooker.h"
#include "small_stage.h"

namespace fern {
namespace {

using Watching = timeline::SmallStage;

TEST_F(Watching, AStillnessIsCountedFromTheTapThatStartsASegment) {
    define("root", 300, {nested("guy", define("guy", 200, {square("body", 1, 200)}), 1, 300)});
    construct("guy", [](timeline::Clip& guy) { guy.setScript(1, [&guy] { guy.stop(); }); });
    open();
    timeline::Clip& guy = clip("guy");
    std::set<std::string> faults;
    Onlooker onlooker(guy, faults);
    const auto watch = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            tick();
            onlooker.look();
        }
    };

    watch(20);
    guy.playFrom(2);
    ASSERT_TRUE(onlooker.noticeTap());
    watch(25);
    // The figure never changes, so 20 + 25 = 45 still frames would be told if the tap had not
    // restarted the count.
    EXPECT_TRUE(faults.empty()) << "25 frames of a segment, after 20 at its rest, are less than a second: "
                                << *faults.begin();
    watch(10);
    EXPECT_EQ(faults, std::set<std::string>{"guy on frame 33: has held still for a second"});
}

}  // namespace
}  // namespace fern
