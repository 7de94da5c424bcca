/*
 * Turns one line of text into one call on the playthrough and one line of JSON. `answer` splits
 * the line, `carryOut` finds the command in a table and checks the number of its arguments, and
 * the method named there does the work. A DriverError becomes an answer with an "error" member, so
 * the session goes on; other exceptions pass through to the caller. State carries over from line
 * to line in the playthrough and in the canvas kept for shots.
 */
#include "driver/interpreter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>

#include "driver/words.h"

namespace fern::driver {
namespace {

using timeline::kStageHeight;
using timeline::kStageWidth;

constexpr int kWidestShot = 8192;

int countIn(const std::string& word) {
    return numberIn(word, 0, std::numeric_limits<int>::max());
}

// Reads the first two words, so the caller must have at least two; carryOut sees to that through
// the usage texts.
timeline::Point pointIn(std::span<const std::string> words) {
    constexpr double kMost = std::numeric_limits<float>::max();
    return {numberIn(words[0], -kMost, kMost), numberIn(words[1], -kMost, kMost)};
}

}  // namespace

std::string Interpreter::answer(const std::string& line) {
    std::istringstream stream(line);
    std::string name;
    stream >> name;
    std::vector<std::string> arguments;
    // Quotes let an argument hold spaces: `tap "a b"` has one argument, `tap a b` has two.
    for (std::string word; stream >> std::quoted(word);) arguments.push_back(word);

    Json answer;
    try {
        answer = carryOut(name, arguments);
    } catch (const DriverError& error) {
        answer["error"] = error.what();
    }
    // Commands with nothing to tell return null, which goes out as {}.
    if (answer.is_null()) answer = Json::object();
    // Bytes that are not UTF-8, perhaps echoed from the line itself, are replaced; by default dump
    // would throw on them. Line breaks inside strings are escaped, so the answer stays on one
    // line.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Interpreter::carryOut(const std::string& name, Arguments arguments) {
    struct Command {
        std::string_view usage;
        Json (Interpreter::*run)(Arguments);

        // Without a space, find gives npos and substr takes the whole text, as for "events".
        std::string_view name() const { return usage.substr(0, usage.find(' ')); }
    };
    static constexpr auto kCommands = std::to_array<Command>({
        {"tick N", &Interpreter::tick},
        {"press X Y", &Interpreter::press},
        {"move X Y", &Interpreter::move},
        {"release X Y", &Interpreter::release},
        {"find PATH", &Interpreter::find},
        {"tap PATH", &Interpreter::tap},
        {"tilt X Y", &Interpreter::tilt},
        {"key back|other", &Interpreter::key},
        {"activate", &Interpreter::activate},
        {"deactivate", &Interpreter::deactivate},
        {"tree PATH DEPTH", &Interpreter::tree},
        {"sound", &Interpreter::sound},
        {"events", &Interpreter::events},
        {"shot FILE WIDTH", &Interpreter::shot},
    });

    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == kCommands.end()) throw DriverError("there is no command \"" + name + '"');
    // Each space in the usage stands for one argument: "tree PATH DEPTH" has two. A usage text
    // must therefore have single spaces and none within a placeholder. The methods rely on this
    // check when they index their arguments.
    if (std::ssize(arguments) != std::ranges::count(command->usage, ' ')) {
        throw DriverError("usage: " + std::string(command->usage));
    }
    return (this->*command->run)(arguments);
}

Json Interpreter::tick(Arguments arguments) {
    book_.tick(countIn(arguments[0]));
    return {};
}

Json Interpreter::press(Arguments arguments) {
    book_.press(pointIn(arguments));
    return {};
}

Json Interpreter::move(Arguments arguments) {
    book_.move(pointIn(arguments));
    return {};
}

Json Interpreter::release(Arguments arguments) {
    book_.release(pointIn(arguments));
    return {};
}

Json Interpreter::find(Arguments arguments) {
    const timeline::Point point = book_.pointOn(arguments[0]);
    return {{"x", point.x}, {"y", point.y}};
}

Json Interpreter::tap(Arguments arguments) {
    book_.tap(arguments[0]);
    return {};
}

Json Interpreter::tilt(Arguments arguments) {
    const timeline::Point tilt = pointIn(arguments);
    book_.tilt(tilt.x, tilt.y);
    return {};
}

Json Interpreter::key(Arguments arguments) {
    // Checked first, since the choice below would take any word but "back" for the other key.
    if (arguments[0] != "back" && arguments[0] != "other") throw DriverError("the key is either back or other");
    book_.key(arguments[0] == "back" ? platform::Key::Back : platform::Key::Other);
    return {};
}

Json Interpreter::activate(Arguments /*arguments*/) {
    book_.activate();
    return {};
}

Json Interpreter::deactivate(Arguments /*arguments*/) {
    book_.deactivate();
    return {};
}

Json Interpreter::tree(Arguments arguments) {
    return describe(book_.object(arguments[0]), countIn(arguments[1]));
}

Json Interpreter::sound(Arguments /*arguments*/) {
    const timeline::Mixer& mixer = book_.stage().mixer();
    return {{"mixer", mixer.volume()}, {"root", mixer.rootVolume()}, {"tunes", book_.tunes()}};
}

Json Interpreter::events(Arguments /*arguments*/) {
    Json events = Json::array();
    for (const Event& event : book_.takeEvents()) events.push_back(describe(event));
    return {{"events", events}};
}

Json Interpreter::shot(Arguments arguments) {
    const int width = numberIn(arguments[1], 1, kWidestShot);
    // The height follows from the width, so comparing widths is enough to tell whether the present
    // canvas still fits.
    const double height = std::round(width * kStageHeight / kStageWidth);
    timeline::DrawList list;
    book_.stage().draw(list);
    try {
        if (!canvas_ || canvas_->width() != width) canvas_.emplace(contentFolder_, width, static_cast<int>(height));
        canvas_->paint(list, {0, 0, kStageWidth, kStageHeight}, {0, 0, static_cast<double>(width), height});
        canvas_->save(arguments[0], platform::sdl::Canvas::Format::Png);
    } catch (const std::runtime_error& error) {
        // Passed on as a DriverError, so that a shot that fails, for instance in saving, is
        // answered like other errors and does not end the session.
        throw DriverError(error.what());
    }
    return {};
}

}  // namespace fern::driver
