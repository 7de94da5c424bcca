#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "baker/node.h"

namespace fern::baker {

/// A stretch of frames, both ends included. Frame 0 stands for how things are before the clip starts.
struct Span {
    int first = 0;
    int last = 0;

    int length() const { return last - first + 1; }
    bool contains(int frame) const { return first <= frame && frame <= last; }
    /// The share of the span that is over once `frame` is shown.
    double share(int frame) const { return static_cast<double>(frame - first + 1) / length(); }
};

/// "12" or "12-30", within a clip of so many frames.
Span parseSpan(const std::string& text, int frames, const Origin& origin);
/// "#rrggbb" or "#rgb"
std::uint32_t parseColour(const std::string& text, const Origin& origin);
std::vector<std::string> split(const std::string& text, char separator);

/// The words of one script line, which are used up as they are read.
class Words {
public:
    Words(const std::string& line, Origin origin);

    const Origin& origin() const { return origin_; }
    bool empty() const { return words_.empty(); }
    /// "" at the end.
    std::string peek() const { return empty() ? "" : words_.front(); }
    std::string next(const std::string& wanted);
    double nextNumber();
    bool atNumber() const;

    /// Takes `name=value` out from anywhere in the line.
    std::optional<std::string> option(const std::string& name);
    std::optional<double> numberOption(const std::string& name);
    /// Takes a lone word out from anywhere in the line.
    bool flag(const std::string& name);
    void expectEnd() const;

    [[noreturn]] void refuse(const std::string& cause) const { throw Mistake(origin_, cause); }

private:
    std::deque<std::string> words_;
    Origin origin_;
};

struct Line {
    Span span;
    Words words;
};

/// The lines of a script for so many frames, as they were written.
std::vector<Line> parseScript(const Node& script, int frames);
/// Into the order in which they begin; lines that begin together stay as they were written.
void sortByStart(std::vector<Line>& lines);

}  // namespace fern::baker
