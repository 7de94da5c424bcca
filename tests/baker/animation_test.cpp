/*
 * Bakes clips written as YAML text and checks how they move, by sampling the baked curves at
 * chosen frames. Each test hands a definition to `clip`, which keeps the baked library in the
 * fixture, and reads layers, cues or staging marks from the symbol it gets back. `placement` turns
 * a layer's own curves into a matrix, and `seen` adds the solved bones of its rig, so that a test
 * can ask where a point of the drawing stands on a frame. Heights are measured with y growing
 * downwards, so a smaller y is higher up.
 */
#include <gmock/gmock.h>

#include "small_book.h"

namespace fern::baker {
namespace {

using timeline::Layer;
using timeline::Matrix;
using timeline::Place;
using timeline::Point;

class Animation : public SmallBook {
protected:
    // The definition goes beneath the key `it`, so its lines must be indented by four spaces. The
    // result points into `library_`, which the next call replaces: no reference from an earlier
    // clip may be used after that.
    const timeline::Symbol& clip(const std::string& definition) {
        write("clip.yaml", "clips:\n  it:\n" + definition);
        library_ = bake();
        return *library_.symbol("it");
    }

    // Samples the five placement curves on one frame, which leaves out what the rig's pose does
    // inside the figure.
    static Matrix placement(const Layer& layer, int frame) {
        const auto at = [&](Place place) { return layer.place[static_cast<int>(place)].at(frame); };
        return Matrix::placing({at(Place::X), at(Place::Y)}, at(Place::Turn), {at(Place::ScaleX), at(Place::ScaleY)});
    }

    // The name must be one of the rig's: an unknown one gives the number of bones, which is one
    // past the last. The layer must be a figure, as its source is taken as the number of a rig.
    int boneOf(const Layer& layer, const std::string& name) const {
        const auto& bones = library_.rigs[layer.source].bones;
        return static_cast<int>(std::ranges::find(bones, name, &timeline::Rig::Bone::name) - bones.begin());
    }

