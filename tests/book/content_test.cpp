// What the code takes for granted about the content. Besides these, every test that plays the book fails when the code
// reaches for a name or a frame that is not there.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chapters/cast.h"
#include "chapters/character_clip.h"
#include "games/game.h"
#include "shell/clips.h"
#include "shell/places.h"
#include "support/reader.h"

namespace fern::tests {
namespace {

using timeline::Rect;

/// What a class asks of the art of its symbol, as the class itself says it.
struct Demands {
    /// The last frame that it names.
    int frames = 1;
    /// Each with the frames on which it rests.
    std::map<std::string, std::set<int>> buttons = {};
};

Demands demandsOf(const chapters::Role& role) {
    Demands demands;
    const std::shared_ptr<timeline::Clip> made = role.make();
    const auto* character = dynamic_cast<const chapters::CharacterClip*>(made.get());
    if (character == nullptr) return demands;
    for (const chapters::CharacterClip::Stop& rest : character->rests()) {
        demands.frames = std::max(demands.frames, rest.frame);
        for (const std::string_view button : rest.buttons) demands.buttons[std::string(button)].insert(rest.frame);
    }
    // Whether each of these segments really ends there, the chapters' onlooker sees: a rest after the wrong frame is
    // a jump.
    for (const chapters::CharacterClip::Return& back : character->returns()) {
        demands.frames = std::max(demands.frames, back.segmentEnd);
        // Going back to a frame where it does not rest would leave it standing still with no button to tap.
        EXPECT_TRUE(std::ranges::any_of(character->rests(), [&](const auto& rest) { return rest.frame == back.rest; }))
            << role.symbol << " goes back from frame " << back.segmentEnd << " to " << back.rest
            << ", where it does not rest";
    }
    return demands;
}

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
    const Demands demands = demandsOf(role);
    ASSERT_GE(clip.frameCount(), demands.frames);
    for (const auto& [button, rests] : demands.buttons) {
        SCOPED_TRACE(button);
        // Shown for longer, a stray tap would strand a character for good.
        ASSERT_EQ(framesOf(button, *realLibrary().symbol(role.symbol)), rests);
        clip.stopAt(*rests.begin());
        expectFitForAFinger(*clip.child(button));
    }
}

TEST(Content, EveryPageHasItsCastWithTheRestsAndButtonsThatTheirClassesName) {
    for (std::size_t chapter = 1; chapter <= kPagesOfChapters.size(); ++chapter) {
        const std::span<const chapters::Role> cast = chapters::rolesOf(static_cast<int>(chapter));
        for (const Page page : kPagesOfChapters[chapter - 1]) {
            Reader reader(page);
            std::vector<std::pair<const chapters::Role*, timeline::Ref<timeline::DisplayObject>>> onFirstFrame;
            for (const chapters::Role& role : cast) {
                // A part comes with the one that holds it.
                if (role.kind != chapters::Role::Part) onFirstFrame.emplace_back(&role, &reader.object(role.instance));
            }
            reader.wait(39);
            for (const auto& [role, shown] : onFirstFrame) {
                SCOPED_TRACE(role->instance);
                EXPECT_TRUE(shown);
                expectRole(reader, *role);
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
    const chapters::Role& lid = chapters::chapter2::egg3mv1_6_325::kRole;
    EXPECT_EQ(reader.clip("egg3bt1/" + std::string(lid.instance)).symbolName(), lid.symbol);
    EXPECT_NE(reader.lookUp("egg3bt1/egg3mv1_6_325/__id1_"), nullptr);
}

TEST(Content, TheScenesLieWhereTheCodeCountsThemAndOnlyTheFilmsStandTheirEffectsBack) {
    using namespace shell;
    const std::vector expected{kOpening, kChapter1,  kChapter2, kChapter3, kChapter4, kChapter5,
                               kGallery, kCatchGame, kCopy1,    kCopy2,    kMoleGame, kCinema};
    const std::vector<timeline::Scene>& scenes = realLibrary().symbol("RootTimeline")->scenes;
    ASSERT_EQ(scenes.size(), expected.size());
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        EXPECT_EQ(scenes[i].name, expected[i].name);
        EXPECT_EQ(scenes[i].first, expected[i].first().globalFrame) << scenes[i].name;
        EXPECT_EQ(scenes[i].frames, expected[i].length) << scenes[i].name;
        // The pages are played, and their effects answer a tap at their size; the films are watched.
        if (scenes[i].name == kCinema.name) {
            EXPECT_GT(scenes[i].softer, 0);
        } else {
            EXPECT_EQ(scenes[i].softer, 0) << scenes[i].name;
        }
    }
}

}  // namespace
}  // namespace fern::tests
