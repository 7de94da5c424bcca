/*
 * Checks how a rig's rest positions, the clip's pose curves and its loops add up to what is drawn
 * and hit. The fixture puts one rig in the library and prepares a figure layer at x 1000. Each
 * test adds curves or loop weights to that layer, defines the root around it and only then opens
 * the stage.
 */
#include "small_stage.h"

namespace fern::timeline {
namespace {

constexpr int kBody = 0;
constexpr int kHead = 1;

/// A body, a head with two looks, and a neck that stretches from the one to the other. Its loop lifts the head.
class FigureTest : public SmallStage {
protected:
    FigureTest() {
        library.pictures.push_back({"small square", {}, {0, 0, 10, 10}});
        // Vertices lie in the figure's rest space, and one on two bones moves by the weighted mean
        // of their movements. With the head moved by (20, -30), the third goes from (20, -50) to
        // (30, -65).
        const Skin neck{{{0, 0, {kBody}, {1}}, {10, -100, {kHead}, {1}}, {20, -50, {kBody, kHead}, {0.5F, 0.5F}}},
                        {0, 1, 2}};
        library.rigs.push_back({.name = "mother",
                                .bones = {{"body", -1, {0, 0}}, {"head", kBody, {0, -100}}, {"neck", kBody, {0, -5}}},
                                .pieces = {{kBody, {{0, {}}}}, {kHead, {{0, {}}, {1, {}}}}, {2, {{0, neck}}}},
                                .legs = {},
                                .loops = {{10, {{channelOf(kHead, BoneChannel::Y), {{{0, 0}, {10, -100}}}}}}}});
    }

    void pose(int bone, BoneChannel channel, std::vector<Curve::Key> keys) {
        mother.pose.push_back({channelOf(bone, channel), {std::move(keys)}});
    }
    const DisplayObject& piece(std::string_view name) const { return *root->child<Container>("mother")->child(name); }

    Layer mother = with(layer("mother", Layer::Kind::Figure, 0), Place::X, {{1, 1000}});
};

TEST_F(FigureTest, LoopsRunOnTheFiguresOwnClockOnTopOfItsClipsPose) {
    pose(kHead, BoneChannel::X, {{1, 0}, {5, 40}});
    mother.loops = {{0, {{{1, 0.5F}}}}};
    mother.headStart = 2;
    define("root", 9, {mother});
    tick(7);
    open();
    // Ticks before the opening don't count. From a head start of 2, the loop gives 2/10 of -100,
    // halved by its weight, so -10 on top of -100.
    EXPECT_EQ(piece("head").position(), (Point{0, -110}));
    root->stopAt(3);
    EXPECT_EQ(piece("head").position(), (Point{20, -110}));
    tick(4);
    // The stopped root holds the pose at x 20, but the loop has gone on to 6: half of -60 is -30.
    EXPECT_EQ(piece("head").position(), (Point{20, -130}));
    EXPECT_EQ(piece("neck").stageBounds(), (Rect{1000, -130, 30, 130}));
}

TEST_F(FigureTest, DrawsLooksOpacitiesAndSkins) {
    pose(kHead, BoneChannel::Look, {{1, 0.6F}, {2, 2}});
    pose(kBody, BoneChannel::Alpha, {{1, -0.5F}});
    pose(kHead, BoneChannel::Alpha, {{1, -0.5F}});
    pose(kBody, BoneChannel::X, {{1, 30}});
    define("root", 9, {mother});
    open();
    DrawList list;
    stage.draw(list);
    ASSERT_EQ(list.size(), 3U);
    const auto& head = std::get<PictureDraw>(list[1]);
    EXPECT_EQ(head.picture->name, "small square");
    // Opacity passes from the body to the head: (1 - 0.5) * (1 - 0.5).
    EXPECT_EQ(head.tint.alpha, 0.25F);
    EXPECT_EQ(head.matrix.tx, 1030);
    const auto& neck = std::get<PictureDraw>(list[2]);
    EXPECT_EQ(neck.matrix.apply(neck.skin->vertices[1].bentBy(neck.bones)), (Point{1040, -100}));

    tick();
    stage.draw(list);
    EXPECT_EQ(list.size(), 2U) << "a look beyond the last shows nothing";
}

TEST_F(FigureTest, ACarriedLayerGoesWithItsBoneAlsoAtRest) {
    mother.loops = {{0, {{{1, 1}}}}};
    Layer leaf = with(square("leaf"), Place::X, {{1, 50}});
    leaf.carrier = 1;
    leaf.carrierBone = kHead;
    leaf.hit = {{HitShape::Kind::Box, {0, 0, 100, 100}}};
    define("root", 9, {leaf, with(with(mother, Place::ScaleX, {{1, -1}}), Place::Alpha, {{1, 0.5F}})});
    root->stop();
    open();
    tick(3);
    // Only the bone's movement off its rest counts: at 3 the loop has lifted the head by 30, so
    // the leaf's top is at -30, not -130. Mirrored about x 1000, its 50 to 150 becomes 950 down to
    // 850.
    EXPECT_EQ(root->child("leaf")->stageBounds(), (Rect{850, -30, 100, 100}));
    EXPECT_EQ(root->child("leaf")->tint().alpha, 0.5F);
    EXPECT_EQ(stage.hitTest({900, 60}), root->child("leaf"));
    EXPECT_EQ(stage.hitTest({900, 80}), nullptr);
}

}  // namespace
}  // namespace fern::timeline