    /// Where a point of the stork's drawing is seen, if it hangs on that bone.
    Point seen(const Layer& layer, const std::string& bone, Point point, int frame) const {
        const timeline::Rig& rig = library_.rigs[layer.source];
        // Channels without a curve in the layer stay at 0, which leaves that part of the figure at
        // rest.
        std::vector<float> pose(rig.channels());
        for (const auto& [channel, curve] : layer.pose) pose[channel] = curve.at(frame);
        std::vector<Matrix> bones(rig.bones.size());
        rig.solve(pose, bones);
        // The bone comes first, from the drawing to the posed figure, and then the layer's
        // placement, from the figure to the clip.
        return placement(layer, frame).apply(bones[boneOf(layer, bone)].apply(point));
    }

private:
    timeline::Library library_;
};

TEST_F(Animation, AWalkerTurnsToItsWayAndItsFeetDoNotSkate) {
    const Layer& stork = clip(R"(
    frames: 100
    layers: [{figure: stork, name: s, at: [900, 1000], size: .8}]
    script: [1-100 s walk 500 1000, 30-60 s pose low]
)")
                             .layers[0];
    // The way leads from 900 back to 500, so the figure must be mirrored, which shows as a
    // negative `a`.
    EXPECT_LT(placement(stork, 10).a, 0);
    EXPECT_NEAR(placement(stork, 100).tx, 500, 0.1);

    const Point ankle{0, -20};
    for (const std::string leg : {"leg", "far-leg"}) {
        int standing = 0;
        for (int frame = 10; frame < 100; ++frame) {
            const Point now = seen(stork, leg + "-foot", ankle, frame);
            const Point next = seen(stork, leg + "-foot", ankle, frame + 1);
            // The ankle is a point of both shin and foot, so the two bones must carry it to the
            // same place.
            EXPECT_LT(length(seen(stork, leg + "-shin", ankle, frame) - now), 0.01) << "the leg has lost its foot";
            // At size .8 an ankle 20 above the ground at 1000 stands at 1000 - 16 = 984. A foot
            // more than 0.2 higher on either of the two frames is in its swing and may move.
            if (std::min(now.y, next.y) < 983.8) continue;
            ++standing;
            EXPECT_NEAR(now.x, next.x, 0.5) << leg << " on frame " << frame;
        }
        // Without this, a walk whose feet never touched the ground would skip every check above
        // and pass.
        EXPECT_GT(standing, 30);
    }
}

TEST_F(Animation, AHopLandsInAHeldSquashAndATurnIsNeverSeenEdgeOn) {
    const Layer& stork = clip(R"(
    frames: 40
    layers: [{figure: stork, name: s, at: [900, 1000]}]
    script: [1-20 s hop height=60, 24-31 s face left]
)")
                             .layers[0];
    // How far the body is pressed down below where it stands at rest.
    const double resting = seen(stork, "body", {0, -120}, 22).y;
    // Positive while the body is lower than at rest, negative while it is higher. Frame 22 serves
    // as rest because it lies between the hop and the turn.
    const auto pressed = [&](int frame) { return seen(stork, "body", {0, -120}, frame).y - resting; };
    int deepest = 1;
    for (int frame = 1; frame <= 20; ++frame) deepest = pressed(frame) > pressed(deepest) ? frame : deepest;
    ASSERT_GT(pressed(deepest), 10);
    // Becomes the last frame in a row that keeps over 85% of the deepest squash.
    int held = deepest;
    while (pressed(held + 1) > 0.85 * pressed(deepest)) ++held;
    // Becomes the first frame after the hold with no more than 5% of the squash left.
    int back = held;
    while (pressed(back) > 0.05 * pressed(deepest)) ++back;
    EXPECT_GE(held - deepest + 1, 2) << "the squash is held";
    EXPECT_GE(back - held, 3) << "and eased back";
    // Starts at 0, so it ends up negative only if the body rises above its rest on the way back.
    double beyond = 0;
    for (int frame = held; frame <= 20; ++frame) beyond = std::min(beyond, pressed(frame));
    EXPECT_LT(beyond, 0) << "a little too far";
    // The overshoot may be at most a fifth of the squash: after one of 20 units, less than 4.
    EXPECT_GT(beyond, -0.2 * pressed(deepest));
    EXPECT_NEAR(pressed(20), 0, 0.1);

    int flips = 0;
    for (int frame = 23; frame <= 31; ++frame) {
        // A figure turned edge-on would have an `a` near 0, so the mirroring has to jump from one
        // side to the other.
        EXPECT_GE(std::abs(placement(stork, frame).a), 0.5) << frame;
        // Compares each frame with the one after it, so a flip between 31 and 32 counts as well.
        flips += (placement(stork, frame).a < 0) != (placement(stork, frame + 1).a < 0) ? 1 : 0;
    }
    EXPECT_EQ(flips, 1);
    EXPECT_LT(placement(stork, 32).a, 0);
}

TEST_F(Animation, AShadowFlattensAndPalesWithTheFigureOffTheGroundAndIsWholeAgainOnceItLands) {
    write("wren.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><g id="shadow"><ellipse rx="70" ry="12"/></g>
                         <g id="leg"><path d="M-9-100H9V0H-9Z"/></g><g id="body"><ellipse cy="-120" rx="90" ry="30"/></g></svg>)");
    // The shadow hangs on the ground and the body does not, so a hop parts the two.
    write("wren.yaml", R"(
rigs:
  wren:
    drawing: wren
    height: 200
    parts:
      - {name: shadow, on: ground}
      - {name: body, pivot: [0, -120]}
      - {name: leg, on: body, pivot: [0, -100], knee: [9, -60], ankle: [0, -20]}
)");
    struct Case {
        std::string script;
        /// The shadow's width, height and strength at rest, as its lines leave it.
        double wide = 1;
        double tall = 1;
        double alpha = 1;
    };
    // The height comes from a hop on the spot, a hop to another place, or plain moves of the whole
    // figure, since the shadow must answer to height however it is reached.
    const std::vector<Case> cases{
        {"1-20 s hop height=60"},
        {"1-20 s hop 1300 900 height=60"},
        {"1-10 s whole.y=-60 ease=out, 11-20 s whole.y=0 ease=in"},
        // Set by hand, the shadow keeps what its lines make of it, and the height takes its share of that.
        {"1 s shadow.wide=.8 shadow.alpha=.5, 1-20 s hop height=60", .8, 1, .5},
        {"1-20 s hop height=60, 5-8 s shadow.size=.3", .3, .3},
        {"1-20 s hop height=60, 6 s shadow.alpha=0", 1, 1, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.script);
        const Layer& wren = clip(
                                "    frames: 30\n    layers: [{figure: wren, name: s, at: [900, 1000]}]\n"
                                "    script: [" +
                                each.script + "]\n")
                                .layers[0];
        // A pose channel holds the difference from 1, and one without a curve counts as 0. A width
        // of .8 is thus read from -.2, and an untouched shadow gives 1.
        const auto shadow = [&](timeline::BoneChannel which, int frame) {
            const int number = timeline::channelOf(boneOf(wren, "shadow"), which);
            const auto found = std::ranges::find(wren.pose, number, &timeline::ChannelCurve::channel);
            return 1 + (found == wren.pose.end() ? 0.0 : found->curve.at(frame));
        };
        const auto wide = [&](int frame) { return shadow(timeline::BoneChannel::ScaleX, frame); };
        const auto tall = [&](int frame) { return shadow(timeline::BoneChannel::ScaleY, frame); };
        const auto alpha = [&](int frame) { return shadow(timeline::BoneChannel::Alpha, frame); };
        // The body's pivot stands 120 above the ground at rest, which is taken off: a figure
        // raised by 60 gives 180 - 120 = 60.
        const auto lift = [&](int frame) {
            return seen(wren, "ground", {}, frame).y - seen(wren, "body", {0, -120}, frame).y - 120;
        };
        int top = 1;
        for (int frame = 1; frame <= 20; ++frame) top = lift(frame) > lift(top) ? frame : top;
        // The first frame on the way up with at least half of the greatest height, to show that
        // the shadow changes by degrees.
        int halfway = 1;
        while (lift(halfway) < 0.5 * lift(top)) ++halfway;
        ASSERT_GT(lift(top), 50);

        EXPECT_NEAR(wide(top), each.wide, 0.005) << "as wide as the figure stands";
        EXPECT_LT(tall(top), 0.75 * each.tall);
        EXPECT_LT(tall(top), tall(halfway));
        EXPECT_GT(tall(top), 0.2 * each.tall) << "flattened, but never gone nor turned inside out";
        EXPECT_LE(alpha(top), 0.8 * each.alpha);
        // Equality must be allowed here, as a shadow whose lines set its alpha to 0 stays at 0
        // throughout.
        EXPECT_LE(alpha(top), alpha(halfway));
        EXPECT_GE(alpha(top), 0);
        // Soon after the landing and on the clip's last frame, so that a shadow that recovers and
        // then drifts is caught too.
        for (const int landed : {22, 30}) {
            EXPECT_NEAR(wide(landed), each.wide, 0.005) << landed;
            EXPECT_NEAR(tall(landed), each.tall, 0.005) << landed;
            EXPECT_NEAR(alpha(landed), each.alpha, 0.005) << landed;
        }
    }
}

TEST_F(Animation, SegmentsBeginAndEndAsTheirRestStands) {
    const Layer& stork = clip(R"(
    frames: 90
    layers: [{figure: stork, name: s}]
    script: |
      3-30  segment to=2
      3-28  s pose low hop 40 0
      31-60 segment
      31-60 s x=900 spin.turn=90
      61-90 segment from=2
      70    s do nod
)")
                             .layers[0];
    // The tip of the tail, far out on its chain of bones, shows a small difference in pose
    // clearly.
    const auto tail = [&](int frame) { return seen(stork, "tail2", {-90, -120}, frame); };
    // Proves that the pose moves the tail at all, or the closeness asked for below would mean
    // nothing.
    EXPECT_GT(length(tail(20) - tail(2)), 20);
    EXPECT_LT(length(tail(31) - tail(2)), 5);
    // Frame 2 lies before the first segment and is the rest that `to=2` and `from=2` name. The
    // middle segment moves and spins the figure, and frame 61 must show none of that.
    for (const int frame : {30, 61, 90}) EXPECT_LT(length(tail(frame) - tail(2)), 0.5) << frame;
}

TEST_F(Animation, AThrownThingMeetsItsMarkAndARepeatedActionRepeatsItsSound) {
    const timeline::Symbol& it = clip(R"(
    frames: 40
    layers: [{picture: stork#leg, name: stick}, {figure: stork, name: s, at: [500, 500], face: left}]
    script: [1-25 stick move @s.beak arc=90, 1-30 s x=700, 11-30 s do nod]
)");
    // The figure is itself on its way to 700 until frame 30, so the stick has to meet the beak
    // where it is on frame 25, not where it was when the throw began.
    EXPECT_LT(length(placement(it.layers[0], 25).apply(Point{}) - seen(it.layers[1], "body", {80, -120}, 25)), 0.5);
    // The repeat comes soon after, and is heard a little softer.
    EXPECT_THAT(it.cues, testing::ElementsAre(testing::FieldsAre(14, "peep", 0), testing::FieldsAre(24, "peep", 3)));
}

TEST_F(Animation, FootfallsThatComeTogetherAreHeardAsOneAndRepeatsSoftly) {
    const timeline::Symbol& it = clip(R"(
    frames: 220
    layers: [{picture: stork#leg}]
    script: [10 sound step-light, 13 sound step-light, 13 sound peep, 16 sound step-light, 40 sound step-light,
             70 sound step-light, 200 sound step-light]
)");
    // The step on 13 is dropped, 3 frames after the one on 10, while `peep` on the same frame
    // stays. The step on 16 is heard although 13 is near, so the gap counts from the last one
    // heard. Repeats soften by 3 up to 6, and the long pause before 200 brings back 0.
    EXPECT_THAT(it.cues, testing::ElementsAre(
                             testing::FieldsAre(10, "step-light", 0), testing::FieldsAre(13, "peep", 0),
                             testing::FieldsAre(16, "step-light", 3), testing::FieldsAre(40, "step-light", 6),
                             testing::FieldsAre(70, "step-light", 6), testing::FieldsAre(200, "step-light", 0)));
}

TEST_F(Animation, TheCameraShowsNoEdgeAtAnyDepth) {
    const timeline::Symbol& it = clip(R"(
    frames: 20
    layers: [{picture: stork#leg, depth: 0}, {picture: stork#leg, depth: .3}, {picture: stork#leg}]
    script: 1-20 camera x=0 y=3000 zoom=2
)");
    for (const Layer& layer : it.layers) {
        // The camera is sent far below the stage, yet the stage must still fill the view. At zoom
        // 2 it is 3072 high, so with its bottom at 1536 its top lies at -1536.
        const timeline::Rect stage = placement(layer, 20).apply(timeline::Rect{0, 0, 2048, 1536});
        EXPECT_NEAR(stage.left, 0, 0.1);
        EXPECT_NEAR(stage.bottom(), 1536, 0.1);
    }
    // Depth 0 ignores the camera altogether, and a layer without a depth takes the full zoom.
    EXPECT_EQ(placement(it.layers[0], 20), Matrix{});
    EXPECT_NEAR(placement(it.layers[2], 20).a, 2, 0.001);
}

TEST_F(Animation, StagingMarksCarryTheirFramesAndNames) {
    const auto& staging = clip(R"(
    frames: 40
    layers: [{figure: stork, name: s}, {figure: stork, name: t}]
    script: [10-20 touch s t, 30-34 step-back t]
)")
                              .staging;
    ASSERT_EQ(staging.size(), 2U);
    EXPECT_EQ(staging[0].kind, timeline::StagingMark::Kind::Touch);
    EXPECT_EQ(std::tie(staging[0].first, staging[0].last, staging[0].one, staging[0].other),
              std::tuple(10, 20, "s", "t"));
    EXPECT_EQ(staging[1].kind, timeline::StagingMark::Kind::StepBack);
    // A step back names one figure, so `other` is left out of the comparison.
    EXPECT_EQ(std::tie(staging[1].first, staging[1].last, staging[1].one), std::tuple(30, 34, "t"));
}

}  // namespace
}  // namespace fern::baker
