// What the code takes for granted about the content. Besides these, every test that plays the book fails when the code
// reaches for a name or a frame that is not there.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "chapters/cast.h"
#include "games/game.h"
#include "shell/clips.h"
#include "shell/places.h"
#include "support/reader.h"

namespace fern::tests {
namespace {

using timeline::Rect;

/// What a class asks of the art of its symbol.
struct Demands {
    /// The last frame that the code names.
    int frames;
    /// Each with its rest frame.
    std::map<std::string, int> buttons = {};
    /// The frames that end a segment by leading straight back to a rest, and that rest.
    std::vector<int> segmentEnds = {};
    int backTo = 0;
};

// clang-format off
const std::map<std::string, Demands, std::less<>> kDemands{
    {"tvmombbt1_170", {365, {{"tvmom1btn", 2}, {"tvmom2btn", 38}, {"tvmom3btn", 193}}, {365}, 2}},
    {"oviabt1_134", {196, {{"ovi1btn", 11}, {"ovi2btn", 41}}}},
    {"rhamabt1_81", {520, {{"rham1btn", 86}, {"rham2btn", 190}, {"rham3btn", 488}, {"rham4btn", 519}}}},
    {"dragonfbt3_211", {127, {{"dragonf1btn", 41}, {"skink1btn", 126}}}},
    {"eggbt1_72", {271, {{"egg2btn", 1}, {"egg2_1btn", 34}, {"egg2_2btn", 271}}}},
    {"eggbt2_74", {269, {{"egg3btn", 1}, {"egg3_1btn", 33}, {"egg3_2btn", 269}}}},
    {"eggbt3_77", {2, {{"egg4btn", 1}}}},
    {"eggbt4_79", {2, {{"egg5btn", 1}}}},
    {"treebracbt1_66", {2, {{"treebrac1btn", 1}}}},
    {"treebracbt3_69", {2, {{"treebrac3btn", 1}}}},
    {"tvmom1bt1_392", {213, {{"tvmom1mv1btn", 44}, {"meet1btn", 44}}, {110, 173, 212}, 44}},
    {"egg1bt1_346", {302, {{"egg1mv1btn", 1}, {"egg1mv2btn", 15}, {"egg1mv3btn", 26}, {"egg1mv4btn", 38}},
     {80, 302}, 38}},
    {"egg2bt1_255", {265, {{"egg2mv1btn", 1}, {"egg2mv2btn", 14}, {"egg2mv3btn", 25}, {"egg2mv4btn", 36}},
     {70, 265}, 36}},
    {"egg3bt1_300", {282, {{"egg3mv1btn", 1}, {"egg3mv2btn", 15}, {"egg3mv3btn", 25}, {"egg3mv4btn", 46}},
     {89, 282}, 46}},
    {"tree1bt_243", {2, {{"tree1btn", 1}}}},
    {"tree2bt_246", {2, {{"tree2btn", 1}}}},
    {"tree4bt_249", {2, {{"tree3btn", 1}}}},
    {"tree5bt_252", {2, {{"tree4btn", 1}}}},
    {"tvcap1bt_473", {513, {{"tvcap1btn", 2}}, {108, 245, 513}, 2}},
    {"vupi1bt_511", {319, {{"vupi1btn", 1}}, {318}, 1}},
    {"tvmoma2bt_504", {488, {{"tvmoma1btn", 2}}, {99, 369, 488}, 2}},
    {"tvbaby1bt_470", {2, {{"tvbaby1btn", 1}}}},
    {"tvbaby3bt_456", {2, {{"tvbaby3btn", 1}}}},
    {"tvneigh1bt_517", {58, {{"tvneigh1btn", 1}}, {57}, 1}},
    {"tvneigh2bt_498", {61, {{"tvneigh2btn", 1}}, {60}, 1}},
    {"tvneigh3bt_445", {60, {{"tvneigh3btn", 1}}, {59}, 1}},
    {"vupi2bt_580", {228, {{"vupi2btn", 138}}, {227}, 138}},
    {"rap1bt_529", {343, {{"rap1btn", 91}}, {218}, 91}},
    {"rap2bt_587", {270, {{"rap2btn", 91}}, {203}, 91}},
    {"tri1bt_611", {233, {{"tri1btn", 14}}}},
    {"ankyl1bt_557", {224, {{"ankyl1btn", 14}}}},
    {"tvcap3bt_733", {918, {{"tvcap2btn", 271}}, {459, 654, 833, 917}, 271}},
    {"vupi3bt_743", {254, {{"vupi3btn", 253}}}},
    {"tri2bt_721", {359, {{"tri2btn", 166}, {"tri3btn", 358}}}},
    {"ankyl2bt_685", {328, {{"ankyl2btn", 139}, {"ankyl3btn", 327}}}},
    {"bron1bt_651", {266, {{"bron1btn", 113}, {"bron2btn", 265}}}},
    {"bigterri2bt_694", {72, {{"bigterri1btn", 71}}}},
    {"grassbt1_640", {1}},
    {"grassbt2_644", {1}},
    {"grassmv33_1_648", {2, {{"grass3btn", 1}}}},
};
// clang-format on

/// Each chapter's pages: its own, and its copy if it has one.
const std::vector<std::vector<Page>> kPagesOfChapters{
    {Page::Chapter1, Page::Copy1}, {Page::Chapter2, Page::Copy2}, {Page::Chapter3}, {Page::Chapter4}, {Page::Chapter5}};

std::set<int> framesOf(const std::string& child, const timeline::Symbol& symbol) {
    std::set<int> frames;
    for (const timeline::Layer& layer : symbol.layers) {
        for (int frame = layer.first; layer.name == child && frame <= layer.last; ++frame) frames.insert(frame);
    }
    return frames;
}

void expectFitForAFinger(const timeline::DisplayObject& button) {
    constexpr Rect kBannerStrip{544, 1386, 960, 150};
    constexpr double kRounding = .01;
    const Rect hit = button.hitBounds().value_or(Rect{});
    EXPECT_GE(std::min(hit.width, hit.height), 150 - kRounding);
    EXPECT_GE(std::min({hit.left, hit.top, timeline::kStageWidth - hit.right(), timeline::kStageHeight - hit.bottom()}),
              -kRounding);
    EXPECT_FALSE(hit.overlaps(kBannerStrip) && hit.bottom() > kBannerStrip.top + kRounding);
}

void expectRole(Reader& reader, const chapters::Role& role) {
    timeline::Clip& clip = reader.clip(role.instance);
    if (role.symbol.empty()) {
        EXPECT_FALSE(chapters::cast().contains(clip.symbolName()));
        return;
    }
    ASSERT_EQ(clip.symbolName(), role.symbol);
    EXPECT_TRUE(chapters::cast().contains(role.symbol)) << "its class is missing from the cast";
    const auto demands = kDemands.find(role.symbol);
    ASSERT_NE(demands, kDemands.end()) << "what does " << role.symbol << " ask of its art?";
    ASSERT_GE(clip.frameCount(), demands->second.frames);
    for (const auto& [button, rest] : demands->second.buttons) {
        SCOPED_TRACE(button);
        // Shown for longer, a stray tap would strand a character for good.
        ASSERT_EQ(framesOf(button, *realLibrary().symbol(role.symbol)), std::set{rest});
        clip.stopAt(rest);
        expectFitForAFinger(*clip.child(button));
    }
    for (const int end : demands->second.segmentEnds) {
        clip.playFrom(end);
        EXPECT_TRUE(clip.currentFrame() == demands->second.backTo && !clip.playing()) << "from " << end;
    }
}

TEST(Content, EveryPageHasItsCastWithItsRestsButtonsAndSegmentEnds) {
    for (std::size_t chapter = 1; chapter <= kPagesOfChapters.size(); ++chapter) {
        const std::span<const chapters::Role> cast = chapters::rolesOf(static_cast<int>(chapter));
        for (const Page page : kPagesOfChapters[chapter - 1]) {
            Reader reader(page);
            std::vector<timeline::Ref<timeline::DisplayObject>> onFirstFrame;
            for (const chapters::Role& role : cast) onFirstFrame.emplace_back(&reader.object(role.instance));
            reader.wait(39);
            for (std::size_t i = 0; i < cast.size(); ++i) {
                SCOPED_TRACE(cast[i].instance);
                EXPECT_TRUE(onFirstFrame[i]);
                expectRole(reader, cast[i]);
            }
            EXPECT_TRUE(reader.find("soundbt1/soundstopbtn"));
        }
    }
}

TEST(Content, EveryClassHasItsSymbolAndTheThirdEggItsLid) {
    for (const timeline::ClipClasses& classes : {chapters::cast(), shell::clips(games::Game::kSymbol, {})}) {
        for (const auto& [symbol, make] : classes) EXPECT_NE(realLibrary().symbol(symbol), nullptr) << symbol;
    }
    Reader reader(Page::Chapter2);
    reader.clip("egg3bt1").stopAt(40);
    EXPECT_NE(reader.lookUp("egg3bt1/egg3mv1_6_325/__id1_"), nullptr);
}

TEST(Content, TheScenesLieWhereTheCodeCountsThem) {
    using namespace shell;
    const std::vector expected{kOpening, kChapter1,  kChapter2, kChapter3, kChapter4, kChapter5,
                               kGallery, kCatchGame, kCopy1,    kCopy2,    kMoleGame, kCinema};
    const std::vector<timeline::Scene>& scenes = realLibrary().symbol("RootTimeline")->scenes;
    ASSERT_EQ(scenes.size(), expected.size());
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        EXPECT_EQ(scenes[i].name, expected[i].name);
        EXPECT_EQ(scenes[i].first, expected[i].first().globalFrame) << scenes[i].name;
        EXPECT_EQ(scenes[i].frames, expected[i].length) << scenes[i].name;
    }
}

}  // namespace
}  // namespace fern::tests
