/*
 * Plays the requested clips and draws chosen frames of them into one image file. The library is
 * read first, a requested rig is wrapped in a clip of its own, and the roles join a rehearsal from
 * back to front. The frames to show are spread over the range and each gets a cell in the layout.
 * The rehearsal is then ticked from one picture to the next; it only runs forwards, so the frames
 * must ascend.
 */
#include <algorithm>
#include <cmath>
#include <iostream>

#include "content/pack.h"
#include "platform/sdl/content_folder.h"
#include "sheet/cell.h"
#include "sheet/rehearsal.h"

namespace fern::sheet {
namespace {

using namespace timeline;
using platform::sdl::Canvas;

constexpr int kPictureWidth = 1400;
constexpr int kSheetWidth = 1900;
constexpr int kGap = 4;
constexpr int kCaptionHeight = 24;

/// Makes a clip of the figure alone, and returns its name.
std::string addPortrait(Library& library, const std::string& rigName) {
    const auto rig = std::ranges::find(library.rigs, rigName, &Rig::name);
    if (rig == library.rigs.end()) throw std::invalid_argument("there is no rig \"" + rigName + '"');
    Symbol& portrait = library.symbols.emplace_back();
    portrait.name = "portrait of " + rigName;
    Layer& figure = portrait.layers.emplace_back();
    figure.kind = Layer::Kind::Figure;
    // The layer refers to its rig by index, so the order of the rigs must not change afterwards.
    figure.source = static_cast<int>(rig - library.rigs.begin());
    return portrait.name;
}

/// With a margin, and never taller than it is wide.
Rect frameAround(const Rect& bounds) {
    const double margin = 0.05 * std::max(bounds.width, bounds.height);
    const double height = bounds.height + 2 * margin;
    const double width = std::max(bounds.width + 2 * margin, height);
    // Bounds of 100 by 200 get a margin of 10 and a height of 220; the width of 120 is raised to
    // 220 as well, half of it on either side of the centre.
    return {bounds.centre().x - width / 2, bounds.top - margin, width, height};
}

// Evenly spaced with both ends included: 1 to 100 with at most 12 gives steps of 9, so 1, 10, 19
// and on to 100. The count is capped at the size of the range, so no frame comes twice. With a
// count of 1 only the first is left, and the division by count - 1 is not reached.
std::vector<int> spread(int from, int to, int most) {
    const int count = std::min(most, to - from + 1);
    std::vector<int> frames{from};
    for (int i = 1; i < count; ++i)
        frames.push_back(from + static_cast<int>(std::lround(1.0 * i * (to - from) / (count - 1))));
    return frames;
}

/// Where the cells lie. A single one fills the image, and has no caption.
class Layout {
public:
    // Twelve cells of a 4:3 view give ceil(sqrt(11.7)) = 4 columns and 3 rows. At a width of 1900
    // a cell is 1904 / 4 - 4 = 472 wide and 354 high, which makes the sheet 3 * (354 + 24) = 1134
    // high. The gap is added before dividing because the last column has none after it.
    Layout(const Request& request, int cells, const Rect& view)
        : columns_(std::min(cells, request.columns.value_or(columnsFor(cells, view)))),
          rows_((cells + columns_ - 1) / columns_),
          gap_(cells > 1 ? kGap : 0),
          caption_(cells > 1 ? kCaptionHeight : 0),
          width_(request.width.value_or(cells > 1 ? kSheetWidth : kPictureWidth)),
          cellWidth_(std::max(1, (width_ + gap_) / columns_ - gap_)),
          cellHeight_(std::max(1, static_cast<int>(std::lround(cellWidth_ * view.height / view.width)))) {}

