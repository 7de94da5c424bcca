// For a longer run, or another: PACK_FUZZ_PACKS=2000 PACK_FUZZ_SEED=7 build/sanitize/pack_tests

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <random>
#include <set>

#include "content/pack.h"
#include "platform/sdl/content_folder.h"
#include "timeline/draw_list.h"
#include "timeline/stage.h"

namespace fern::tests {
namespace {

using timeline::Layer;
using timeline::Library;
using timeline::Rig;

constexpr std::int64_t kShortRun = 40;
constexpr int kMostWordsChanged = 8;

// An unset variable gives the default, while one set to text that is no number makes std::stoll
// throw instead of quietly falling back.
std::int64_t setting(const char* name, std::int64_t otherwise) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::stoll(text) : otherwise;
}

std::string bakedPack() {
    std::ifstream file(platform::sdl::contentFolder() / content::kPackFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Each record on its own, so that two libraries can be told apart record by record.
template <class T>
std::vector<std::string> recordsOf(const std::vector<T>& records, std::vector<T> Library::*list) {
    // Each record is packed as the only one in an otherwise empty library, so equal records give
    // equal strings wherever they stood, and entry i here belongs to entry i of the list.
    std::vector<std::string> bytes;
    for (const T& record : records) {
        Library one;
        (one.*list).push_back(record);
        bytes.push_back(content::pack(one));
    }
    return bytes;
}

struct Records {
    // Only packed strings are kept, never the library itself, so a temporary library may be passed
    // in.
    explicit Records(const Library& library)
        : symbols(recordsOf(library.symbols, &Library::symbols)), rigs(recordsOf(library.rigs, &Library::rigs)) {}

    std::vector<std::string> symbols;
    std::vector<std::string> rigs;
};

/// The clips in which a change shows: a changed clip, and every clip with a figure of a changed rig.
std::set<std::string> changedClips(const Records& was, const Library& library) {
    const Records is(library);
    // With a differing count the records no longer pair up by index, so every clip counts as
    // changed. That also keeps the comparisons below inside the older lists, since || stops before
    // it reads them.
    const bool reshaped = is.symbols.size() != was.symbols.size() || is.rigs.size() != was.rigs.size();
    std::set<std::string> clips;
    for (std::size_t i = 0; i < library.symbols.size(); ++i) {
        const timeline::Symbol& symbol = library.symbols[i];
        bool changed = reshaped || is.symbols[i] != was.symbols[i];
        for (const timeline::Layer& layer : symbol.layers) {
            // Layers that are not figures may hold -1 here, which turns into a huge index. It is
            // used only after the kind has been checked, and a figure's rig is in range because
            // unpack refuses any other.
            const auto rig = static_cast<std::size_t>(layer.source);
            changed = changed || (layer.kind == timeline::Layer::Kind::Figure && is.rigs[rig] != was.rigs[rig]);
        }
        if (changed) clips.insert(symbol.name);
    }
    return clips;
}

/// Every frame of the clip, as the player plays, draws and hit-tests it.
void play(const Library& library, const std::string& clip) {
    timeline::Speaker speaker;
    timeline::Stage stage(library, speaker);
    stage.open(std::make_shared<timeline::Clip>(), clip);
    timeline::DrawList list;
    // Drawing and hit-testing come before the tick, so the opening frame is covered too. A clip of
    // one frame is drawn once and ticked once.
    for (int frame = 1; frame <= stage.root().frameCount(); ++frame) {
        stage.draw(list);
        // The answer is dropped: what matters is that looking for a hit at the middle of the stage
        // gets through the damaged numbers.
        stage.hitTest({timeline::kStageWidth / 2, timeline::kStageHeight / 2});
        stage.tick();
    }
}

/// Writes a few words over the records: some wholly wrong, some a little off, the way a wrong index or count would be.
void damage(std::string& records, std::mt19937& random) {
    for (int i = std::uniform_int_distribution(1, kMostWordsChanged)(random); i > 0; --i) {
        // A word may start at any byte, aligned or not, and the last start leaves room for four
        // bytes: 10 bytes allow 0 to 6. Fewer than four bytes would wrap the subtraction round, so
        // the records must be at least that long.
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, records.size() - 4)(random);
        // Unsigned, so that a little off wraps round instead of overflowing.
        std::uint32_t word = 0;
        // Copied out and back with memcpy, because a word at an odd address cannot be read through
        // a pointer to an integer.
        std::memcpy(&word, records.data() + at, sizeof word);
        // Small changes matter as much as wild ones: an index of 5 may become 2 or 8 and still
        // look likely, whereas a random word is mostly far out of range. A step of 0 leaves the
        // word as it was.
        switch (random() % 3) {
            case 0: word = random(); break;
            case 1: word += static_cast<std::uint32_t>(std::uniform_int_distribution(-3, 3)(random)); break;
            default: word = static_cast<std::uint32_t>(std::uniform_int_distribution(-2, 3000)(random)); break;
        }
        std::memcpy(records.data() + at, &word, sizeof word);
    }
}

// The last frame is fixed at 10, the length of the root in smallBook, so a layer put into a
// shorter clip must have it cut.
Layer layerOf(std::string name, Layer::Kind kind, int source, int first) {
    Layer layer;
    layer.name = std::move(name);
    layer.kind = kind;
    layer.source = source;
    layer.first = first;
    layer.last = 10;
    return layer;
}

// The curve climbs from 0 on frame 1 to 4 on frame 10.
timeline::ChannelCurve rising(int channel) {
    return {channel, {{{1, 0}, {10, 4}}}};
}

/// A picture; a rig of a body and a leg; a clip with a figure of it that carries a picture and holds a clip; the root.
Library smallBook() {
    using timeline::BoneChannel;
    using timeline::channelOf;
    Library book;
    book.pictures.resize(1);
    book.pictures[0].files = {"leaf.webp"};

    Rig& rig = book.rigs.emplace_back();
    rig.name = "stork";
    // The second value is the parent's index, -1 for none: the thigh and the foot hang from the
    // body, and the shin from the thigh.
    rig.bones = {{"body", -1, {}}, {"thigh", 0, {}}, {"shin", 1, {}}, {"foot", 0, {}}};
    timeline::Skin skin;
    // The first corner is shared half and half between bones 1 and 2, and the other two follow
    // bone 0 alone.
    skin.vertices = {{0, 0, {1, 2, 0}, {.5F, .5F, 0}}, {10, 0, {}, {1, 0, 0}}, {0, 10, {}, {1, 0, 0}}};
    skin.triangles = {0, 1, 2};
    rig.pieces = {{0, {{0, skin}, {}}}};
    rig.legs = {{1, 2, 3}};
    rig.loops = {{20, {rising(channelOf(0, BoneChannel::Turn))}}};

    Layer figure = layerOf("stork", Layer::Kind::Figure, 0, 1);
    figure.pose = {rising(channelOf(1, BoneChannel::Y))};
    // In a figure's loops the channel is the index of one of its rig's loops, not a bone's
    // channel. The rig has one loop, so 0 is the only index that fits.
    figure.loops = {rising(0)};
    Layer leaf = layerOf("leaf", Layer::Kind::Picture, 0, 2);
    // The carrier is an index into the same clip's layers, here the figure, and the bone is an
    // index into that figure's rig, here the foot.
    leaf.carrier = 0;
    leaf.carrierBone = 3;
    Layer tapped = layerOf("tapped", Layer::Kind::Empty, -1, 1);
    tapped.hit = {{timeline::HitShape::Kind::Oval, {0, 0, 50, 50}}};

    timeline::Symbol& root = book.symbols.emplace_back();
    root.name = "root";
    root.frames = 10;
    // The test's cases reach these layers by position, 0 to 3, so their order must stay. The
    // nest's source, 1, is the clip added last below.
    root.layers = {figure, leaf, layerOf("nest", Layer::Kind::Clip, 1, 1), tapped};
    root.cues = {{2, "a"}, {5, "b"}};
    // A scene holds its first frame and its length, so the second covers frames 5 to 10 and ends
    // with the clip. One frame more, as a case below sets, would run to 11.
    root.scenes = {{"Scene 1", 1, 4}, {"Scene 2", 5, 6}};
    root.staging = {{timeline::StagingMark::Kind::Touch, 2, 4, "figure", "leaf", "nest.yaml:3"}};
    // Adding a symbol may move the earlier ones in memory, so the reference to the root must not
    // be used after this.
    book.symbols.emplace_back().name = "empty-nest";
    return book;
}

TEST(Pack, RefusesANumberOutOfRangeAndNamesItsRecord) {
    struct Case {
        const char* what;
        std::function<void(Library&)> damage;
        const char* said;
    };
    const auto rig = [](Library& book) -> Rig& { return book.rigs[0]; };
    const auto layer = [](Library& book, int index) -> Layer& { return book.symbols[0].layers[index]; };
    const std::vector<Case> cases{
        {"a figure's rig", [&](Library& b) { layer(b, 0).source = 1; }, "clip root, layer stork: its rig 1 is not"},
        {"a picture's", [&](Library& b) { layer(b, 1).source = -1; }, "layer leaf: its picture -1 is not"},
        {"a clip's", [&](Library& b) { layer(b, 2).source = 2; }, "layer nest: its clip 2 is not"},
        {"an unknown kind", [&](Library& b) { layer(b, 3).kind = Layer::Kind{7}; }, "layer tapped: its kind 7"},
        {"a carrier that is no figure", [&](Library& b) { layer(b, 1).carrier = 2; }, "layer leaf: its carrier 2"},
        {"a carrier bone", [&](Library& b) { layer(b, 1).carrierBone = 4; }, "layer leaf: its carrier bone 4"},
        {"a ring of carriers",
         [&](Library& b) {
             // The leaf becomes a second figure first, since a carrier that is no figure is
             // refused for that alone and the ring would go untested.
             layer(b, 1) = layer(b, 0);
             layer(b, 0).carrier = 1;
             layer(b, 1).carrier = 0;
         },
         "layer stork: its carriers go round in a ring"},
        {"a clip within itself",
         [&](Library& b) {
             // The nest's layer has clip 1 as its source, so put into clip 1 it holds itself. Its
             // end is cut to frame 1 so that the ring, not the layer's length, is what gets
             // refused.
             b.symbols[1].layers = {layer(b, 2)};
             b.symbols[1].layers[0].last = 1;
         },
         "clip empty-nest, clip empty-nest: it holds itself"},
        {"a bone's parent", [&](Library& b) { rig(b).bones[1].parent = 1; }, "rig stork, bone thigh: its parent 1"},
        {"a piece's bone", [&](Library& b) { rig(b).pieces[0].bone = 4; }, "rig stork, piece 0: its bone 4"},
        {"a look's picture", [&](Library& b) { rig(b).pieces[0].looks[1].picture = 1; }, "look 1: its picture 1"},
        {"a skin's bone", [&](Library& b) { rig(b).pieces[0].looks[0].skin.vertices[2].bones[1] = 4; },
         "look 0: its bone 4"},
        {"a triangle's corner", [&](Library& b) { rig(b).pieces[0].looks[0].skin.triangles[2] = 3; }, "its vertex 3"},
        {"a coarser net",
         [&](Library& b) {
             auto& skin = rig(b).pieces[0].looks[0].skin;
             // Both nets are copies of the full one, and taking one corner from the second leaves
             // two of its three, so the message must name net 1.
             skin.coarser = {skin, skin};
             skin.coarser[1].triangles.pop_back();
         },
         "coarser net 1: its triangles do not come in threes"},
        {"a leg's bone", [&](Library& b) { rig(b).legs[0].shin = 9; }, "rig stork, leg 0: its bone 9"},
        {"a foot on the ground", [&](Library& b) { rig(b).legs[0].foot = 0; }, "leg 0: its foot hangs from no bone"},
        {"a loop of no frames", [&](Library& b) { rig(b).loops[0].frames = 0; }, "rig stork, loop 0: its length, 0,"},
        {"a loop's channel", [&](Library& b) { rig(b).loops[0].curves[0].channel = 28; }, "loop 0: its channel 28"},
        {"a pose's channel", [&](Library& b) { layer(b, 0).pose[0].channel = -1; }, "layer stork: its channel -1"},
        {"a figure's loop", [&](Library& b) { layer(b, 0).loops[0].channel = 1; }, "layer stork: its loop 1"},
        {"a layer past the end", [&](Library& b) { layer(b, 2).last = 11; }, "layer nest: its last frame, 11,"},
        {"a layer that ends first", [&](Library& b) { layer(b, 1).last = 1; }, "layer leaf: its last frame, 1,"},
        {"a scene past the end", [&](Library& b) { b.symbols[0].scenes[1].frames = 7; },
         "scene Scene 2: its length, 7,"},
        {"a cue out of order", [&](Library& b) { b.symbols[0].cues[1].frame = 1; }, "clip root: a cue, 1,"},
        {"a clip of no frames", [&](Library& b) { b.symbols[1].frames = 0; }, "clip empty-nest: its length, 0,"},
        {"keys out of order", [&](Library& b) { layer(b, 0).pose[0].curve.keys[1].frame = 0; },
         "a curve's keys are out of order"},
        {"a number that is none", [&](Library& b) { layer(b, 1).pivot.x = std::nan(""); },
         "layer leaf: it holds the number"},
        {"a hit shape", [&](Library& b) { layer(b, 3).hit[0].kind = timeline::HitShape::Kind{2}; },
         "layer tapped: a hit shape"},
    };
    // The undamaged book has to be read first, or a case could pass because of a fault that all of
    // them share.
    ASSERT_NO_THROW(content::unpack(content::pack(smallBook())));
    for (const Case& test : cases) {
        Library book = smallBook();
        test.damage(book);
        try {
            content::unpack(content::pack(book));
            // Reached only when unpack did not throw. The failure is recorded and the remaining
            // cases still run.
            ADD_FAILURE() << test.what << " was read";
        } catch (const content::ContentError& error) {
            EXPECT_NE(std::string_view(error.what()).find(test.said), std::string_view::npos)
                << test.what << ": " << error.what();
        }
    }
}

TEST(Pack, FromAnotherLayoutIsRefused) {
    std::string bytes = content::pack(smallBook());
    // The checksum of the records stands for their layout. Where it changes with the layout, the layout's version must
    // be raised too, and the new checksum written here.
    std::uint64_t records = 0;
    // The eight bytes after the first line break hold the checksum, and the character just before
    // that break is the version.
    std::memcpy(&records, bytes.data() + bytes.find('\n') + 1, sizeof records);
    EXPECT_EQ(records, 0x4b569f93a5315a4eULL) << std::hex << records;

    const std::size_t version = bytes.find('\n') - 1;
    for (const char other : {'4', '6'}) {
        // Only this one character differs from a pack that would be read, and the second round
        // overwrites the first, so the refusal can come from nothing else.
        bytes[version] = other;
        EXPECT_THROW(content::unpack(bytes), content::ContentError) << other;
    }
}

TEST(Pack, WithWrongNumbersAndARightChecksumIsPlayedSafelyOrRefused) {
    const std::string baked = bakedPack();
    const Records whole(content::unpack(baked));
    // Sealing nothing leaves just the head, whose length tells where the records start in the
    // baked pack.
    const std::size_t head = content::seal("").size();
    const std::int64_t packs = setting("PACK_FUZZ_PACKS", kShortRun);
    const auto seed = static_cast<std::uint32_t>(setting("PACK_FUZZ_SEED", 1));

    std::int64_t refused = 0;
    std::int64_t clipsPlayed = 0;
    std::vector<std::string> someReasons;
    // One generator serves the whole run, so each pack depends on those before it and cannot be
    // made alone. Pack 12 comes back only with the same seed and a run of 13, which is why the
    // failure message gives i + 1.
    std::mt19937 random(seed);
    for (std::int64_t i = 0; i < packs; ++i) {
        std::string records = baked.substr(head);
        damage(records, random);
        Library library;
        try {
            // Sealing again gives the damaged records a matching checksum, so they get past it and
            // meet the checks on the numbers themselves.
            library = content::unpack(content::seal(records));
        } catch (const content::ContentError& error) {
            ++refused;
            const std::string_view line = error.what();
            EXPECT_EQ(line.find('\n'), std::string_view::npos) << line;
            if (someReasons.size() < 6) someReasons.emplace_back(line);
            continue;
        }
        // Playing only the clips that differ from the baked pack keeps a run short. If no clip
        // shows the damage, the set is empty and the pack merely counts as read.
        for (const std::string& clip : changedClips(whole, library)) {
            // Told beforehand, since a crash leaves no time for it.
            std::cout << "pack " << i << ", clip " << clip << std::endl;
            EXPECT_NO_THROW(play(library, clip));
            ++clipsPlayed;
        }
        ASSERT_FALSE(HasFailure()) << "To see it again: PACK_FUZZ_SEED=" << seed << " PACK_FUZZ_PACKS=" << i + 1;
    }
    std::cout << packs << " packs with up to " << kMostWordsChanged << " words changed: " << refused << " refused, "
              << packs - refused << " read, in which " << clipsPlayed << " changed clips were played through\n";
    for (const std::string& reason : someReasons) std::cout << "  such as: " << reason << '\n';
}

}  // namespace
}  // namespace fern::tests
