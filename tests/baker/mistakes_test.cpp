#include <gmock/gmock.h>

#include "small_book.h"

namespace fern::baker {
namespace {

using Mistakes = SmallBook;

TEST_F(Mistakes, StopTheBakeWithFileLineAndCause) {
    const std::string clip = "clips:\n  a:\n    frames: 30\n    layers: [{name: s, figure: stork}]\n    script: |\n";
    const std::string character =
        "clips:\n  a:\n    frames: 30\n    character: stork\n    layers:\n"
        "      - {name: s, figure: stork}\n      - {name: b, hit: box 0 0 200 200, rest: ";
    struct Case {
        std::string file;
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases{
        {"x.yaml", "clips:\n  a: {frames: 2\n  b: 3", "x.yaml:3: malformed YAML"},
        // What the file holds is shown as text, whatever its bytes.
        {"x.yaml", "clips: \"\\\x01\"", "x.yaml:1: malformed YAML: unknown escape character: \\x01"},
        {"x.yaml", "clips:\n  a:\n    fr\xff\xc3\x61mes: 3", "x.yaml:3: unknown key 'fr\\xff\\xc3ames'"},
        {"x.yaml", "clips:\n  a:\n    fráme: 3", "x.yaml:3: unknown key 'fráme'"},
        // An emptied file is told of itself, not where another uses what it held.
        {"x.yaml", "", "x.yaml:1: this file holds nothing"},
        {"x.yaml", "# to come", "x.yaml:1: this file holds nothing"},
        {"x.yaml", "clips:\nrigs:", "x.yaml:1: this file holds nothing"},
        {"x.svg", "<svg>\n<g>\n</svg>", "x.svg:3: malformed SVG"},
        {"x.yaml", "clips:\n  a:\n    layers: [{clip: b}]", "x.yaml:3: unknown clip 'b'"},
        {"x.yaml", "clips:\n  a:\n    layers: [{picture: stork#wing}]", "x.yaml:3: unknown piece 'stork#wing'"},
        {"x.yaml", "clips:\n  a:\n    frame: 3", "x.yaml:3: unknown key 'frame'"},
        {"x.yaml", "clips:\n  a: {layers: [{text: $title}]}", "x.yaml:2: no `with` gives $title"},
        {"x.yaml", "clips:\n  a: {layers: [{clip: b}]}\n  b: {layers: [{clip: a}]}",
         "x.yaml:3: the clip 'a' contains itself"},
        {"x.yaml", "clips:\n  a: {layers: [{include: a}]}", "x.yaml:2: the clip 'a' contains itself"},
        {"x.yaml", "clips:\n  a: {like: a}", "x.yaml:2: the clip 'a' is like itself"},
        {"x.yaml", clip + "      1 s x=1\n      2 sound moo", "x.yaml:7: unknown sound 'moo'"},
        {"x.yaml", clip + "      20-31 s x=1", "x.yaml:6: 20-31 lies beyond the last frame, 30"},
        {"x.yaml", clip + "      1 s wing.turn=1", "x.yaml:6: stork has no part 'wing'"},
        {"x.yaml", clip + "      1-9 segment\n      5 s do nod", "x.yaml:7: this runs until frame 14"},
        {"x.yaml", clip + "      1-9 s walk 900 0", "x.yaml:6: too far for stork to walk"},
        {"x.yaml", clip + "      2-30 segment to=1\n      2-9 s x=300", "x.yaml:6: 's' ends 300 units from"},
        {"x.yaml", clip + "      1-9 s move @s.beak", "x.yaml:6: where 's' goes depends on where it goes"},
        {"x.yaml", clip + "      1-9 touch s", "x.yaml:6: whom it touches"},
        {"x.yaml", clip + "      1-9 touch s s", "x.yaml:6: a figure cannot touch itself"},
        {"x.yaml", clip + "      1-9 step-back s t", "x.yaml:6: 't' makes no sense here"},
        // A character's moments go by name, and each is said once.
        {"x.yaml", character + "up}\n    script: 9 rest down", "x.yaml:7: 'a' has no rest called 'up'"},
        {"x.yaml", character + "up}\n    script: 1-9 segment rest=up start=up", "x.yaml:8: 'a' names two moments 'up'"},
        {"x.yaml", character + "up}\n    script: 1-9 segment rest=Up", "x.yaml:8: 'Up' is no name for a moment"},
        {"x.yaml", character + "up}\n    script: |\n      1-9 segment\n      9 rest up",
         "x.yaml:10: say it on the line of the segment, as rest=NAME"},
        {"x.yaml", character + "up, frames: 9}\n    script: 9 rest up", "x.yaml:7: a button at a rest has no frames"},
        {"x.yaml",
         "clips:\n  a:\n    frames: 30\n    character: stork\n"
         "    layers: [{name: s, figure: stork}, {hit: box 0 0 200 200, rest: up}]\n    script: 9 rest up",
         "x.yaml:5: a button at a rest needs a name, for the code to find it"},
        {"x.yaml", clip + "      9 rest up", "x.yaml:6: a has no layer 'rest'"},
        {"x.yaml", "clips:\n  a: {layers: [{name: b, hit: box 0 0 200 200, rest: up}]}",
         "x.yaml:2: only a character's button stands at a rest"},
    };
    for (const auto& [file, text, message] : cases) {
        write(file, text);
        EXPECT_THAT([&] { bake(); }, testing::ThrowsMessage<Mistake>(testing::HasSubstr(message))) << text;
        std::filesystem::remove(folders.assets / file);
    }
}

TEST_F(Mistakes, AStagingMarkNamesWhoIsOnItsPageAndWhereTheyMeet) {
    // On the page, `t` walks over to `s` in the clip `a`, and `u` stands far off in `b`, as `post` stands by `s`.
    // Another page shows a stranger.
    const auto book = [&](const std::string& markInA, const std::string& markOnThePage) {
        write("x.yaml",
              "scenes: [{name: only, pages: [other, page]}]\n"
              "clips:\n"
              "  other: {frames: 5, layers: [{name: stranger, figure: stork}]}\n"
              "  page:\n"
              "    frames: 10\n"
              "    layers: [{name: near, clip: a}, {name: far, clip: b}, {name: post, figure: stork}]\n"
              "    script: |\n"
              "      " +
                  markOnThePage +
                  "\n"
                  "  a:\n"
                  "    frames: 30\n"
                  "    layers: [{name: s, figure: stork}, {name: t, figure: stork, at: [600, 0]}]\n"
                  "    script: |\n"
                  "      1-30 t x=0\n"
                  "      " +
                  markInA +
                  "\n"
                  "  b: {frames: 30, layers: [{name: u, figure: stork, at: [2000, 0]}]}\n");
    };
    struct Case {
        std::string inA;
        std::string onThePage;
        std::string message;
    };
    for (const auto& [inA, onThePage, message] : {
             Case{"1-9 touch s pipp", "", "x.yaml:14: nothing is named 'pipp' on a page that shows 'a'"},
             Case{"1-9 step-back pipx", "", "x.yaml:14: nothing is named 'pipx' on a page that shows 'a'"},
             Case{"1-9 touch s [s", "", "x.yaml:14: nothing is named '[s' on a page that shows 'a'"},
             Case{"1-9 touch s stranger", "", "x.yaml:14: nothing is named 'stranger' on a page that shows 'a'"},
             Case{"", "1-10 step-back nobody", "x.yaml:8: nothing is named 'nobody' on a page that shows 'page'"},
             Case{"1-40 touch s t", "", "x.yaml:14: 1-40 lies beyond the last frame, 30"},
             Case{"1-10 touch s t", "", "x.yaml:14: 's' and 't' never meet on frames 1-10 of 'a'"},
             Case{"1-30 touch s u", "", "x.yaml:14: 's' and 'u' never meet on frames 1-30 of 'a'"},
             Case{"", "1-10 touch post u", "x.yaml:8: 'post' and 'u' never meet on frames 1-10 of 'page'"},
         }) {
        book(inA, onThePage);
        EXPECT_THAT([&] { bake(); }, testing::ThrowsMessage<Mistake>(testing::HasSubstr(message))) << message;
    }

    // Where they do meet, and a mark of the page's own is carried on to the book with its layers, after the other page.
    // The page's own sounds go with it too, a repeat still a little softer.
    book("20-30 touch s t", "1-10 touch post s\n      2 sound peep\n      4 sound peep");
    const timeline::Library library = bake();
    EXPECT_THAT(library.symbols.back().cues,
                testing::ElementsAre(testing::FieldsAre(7, "peep", 0), testing::FieldsAre(9, "peep", 3)));
    ASSERT_EQ(library.symbols.back().staging.size(), 1U);
    EXPECT_EQ(library.symbols.back().staging[0].first, 6);
    EXPECT_EQ(library.symbols.back().staging[0].last, 15);
    EXPECT_EQ(library.symbols.back().staging[0].where, "x.yaml:8");
}

TEST_F(Mistakes, AMarkInAFilmIsJudgedOnTheFramesThatTheFilmShows) {
    // The film shows `walker`, in which `s` walks over from 600 to 0, and `stander`, where `u` waits at 0, each frame
    // as its script says; the page `ward` lets `walker` play on its own, as a character does between taps. In
    // `pair`, `v` goes from 0 to 1000 as `w` goes on from there to 2000: `w` sets off where `v` comes to, so that
    // they never meet.
    const auto book = [&](const std::string& inStander, const std::string& played, const std::string& inWard) {
        write("x.yaml",
              "scenes: [{name: only, pages: [film, ward]}]\n"
              "clips:\n"
              "  film:\n"
              "    frames: 30\n"
              "    layers: [{name: one, clip: walker}, {name: two, clip: stander}]\n"
              "    script: |\n"
              "      1-30 two play 1-30\n"
              "      " +
                  played +
                  "\n"
                  "  ward:\n"
                  "    frames: 30\n"
                  "    layers: [{name: one, clip: walker}, {name: three, clip: pair}]\n"
                  "    script: |\n"
                  "      " +
                  inWard +
                  "\n"
                  "  walker: {frames: 30, layers: [{name: s, figure: stork, at: [600, 0]}], script: 1-30 s x=0}\n"
                  "  stander:\n"
                  "    frames: 30\n"
                  "    layers: [{name: u, figure: stork}]\n"
                  "    script: |\n"
                  "      " +
                  inStander +
                  "\n"
                  "  pair:\n"
                  "    frames: 30\n"
                  "    layers: [{name: v, figure: stork}, {name: w, figure: stork, at: [1000, 0]}]\n"
                  "    script: [1-30 v x=1000, 1-30 w x=2000]\n");
    };
    struct Case {
        std::string inStander;
        std::string played;
        std::string inWard;
        /// Empty where the bake goes through.
        std::string message;
    };
    for (const auto& [inStander, played, inWard, message] : {
             // `s` gets to `u` only by frame 20 of the film, whatever it does elsewhere.
             Case{"1-10 touch u s", "1-30 one play 1-30", "", "x.yaml:19: 'u' and 's' never meet on frames 1-10"},
             Case{"20-30 touch u s", "1-30 one play 1-30", "", ""},
             Case{"1-10 touch u s", "1-30 one play 21-30", "", ""},
             Case{"1-10 touch u s", "1-30 one play 1", "", "x.yaml:19: 'u' and 's' never meet on frames 1-10"},
             // Two in one clip that plays on its own meet on a frame of that clip, or not at all.
             Case{"", "1-30 one play 1-30", "1-30 touch v w", "x.yaml:13: 'v' and 'w' never meet on frames 1-30"},
             // And one that plays on its own may be anywhere that it goes, as `s` does in `ward`.
             Case{"", "1-30 one play 1-30", "1-5 touch v s", ""},
         }) {
        book(inStander, played, inWard);
        if (message.empty()) {
            EXPECT_NO_THROW(bake()) << inStander << inWard << " with " << played;
        } else {
            EXPECT_THAT([&] { bake(); }, testing::ThrowsMessage<Mistake>(testing::HasSubstr(message)))
                << inStander << inWard << " with " << played;
        }
    }
}

TEST_F(Mistakes, AMarkMeansTheFiguresOfItsOwnClipByANameThatOthersShare) {
    // Each egg has a baby; the second egg stands where the first one's shell lies, and its baby with it.
    const auto book = [&](const std::string& inTheEgg, const std::string& onThePage) {
        write("x.yaml",
              "scenes: [{name: only, pages: [nest]}]\n"
              "clips:\n"
              "  nest: {frames: 10, layers: [{clip: egg1}, {clip: egg2, at: [600, 0]}], script: [" +
                  onThePage +
                  "]}\n"
                  "  egg1:\n"
                  "    frames: 10\n"
                  "    layers: [{name: baby, figure: stork}, {name: shell, figure: stork, at: [600, 0]}]\n"
                  "    script: [" +
                  inTheEgg +
                  "]\n"
                  "  egg2: {frames: 10, layers: [{name: baby, figure: stork}]}\n");
    };
    book("1-10 touch baby shell", "");
    EXPECT_THAT([&] { bake(); }, testing::ThrowsMessage<Mistake>(testing::HasSubstr(
                                     "x.yaml:7: 'baby' and 'shell' never meet on frames 1-10 of 'egg1'")));
    // The page holds both babies.
    book("", "1-10 touch baby shell");
    EXPECT_NO_THROW(bake());
}

}  // namespace
}  // namespace fern::baker
