/*
 * Sends the interpreter one line of text at a time and checks the JSON it answers with. Commands
 * drive the app or ask about its tree, its sound and the events recorded so far, and each test
 * begins with an interpreter of its own.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "content/pack.h"
#include "driver/interpreter.h"

namespace fern::driver {
namespace {

using ::testing::Contains;
using ::testing::IsSupersetOf;

class Protocol : public ::testing::Test {
protected:
    // Replaces any interpreter already there, so a test may start again with other ads and sees
    // none of the earlier events.
    void start(Ads ads) { interpreter_.emplace(library_, Options{.ads = ads}); }
    void SetUp() override { start(Ads::Unsupported); }

    Json ask(const std::string& line) { return Json::parse(interpreter_->answer(line)); }
    void tell(const std::string& line) { EXPECT_EQ(interpreter_->answer(line), "{}") << line; }
    std::vector<std::string> events() {
        std::vector<std::string> lines;
        // The answer needs a name: looping straight over a part of a temporary would leave the
        // loop reading a destroyed object.
        const Json answer = ask("events");
        for (const Json& event : answer["events"]) lines.push_back(event.dump());
        return lines;
    }

    // Declared before the interpreter that is built on it, so it is also destroyed after it.
    timeline::Library library_ = content::readLibrary(Options().contentFolder);
    std::optional<Interpreter> interpreter_;
};

TEST_F(Protocol, StartsOnTheFirstFrameAfterOneActivation) {
    const Json root = ask("tree . 0");
    EXPECT_EQ(root["symbol"], "RootTimeline");
    EXPECT_EQ(root["frame"], 1);
    EXPECT_EQ(root["playing"], false);
    EXPECT_FALSE(root.contains("children"));
    EXPECT_EQ(ask("tree . 1")["children"].back()["symbol"], "Splash");
    EXPECT_FALSE(ask("tree Splash 0").contains("frame"));
    EXPECT_EQ(ask("events").dump(), R"({"events":[["idle","keep-awake"]]})");
    // Asking for the events empties the list, so a second call tells only what has happened since.
    EXPECT_EQ(ask("events").dump(), R"({"events":[]})");
}

TEST_F(Protocol, ABadCommandAnswersWithAnErrorAndChangesNothing) {
    tell("tick 100");
    // Clears what the ticks recorded, so that the check at the end sees only events from the bad
    // commands.
    events();
    const Json before = ask("tree . 9");
    for (const char* line :
         {"", "dance", "\xff", "tick", "tick -1", "tick 1.5", "tick 1 2", "tick 99999999999", "press 1", "press nan 1",
          "tilt 0 up", "key home", "tree . deep", "tree nobody 0", "tree ui1bt/ 0", "tap ui1bt/nobody", "tap music",
          "shot /no/such/folder.png 64", "shot wide.png 0"}) {
        EXPECT_TRUE(ask(line)["error"].is_string()) << line;
    }
    EXPECT_EQ(ask("tree . 9"), before);
    EXPECT_TRUE(events().empty());
}

TEST_F(Protocol, APressWhereFindSaysTurnsThePage) {
    tell("tick 100");
    const Json point = ask("find ui2bt");
    for (const std::string command : {"press ", "move ", "release "}) {
        tell(command + point["x"].dump() + ' ' + point["y"].dump());
    }
    tell("tick 60");
    tell("deactivate");
    tell("key back");
    EXPECT_EQ(ask("tree . 0")["frame"], 45);
    EXPECT_EQ(ask("sound"), Json::parse(R"({"mixer": 1, "root": 0, "tunes": ["tune-chapter1"]})"));
    EXPECT_THAT(events(), IsSupersetOf({R"(["stop-all-sounds"])", R"(["sound","tune-chapter1"])",
                                        R"(["idle","normal"])", R"(["quit"])"}));
}

TEST_F(Protocol, RecordsAdvertisingCallsAlsoWhenTheyFail) {
    start(Ads::Working);
    tell("tick 100");
    EXPECT_THAT(events(), IsSupersetOf({R"(["ads","child-directed",true])", R"(["ads","banner","centre","bottom"])"}));
    start(Ads::Failing);
    tell("tick 100");
    EXPECT_THAT(events(), Contains(R"(["ads","banner-visible",true])"));
}

TEST_F(Protocol, AShotIsAPngOfTheWidthAskedFor) {
    // The name holds spaces, hence the quotes in the command, and its ending shows that a PNG is
    // written whatever the file is called.
    const std::string file = ::testing::TempDir() + "fern valley shot.jpg";
    for (const unsigned char width : {200, 100}) {
        tell("shot \"" + file + "\" " + std::to_string(width));
        std::string header(24, '\0');
        std::ifstream(file, std::ios::binary).read(header.data(), std::ssize(header));
        EXPECT_EQ(header.substr(1, 3), "PNG");
        // PNG stores width and height as four bytes each, highest first, at offsets 16 and 20, so
        // bytes 19 and 23 are the lowest. Widths up to 255 fit in one: 200 gives a height of 150,
        // and 100 gives 75.
        EXPECT_EQ(static_cast<unsigned char>(header[19]), width);
        EXPECT_EQ(static_cast<unsigned char>(header[23]), width * 3 / 4);
    }
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace fern::driver
