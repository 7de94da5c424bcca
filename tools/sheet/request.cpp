/*
 * Turns the command line into a request, or throws with a message that says what was expected. The
 * option loop hands each value to a small reader, which checks the whole text against a pattern
 * before converting any number. Plain words become roles in whichever list is current: the clips,
 * the backdrops or the foregrounds. What depends on several options together is checked only after
 * the loop.
 */
#include "sheet/request.h"

#include <getopt.h>

#include <array>
#include <regex>
#include <stdexcept>

namespace fern::sheet {
namespace {

// The result points into the text instead of copying it, so the text must outlive it. The readers
// below use the parts while their own argument is still there.
std::smatch match(const std::string& text, const std::string& pattern, const std::string& expected) {
    std::smatch parts;
    if (!std::regex_match(text, parts, std::regex(pattern))) {
        throw std::invalid_argument("expected " + expected + ", not \"" + text + '"');
    }
    return parts;
}

// From 1 to 99999, without sign or leading zero, so std::stoi can neither fail nor overflow on it.
// The parentheses count as a group in every pattern built from it.
constexpr const char* kCount = "([1-9][0-9]{0,4})";

int countIn(const std::string& text) {
    return std::stoi(match(text, kCount, "a number above 0")[1]);
}

Role roleIn(const std::string& text) {
    // "Walk@12!" gives the clip Walk, frame 12 and held; "Walk" alone has no frame. The mark is
    // allowed only after a frame, so "Walk!" is refused, and a clip's name can contain neither
    // sign.
    const auto parts = match(text, std::string("([^@!]+)(?:@") + kCount + "(!)?)?", "CLIP, CLIP@FIRST or CLIP@FRAME!");
    return {parts[1], parts[2].matched ? std::optional(std::stoi(parts[2])) : std::nullopt, parts[3].matched};
}

void readFrames(const std::string& text, Request& request) {
    const auto parts = match(text, std::string(kCount) + "(?:-" + kCount + ")?", "a frame or FIRST-LAST");
    request.from = std::stoi(parts[1]);
    // A single frame is a range of one: "7" reads as 7 to 7.
    request.to = parts[2].matched ? std::stoi(parts[2]) : request.from;
    if (request.to < request.from) throw std::invalid_argument("the frames " + text + " run backwards");
}

timeline::Rect cropIn(const std::string& text) {
    // Width and height use the count pattern and so are at least 1, which matters because the
    // drawing divides by them.
    const auto parts =
        match(text, std::string("(-?[0-9]+),(-?[0-9]+),") + kCount + ',' + kCount, "LEFT,TOP,WIDTH,HEIGHT");
    return {std::stod(parts[1]), std::stod(parts[2]), std::stod(parts[3]), std::stod(parts[4])};
}

}  // namespace

// The defaults quoted here, 12 frames and widths of 1400 and 1900, are set elsewhere and must be
// changed together with this text.
std::string_view usage() {
    return R"(usage: scripts/sheet CLIP[@FIRST] [CLIP@FIRST ...] [OPTIONS] --out FILE.png|.jpg
       scripts/sheet --rig NAME [--grid] [--width PIXELS] --out FILE.png|.jpg

Plays clips without the book's scripts, frame by frame, and draws some of their frames on one sheet.

  CLIP               the clip whose frames are counted; it starts on the first frame that is shown
  CLIP@FIRST         starts on that frame; further clips start together with the first and run in step
  CLIP@FRAME!        rests on that frame, while what is nested in it moves on
  --rig NAME         a figure as it is drawn, fitted to the picture
  --frames A[-B]     one frame or a range (all of them if left out); beyond its end the clip goes round again
  --count N          how many frames of the range are shown (12)
  --columns C        how many of them stand in a row
  --over CLIP ...    backdrops, back to front (blank paper if there are none)
  --under CLIP ...   foregrounds
  --crop L,T,W,H     the part of the stage to show; L and T may be negative
  --width PIXELS     of the whole image (1400 for one frame, 1900 for several)
  --hits             outlines the hit shapes
  --grid             draws coordinate lines
)";
}

Request parseRequest(std::span<char*> arguments) {
    // Word must be 1, the value getopt_long returns for a plain word in this mode. The others
    // follow from 2 and stay clear of it, and of the '?' that reports an unknown option or a
    // missing value.
    enum Option { Word = 1, Help, Rig, Frames, Count, Columns, Over, Under, Crop, Width, Hits, Grid, Out };
    // The empty entry at the end tells getopt_long where the table stops, so the size is one more
    // than the number of options.
    constexpr std::array<option, 13> kOptions{{
        {"help", no_argument, nullptr, Help},
        {"rig", required_argument, nullptr, Rig},
        {"frames", required_argument, nullptr, Frames},
        {"count", required_argument, nullptr, Count},
        {"columns", required_argument, nullptr, Columns},
        {"over", no_argument, nullptr, Over},
        {"under", no_argument, nullptr, Under},
        {"crop", required_argument, nullptr, Crop},
        {"width", required_argument, nullptr, Width},
        {"hits", no_argument, nullptr, Hits},
        {"grid", no_argument, nullptr, Grid},
        {"out", required_argument, nullptr, Out},
        {},
    }};

    Request request;
    std::vector<Role>* roles = &request.clips;
    int option = 0;
    // The "-" has plain words delivered in their place, so that they belong to the --over or --under before them.
    while ((option = getopt_long(static_cast<int>(arguments.size()), arguments.data(), "-", kOptions.data(),
                                 nullptr)) != -1) {
        // Any option ends the list before it: in "--over A B --grid C", A and B are backdrops and
        // C is a clip again. The reset comes before the switch so that --over and --under can then
        // choose their own list.
        if (option != Word) roles = &request.clips;
        switch (option) {
            case Word: roles->push_back(roleIn(optarg)); break;
            // Returns before the checks at the end, so help needs neither a clip nor an output
            // file.
            case Help: request.help = true; return request;
            case Rig: request.rig = optarg; break;
            case Frames: readFrames(optarg, request); break;
            case Count: request.count = countIn(optarg); break;
            case Columns: request.columns = countIn(optarg); break;
            case Over: roles = &request.backdrops; break;
            case Under: roles = &request.foregrounds; break;
            case Crop: request.crop = cropIn(optarg); break;
            case Width: request.width = countIn(optarg); break;
            case Hits: request.hits = true; break;
            case Grid: request.grid = true; break;
            case Out: request.out = optarg; break;
            default: throw std::invalid_argument("--help lists the options");
        }
    }
    // Equal means both are missing or both are given. Drawing relies on this, as it takes the
    // first clip without looking whether there is one.
    if (request.clips.empty() == request.rig.empty()) throw std::invalid_argument("name either a clip or a --rig");
    if (request.out.empty()) throw std::invalid_argument("--out must name the file to write");
    return request;
}

}  // namespace fern::sheet
