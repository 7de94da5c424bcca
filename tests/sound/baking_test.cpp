/*
 * Writes small sound sources into the fixture's folders, bakes them and checks either the Mistake
 * that is thrown or the .ogg files that result. The tests go through one helper, bake(), which
 * puts the shared head and the test's text in place, bakes, and clears out what was not listed.
 * Output stays between calls within a test, so a second bake meets the files of the first. The
 * later tests listen to the baked files and compare lengths and peaks with times worked out from
 * the notation.
 */
#include <optional>
#include <set>

#include "listening.h"

namespace fern::baker {
namespace {

namespace fs = std::filesystem;

class SoundBaking : public Listening {
protected:
    /// Each sound may start with `%%use head`: a marimba, in bars of two seconds. All are played, unless `played`
    /// names those that are. What the bake does not list leaves the content folder, as after a whole bake.
    std::vector<timeline::Sound> bake(const std::string& text,
                                      std::optional<std::set<std::string, std::less<>>> played = {}) {
        // The head has a file of its own, so the line numbers in expected messages count from the
        // first line of the test's text.
        writeFile(folders_.assets / "sounds/head.abc",
                  "%%text head\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 12\n");
        writeFile(folders_.assets / "sounds/test.abc", text);
        // Listing reads the sources, so both files must be written first. An empty set is
        // different from no set: it names nothing as played, while no set stands for every sound
        // listed.
        if (!played) {
            played.emplace();
            for (const timeline::Sound& sound : listSounds(folders_)) played->insert(sound.name);
        }
        std::vector<timeline::Sound> sounds = bakeSounds(folders_, *played);
        std::set<fs::path> listed;
        for (const timeline::Sound& sound : sounds) listed.insert(folders_.output / sound.file);
        // Without this, files from an earlier bake in the same test would remain and spoil the
        // file counts that the tests make.
        removeAllBut(listed, folders_.output / "sounds", ".ogg");
        return sounds;
    }
};

TEST_F(SoundBaking, AMistakeIsReportedWithItsLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"T:a\n%%use head\nCDEF|\n% a remark\nCDE|CDEF|\n%%size middle", "test.abc:5: a: Track 0 Bar 1 has 3"},
        {"T:a\n%%use head\nCDEF|\n!nonsense!CDEF|\n%%size middle", "test.abc:4: a: "},
        {"T:a\n%%size soft\n%%use head\nC4|\n\nT:a\n%%use head\nD4|", "test.abc:6: there is a sound \"a\" already"},
        {"T:a\n%%use head\nz4|\n%%size middle", "test.abc:1: a is silent"},
        {"T:a\n%%use head\n%%sox gain 40\nC4|\n%%size middle", "test.abc:3: SoX clipped"},
        {"T:a\n%%layer synth .3 sine 60\n%%size middle", "test.abc:1: a is only"},
        {"T:a\n%%layer synth .3 sine 60\n%%size middle", "give it what a small speaker plays"},
        {"T:a\n%%layer synth .3 sine 1000\n%%level -1\n%%size middle",
         "test.abc:3: a would stand 3.1 LU above the music, outside its size (4.0 to 7.0): give it another size, or a "
         "larger %%level"},
        {"T:a\n%%size soft\n%%layer synth .3 sine 1000\n%%level 2",
         "outside its size (2.0 to 4.0): give it another "
         "size, or a smaller %%level"},
        {"% to come", "test.abc:1: this file holds nothing"},
        {"T:a\n%%loop\n%%use head\nQ:1/4=1200\nC|", "test.abc:1: a is too short or too faint"},
        {"T:a\n%%film 60\n%%level 1\n%%use head\nC4|", "test.abc:1: music is made of notes"},
        {"T:a\n%%loop\n%%level 1.2\n%%use head\nC4|",
         "test.abc:3: a would stand at -18.7 LUFS, more than 1.0 LU from -20.0 where the pages' tunes are"},
        {"T:../a\n%%use head\nC4|\n%%size middle", "test.abc:1: a sound's name"},
        {"T:a\n%%use tail", "test.abc:2: there is no text"},
        {"%%text b\n%%use b\n\nT:a\n%%use b", "test.abc:2: the text \"b\" uses itself"},
        {"T:a\n%%use head\n$note4|", "test.abc:3: $note has no value"},
        {"T:a\n%%lvel -3", "test.abc:2: unknown directive"},
        {"T:a\n%%level loud", "test.abc:2: \"loud\" is not a number"},
        {"T:a\n%%use head\n!glide up!C4|\n%%size middle", "test.abc:3: a glide"},
        {"T:a\n%%use head\n%%sox wibble\nC4|\n%%size middle", "test.abc:3: sox failed"},
        {"T:a\n%%loop\n%%use head\nV:1\nC4|C4|\nV:2\nE4|", "test.abc:1: a: Track 2 is 4"},
        {"T:a\n%%film 60\n%%use head\nC4|C4|", "test.abc:1: a lasts 4"},
        {"T:a\n%%use head\nC4|", "test.abc:1: a has no size: give it %%size soft, middle or big"},
        {"T:a\n%%use head\n%%size huge\nC4|", "test.abc:3: \"huge\" is no size"},
        {"T:a\n%%loop\n%%size big\n%%use head\nC4|", "test.abc:1: a is music, which has no size"},
        {"T:a-2\n%%size soft\n%%use head\nC4|", "test.abc:1: a-2 is a take of a, and needs a before it"},
        {"T:a\n%%size soft\n%%use head\nC4|\n\nT:a-3\n%%size soft\n%%use head\nE4|", "needs a-2 before it"},
        {"T:a\n%%size soft\n%%use head\nC4|\n\nT:a-2\n%%size big\n%%use head\nE4|",
         "test.abc:6: a-2 is a take of a, and so an effect of its size"},
        // Only higher or lower: the same note, or the same tone.
        {"T:a\n%%size middle\n%%use head\nC2|\n\nT:a-2\n%%size middle\n%%use head\nE2|",
         "test.abc:6: a-2 cannot be told apart from a"},
        {"T:a\n%%size middle\n%%layer synth .2 sine 900 fade t .01 .2 .1\n\nT:a-2\n%%size middle\n"
         "%%layer synth .2 sine 1010 fade t .01 .2 .1",
         "test.abc:5: a-2 cannot be told apart from a"},
        // A third take is held against the first as well as the second.
        {"T:a\n%%size soft\n%%use head\nC4|\n\nT:a-2\n%%size soft\n%%use head\n%%sox tremolo 30 90\nC4|\n\n"
         "T:a-3\n%%size soft\n%%use head\nE4|",
         "test.abc:12: a-3 cannot be told apart from a ("},
    };
    for (const auto& [text, message] : cases) {
        try {
            bake(text);
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const Mistake& mistake) {
            // A part is enough, so two rows can share a source and check the start and the end of
            // the same message.
            EXPECT_PRED_FORMAT2(testing::IsSubstring, message, mistake.what());
        }
    }
}

