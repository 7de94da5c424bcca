/*
 * Runs the bake against real folders and checks what it leaves there: the pictures, the pack and
 * the headers of moments. Several tests bake a good book first, then change a drawing or a sound
 * and bake again, comparing the output folder with what it held before. The rule behind them is
 * that the pack and the files it names must fit together at every point, even when a bake fails or
 * is cut off. The last two tests look at the pack's bytes and at the generated header.
 */
#include <gmock/gmock.h>

#include <map>

#include "baker/book.h"
#include "baker/moments.h"
#include "content/inventory.h"
#include "content/pack.h"
#include "small_book.h"

namespace fern::baker {
namespace {

namespace fs = std::filesystem;

/// The small book with its sound: `peep`, and a second take of it.
class Output : public SmallBook {
protected:
    void writeSounds(const std::string& secondTake = "%%sox tremolo 30 90\nC4|", const std::string& level = "") const {
        write("sounds/peep.abc",
              "%%text head\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 12\n\nT:peep\n"
              "%%size soft\n%%by-code\n" +
                  level + "%%use head\nC4|\n\nT:peep-2\n%%size soft\n%%use head\n" + secondTake + "\n");
    }
};

TEST_F(Output, OnlyAChangedPieceIsBakedAgain) {
    const auto count = [](const fs::path& folder) { return filesBelow(folder, ".webp").size(); };
    writeSounds();
    bakeBook(folders);
    const std::size_t sizes = content::unpack(readFile(folders.output / content::kPackFile)).pictures[0].files.size();
    // The small book has two pictures, each written in the same number of sizes.
    ASSERT_EQ(count(folders.cache), 2 * sizes);

    write("stork.svg", storkDrawing("#00f"));
    bakeBook(folders);
    // One changed picture adds one set of sizes to the cache, which keeps the old set. Three sets
    // would have been added to two if everything were baked again under new names.
    EXPECT_EQ(count(folders.cache), 3 * sizes);
    EXPECT_EQ(count(folders.output), 2 * sizes) << "the old picture must leave the book";
}

TEST_F(Output, ABakeThatStopsLeavesTheLastGoodBookWhole) {
    writeSounds();
    bakeBook(folders);
    // Maps each file to its bytes, so that comparing two maps finds files that were lost, added or
    // altered.
    const auto contents = [&] {
        std::map<fs::path, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folders.output)) {
            if (entry.is_regular_file()) files[entry.path()] = readFile(entry.path());
        }
        return files;
    };
    const std::map<fs::path, std::string> good = contents();

    struct Case {
        std::string drawingColour;
        std::string secondTake;
        std::string level;
        std::string message;
    };
    // Each stops late, after new pictures or sounds have been laid in the content folder.
    for (const auto& [colour, take, level, message] : {
             // A second take without its tremolo is the same as `peep`, which stops the first
             // bake. In the second case the takes differ, and the level stops it.
             Case{"#f00", "C4|", "", "peep.abc:14: peep-2 cannot be told apart from peep"},
             Case{"#0f0", "%%sox tremolo 30 90\nC4|", "%%level 9\n", "peep.abc:11: peep would stand"},
         }) {
        write("stork.svg", storkDrawing(colour));
        writeSounds(take, level);
        EXPECT_THAT([&] { bakeBook(folders); }, testing::ThrowsMessage<Mistake>(testing::HasSubstr(message)));
        const std::map<fs::path, std::string> after = contents();
        // Looks only for the files of the good book. New ones may lie beside them after a failed
        // bake, as the pack does not name them.
        for (const auto& [file, bytes] : good) {
            const auto now = after.find(file);
            EXPECT_TRUE(now != after.end() && now->second == bytes)
                << message << ": " << file << " is gone or has changed";
        }
        EXPECT_NO_THROW(
            content::checkInventory(content::unpack(readFile(folders.output / content::kPackFile)), folders.output));
    }

    write("stork.svg", storkDrawing("#f00"));
    writeSounds();
    bakeBook(folders);
    // Equal maps also mean that no file of the failed bakes is left over.
    EXPECT_EQ(contents(), good) << "what the failed bakes laid beside the book leaves it with the next good one";
}