    int width() const { return width_; }
    int height() const { return rows_ * (cellHeight_ + caption_); }
    Rect cell(int index) const {
        const int left = index % columns_ * (cellWidth_ + gap_);
        const int top = index / columns_ * (cellHeight_ + caption_) + caption_;
        return {1.0 * left, 1.0 * top, 1.0 * cellWidth_, 1.0 * cellHeight_};
    }

private:
    /// For a sheet that is somewhat wider than it is tall.
    static int columnsFor(int cells, const Rect& view) {
        return std::max(1, static_cast<int>(std::ceil(std::sqrt(1.3 * cells * view.height / view.width))));
    }

    // Members are initialised in this order, and the later ones are computed from the earlier, so
    // they must not be rearranged.
    int columns_;
    int rows_;
    int gap_;
    int caption_;
    int width_;
    int cellWidth_;
    int cellHeight_;
};

void drawSheet(Request request) {
    const auto folder = platform::sdl::contentFolder();
    Library library = content::readLibrary(folder);
    // The parser lets through either clips or a rig but not both, so from here on there is exactly
    // one lead at the front.
    if (!request.rig.empty()) request.clips.push_back({addPortrait(library, request.rig), 1});

    Role& lead = request.clips.front();
    const int length = lengthOf(library, lead.clip);
    // Without a range, showing begins where the lead starts. Without a start, the lead begins on
    // the first frame shown, or on its last frame if the range lies beyond its end; the ticks then
    // carry it round.
    const int from = request.from.value_or(lead.first.value_or(1));
    if (!lead.first) lead.first = std::min(from, length);
    // A held lead stays on its frame, so the count begins at the first picture. Otherwise CLIP@5
    // with --frames 20 needs 15 ticks before anything is drawn.
    int frame = lead.held ? from : *lead.first;
    if (frame > from) throw std::invalid_argument(lead.clip + " starts after the first frame that is to be shown");

    Rehearsal rehearsal(library);
    for (const auto* roles : {&request.backdrops, &request.clips, &request.foregrounds}) {
        for (const Role& role : *roles) rehearsal.add(role);
    }
    const Rect stage{0, 0, kStageWidth, kStageHeight};
    // A crop takes precedence. Otherwise clips show the whole stage, and a rig is framed by its
    // bounds, or by the stage if it has none.
    const Rect view =
        request.crop.value_or(request.rig.empty() ? stage : frameAround(rehearsal.frontBounds().value_or(stage)));

    const std::vector<int> frames = spread(from, request.to.value_or(length), request.count);
    const Layout layout(request, static_cast<int>(frames.size()), view);
    Canvas canvas(folder, layout.width(), layout.height());
    canvas.clear(0x2e2a3aff);
    for (int index = 0; const int shown : frames) {
        // The frame carries over between pictures, so only the difference is played.
        for (; frame < shown; ++frame) rehearsal.tick();
        const Rect target = layout.cell(index++);
        Cell cell(canvas, view, target);
        cell.paint(rehearsal.drawList());
        if (request.grid) cell.drawGrid();
        if (request.hits) {
            for (const auto& outline : rehearsal.hitOutlines()) cell.drawOutline(outline);
        }
        if (frames.size() > 1) {
            // This is the number counted from the request: frame 50 of a clip with 30 frames is
            // labelled 50.
            canvas.label(std::to_string(shown), {target.left + kGap, target.top - kCaptionHeight}, 19, 0xffffffff);
        }
    }
    const bool jpeg = request.out.extension() == ".jpg" || request.out.extension() == ".jpeg";
    canvas.save(request.out, jpeg ? Canvas::Format::Jpeg : Canvas::Format::Png);
}

}  // namespace
}  // namespace fern::sheet

// The try covers the whole body, so a bad argument and a failed drawing both end as one line on
// the error stream and exit code 1.
int main(int argc, char** argv) try {
    const auto request = fern::sheet::parseRequest({argv, static_cast<std::size_t>(argc)});
    if (request.help) {
        std::cout << fern::sheet::usage();
    } else {
        fern::sheet::drawSheet(request);
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "sheet: " << error.what() << '\n';
    return 1;
}
