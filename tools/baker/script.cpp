/*
 * Reads the text of scripts. `parseScript` makes a `Line` of each line that holds words, with its
 * span taken off the front and the rest left as `Words`. Whoever performs the line takes words out
 * of it, by position or by name, so that what remains at the end is what nobody understood.
 */
#include "baker/script.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace fern::baker {

// `12-30` gives frames 12 to 30, and `12` alone gives 12 to 12. The limits are checked while the
// numbers are still doubles, before they are cut to int.
Span parseSpan(const std::string& text, int frames, const Origin& origin) {
    const std::size_t dash = text.find('-');
    const double first = parseNumber(text.substr(0, dash), origin);
    const double last = dash == std::string::npos ? first : parseNumber(text.substr(dash + 1), origin);
    if (first < 1 || last < first || first != std::floor(first) || last != std::floor(last)) {
        throw Mistake(origin, "'" + text + "' is not a stretch of frames");
    }
    if (last > frames) throw Mistake(origin, text + " lies beyond the last frame, " + std::to_string(frames));
    return {static_cast<int>(first), static_cast<int>(last)};
}

std::uint32_t parseColour(const std::string& text, const Origin& origin) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7) ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        throw Mistake(origin, "'" + text + "' is not a colour");
    }
    // The short form doubles its digits: `#fa0` is read as ffaa00.
    const std::string digits =
        text.size() == 4 ? std::string{text[1], text[1], text[2], text[2], text[3], text[3]} : text.substr(1);
    return static_cast<std::uint32_t>(std::stoul(digits, nullptr, 16));
}

// Two separators in a row give an empty part, but one at the very end does not: `a,,b` has three
// parts and `a,` has one.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

Words::Words(const std::string& line, Origin origin) : origin_(std::move(origin)) {
    std::istringstream stream(line);
    // A word that begins with '#' starts a remark and ends the line. Inside a word, as in
    // `x=#fa0`, it is kept.
    for (std::string word; stream >> word && !word.starts_with('#');) words_.push_back(word);
}

std::string Words::next(const std::string& wanted) {
    if (empty()) refuse(wanted + " is missing at the end of the line");
    std::string word = std::move(words_.front());
    words_.pop_front();
    return word;
}

double Words::nextNumber() {
    return parseNumber(next("a number"), origin_);
}

bool Words::atNumber() const {
    // Looks at the first character only; whether the rest is a number shows when it is read.
    return peek().find_first_of("-.0123456789") == 0;
}

// Takes the word out wherever it stands, so options should be read before places, as `hop` does:
// one among the coordinates would end the way early. Of two with the same name the second stays
// behind.
std::optional<std::string> Words::option(const std::string& name) {
    const auto found = std::ranges::find_if(words_, [&](const auto& word) { return word.starts_with(name + "="); });
    if (found == words_.end()) return std::nullopt;
    std::string value = found->substr(name.size() + 1);
    words_.erase(found);
    return value;
}

std::optional<double> Words::numberOption(const std::string& name) {
    const auto value = option(name);
    return value ? std::optional(parseNumber(*value, origin_)) : std::nullopt;
}

bool Words::flag(const std::string& name) {
    return std::erase(words_, name) > 0;
}

void Words::expectEnd() const {
    if (!empty()) refuse("'" + peek() + "' makes no sense here");
}

std::vector<Line> parseScript(const Node& script, int frames) {
    std::vector<Line> lines;
    for (const Node& text : script.lines()) {
        Words words(text.text(), text.origin());
        if (words.empty()) continue;
        const Span span = parseSpan(words.next("a frame"), frames, text.origin());
        lines.push_back({span, std::move(words)});
    }
    return lines;
}

void sortByStart(std::vector<Line>& lines) {
    // Stable, so that lines starting on the same frame keep their written order.
    std::ranges::stable_sort(lines, {}, [](const Line& line) { return line.span.first; });
}

}  // namespace fern::baker