TEST_F(Output, ABakeKilledAsItSwitchesTheBookLeavesOneWholeBook) {
    writeSounds();
    bakeBook(folders);
    const std::string last = readFile(folders.output / content::kPackFile);
    write("stork.svg", storkDrawing("#00f"));
    writeSounds("%%sox tremolo 60 90\nC4|");
    // Lays the new files beside the last book without switching to them; the steps that do so are
    // run one by one below.
    const timeline::Library library = bakeBeside(folders);
    const std::string next = content::pack(library);
    // If both packs were the same, the check for one or the other would prove nothing.
    ASSERT_NE(next, last);

    // The folder as the bake left it just before the switch, to start each kill from.
    const fs::path before = folders.output.parent_path() / "before";
    fs::copy(folders.output, before, fs::copy_options::recursive);
    const std::size_t count = switchSteps(library, folders.output).size();
    // Runs from 0, a kill before the first step, up to and including `count`, where the switch is
    // complete.
    for (std::size_t taken = 0; taken <= count; ++taken) {
        fs::remove_all(folders.output);
        fs::copy(before, folders.output, fs::copy_options::recursive);
        // The steps are listed afresh for the restored folder, and only the first `taken` of them
        // are run, as if the bake had died there.
        const std::vector<std::function<void()>> steps = switchSteps(library, folders.output);
        for (std::size_t step = 0; step < taken; ++step) steps[step]();

        // As the app opens the book.
        const std::string pack = readFile(folders.output / content::kPackFile);
        EXPECT_TRUE(pack == last || pack == next) << taken;
        // A whole pack is not enough: the files that it names must be there too, whichever of the
        // two books it is.
        EXPECT_NO_THROW(content::checkInventory(content::readLibrary(folders.output), folders.output))
            << "killed after " << taken << " of " << count << " steps";
    }
    // The last round took every step, so the folder now holds the finished switch.
    EXPECT_EQ(readFile(folders.output / content::kPackFile), next);
    std::size_t named = 0;
    for (const timeline::Picture& picture : library.pictures) named += picture.files.size();
    // Before the switch the folder holds pictures that the new book does not name, so there is
    // something to clear away.
    EXPECT_LT(named, filesBelow(before, ".webp").size());
    EXPECT_EQ(filesBelow(folders.output, ".webp").size(), named) << "the last book's pictures leave once it is done";
}

TEST_F(Output, APackReadsBackWholeOrNotAtAll) {
    write("clip.yaml", "clips: {a: {frames: 30, layers: [{name: s, figure: stork}], script: 1-30 s walk 90 0}}");
    const std::string bytes = content::pack(bake());
    // Packing what was unpacked must give the same bytes, which shows that nothing the pack holds
    // is lost on the way.
    EXPECT_EQ(content::pack(content::unpack(bytes)), bytes);

    // Each place serves twice: the byte there is changed, and the pack is cut off just before it.
    // Place 0 thus also tries an empty pack, and the last place one that is a single byte short.
    for (const std::size_t place : {std::size_t{0}, std::size_t{22}, bytes.size() / 2, bytes.size() - 1}) {
        std::string damaged = bytes;
        ++damaged[place];
        EXPECT_THROW(content::unpack(damaged), content::ContentError) << place;
        EXPECT_THROW(content::unpack(bytes.substr(0, place)), content::ContentError) << place;
    }
}

TEST_F(Output, ACharactersMomentsAreWrittenForTheCodeAndItsButtonsStandAtItsRests) {
    write("chapter1/egg.yaml", R"(
clips:
  page: {layers: [{name: egg1, clip: egg_1}]}
  egg_1:
    frames: 30
    character: first-egg
    layers:
      - {name: s, figure: stork}
      - {name: tap1btn, hit: box 0 0 200 200, rest: whole}
      - {name: tap2btn, hit: box 0 0 200 200, rest: cracked}
    script: |
      1        rest whole
      2-9      segment rest=cracked
      10-20    segment start=hatch end=hatch-end to=cracked
)");
    writeMomentHeaders(folders.assets, folders.output);
    const std::string header = readFile(folders.output / "chapters/chapter1/moments.h");
    // `kName` is the layer's name on the page, and `kSymbol` the clip's. Hyphens become
    // underscores in the namespace and capitals in constants. A rest reached by a segment is that
    // segment's last frame, so `cracked` is 9, while `hatch` is the first frame of its own, 10,
    // and `hatch-end` its last, 20.
    EXPECT_THAT(header, testing::HasSubstr(R"(namespace fern::chapters::chapter1 {

namespace first_egg {
inline constexpr std::string_view kName = "egg1";
inline constexpr std::string_view kSymbol = "egg_1";
inline constexpr Rest kWhole{{kName, 1}, {"tap1btn"}};
inline constexpr Rest kCracked{{kName, 9}, {"tap2btn"}};
inline constexpr Moment kHatch{kName, 10};
inline constexpr int kHatchEnd = 20;
}  // namespace first_egg
)"));

    const timeline::Library library = bake();
    for (const timeline::Symbol& symbol : library.symbols) {
        for (const timeline::Layer& layer : symbol.layers) {
            if (layer.name == "tap2btn") {
                // The button gives no frames itself; it gets the single frame of the rest it
                // names.
                EXPECT_EQ(std::pair(layer.first, layer.last), std::pair(9, 9));
            }
        }
    }

    // No page shows the clip any more, so there is no layer name from which the code could find
    // the character.
    write("chapter1/egg.yaml", "clips:\n  egg_1: {character: first-egg}\n");
    EXPECT_THAT([&] { writeMomentHeaders(folders.assets, folders.output); },
                testing::ThrowsMessage<Mistake>(testing::HasSubstr("under one name, not 0")));
}

}  // namespace
}  // namespace fern::baker