TEST_F(SoundBaking, OnlyWhatChangedIsTouched) {
    // The template is filled in once for each row of the cast, giving a-call on C and b-call on
    // the note added at the end.
    const std::string start =
        "T:$name-call\n%%each cast\n%%size soft\n%%use head\n$note4|\n\n%%row cast\n%%let name a\n%%let note C\n";
    const std::string second = "\n%%row cast\n%%let name b\n%%let note ";
    const auto before = bake(start + second + "D");
    ASSERT_EQ(before.size(), 2U);
    EXPECT_EQ(before[1].name, "b-call");
    const auto written = fs::last_write_time(folders_.output / before[0].file);
    // The time above and this wave must be taken before the second bake, which may replace the
    // files.
    const Wave old = hear(before[1]);

    // The remark moves every line down by one without changing a sound, so a-call must keep its
    // file although its line numbers differ. Only b-call has a new note, G for D.
    const auto after = bake("% a new remark\n" + start + second + "G");
    EXPECT_EQ(fs::last_write_time(folders_.output / after[0].file), written);
    EXPECT_NE(hear(after[1]).samples, old.samples);
    EXPECT_EQ(filesBelow(folders_.output, ".ogg").size(), 2U);
}

TEST_F(SoundBaking, OnlyWhatIsPlayedIsBaked) {
    const std::string text =
        "T:a\n%%size soft\n%%use head\nC4|\n\nT:b\n%%size soft\n%%use head\nD4|\n\nT:c\n%%size soft\n"
        "%%by-code\n%%use head\nE4|\n\nT:a-2\n%%size soft\n%%use head\n%%sox tremolo 30 90\nC4|";
    // What code plays is always baked, and the takes of an effect wherever it, or one of its later takes, is cued.
    const std::vector<std::pair<std::set<std::string, std::less<>>, std::vector<std::string>>> cases = {
        {{"a"}, {"a", "c", "a-2"}},
        {{"a-2"}, {"a", "c", "a-2"}},
        {{"b"}, {"b", "c"}},
    };
    // The cases share one output folder: when b alone is played, the files of a and a-2 from the
    // case before must be gone. The names are compared in order, which is that of the text.
    for (const auto& [played, expected] : cases) {
        std::vector<std::string> names;
        for (const timeline::Sound& sound : bake(text, played)) names.push_back(sound.name);
        EXPECT_EQ(names, expected) << *played.begin();
        EXPECT_EQ(filesBelow(folders_.output, ".ogg").size(), expected.size()) << *played.begin();
    }
}

TEST_F(SoundBaking, ALoopHasItsWrittenLengthAndItsLastNoteRingsOnAtTheStart) {
    // The first bar rests for 2 s. At 240 a beat lasts .25 s, so the second bar takes 1 s and its
    // C begins at 2.75 s, leaving .25 s before the loop's end at 3 s.
    const Wave wave = hear(bake("T:a\n%%loop\n%%use head\nz4|\nQ:1/4=240\nz3 C|").at(0));
    ASSERT_NEAR(wave.seconds(), 3, .001);
    // The written music starts with a rest, so what sounds in the first 50 ms can only be the C
    // ringing on past the end.
    EXPECT_NEAR(stretchOf(wave, 0, .05).peak(), stretchOf(wave, 2.95, wave.seconds()).peak(), 6);
}

TEST_F(SoundBaking, AScoreHitsItsFrames) {
    // Four beats of rest fill 47 frames and the next eight fill 101, so the C falls on frame 47 +
    // 101 = 148, about 4.93 s in.
    const Wave wave = hear(bake("T:a\n%%film 200\n%%use head\n%%fit 4 47\nz4|\n%%fit 8 101\nz4|z4|C4|").at(0));
    constexpr double kFrame = 1.0 / 30;
    // The quiet stretch stops one frame before the note, and the next check looks only at the
    // frame where it starts, so a note that is early or late by more than about a frame fails.
    EXPECT_LT(stretchOf(wave, 0, 147 * kFrame).peak(), wave.peak() - 40);
    EXPECT_NEAR(stretchOf(wave, 148 * kFrame, 149 * kFrame).peak(), wave.peak(), 3);
}

}  // namespace
}  // namespace fern::baker
