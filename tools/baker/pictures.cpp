/*
 * Collects orders for pieces of drawing, bakes them to bitmaps and copies the files to the output
 * folder. `order` cuts a piece and returns its index, and `bake` keeps that order, so the index
 * holds for both lists it returns. A piece's fingerprint names its files in the cache, and a piece
 * whose label is there is not printed again. New or old, its box and coverage are read from the
 * label.
 */
#include "baker/pictures.h"

#include <iomanip>
#include <mutex>
#include <set>
#include <sstream>

#include "baker/bitmap.h"

namespace fern::baker {
namespace {

namespace fs = std::filesystem;

/// Part of every fingerprint: change it when the same piece should bake to another picture.
constexpr std::string_view kRecipe = "webp 2";
/// The screen has no smaller copies of its own, and a picture shown at under half its size would sparkle.
constexpr int kSizes = 3;
constexpr timeline::Rect kGrainTile{0, 0, 512, 512};
/// Enlarged grain looks like dirt.
constexpr double kLeastDensityForGrain = 0.75;

std::string fileOf(const std::string& key, int size) {
    return "pictures/" + key + "-" + std::to_string(size) + ".webp";
}

// Rounds up, so that a narrow strip at the right or lower edge still gets squares: a width of 20
// makes (20 + 7) / 8 = 3 columns. One pixel other than 0 inks its square.
Coverage coverageOf(const Bitmap& bitmap) {
    constexpr int kSide = Coverage::kSquarePixels;
    Coverage coverage{(bitmap.width + kSide - 1) / kSide, (bitmap.height + kSide - 1) / kSide, {}};
    coverage.squares.assign(static_cast<std::size_t>(coverage.columns) * coverage.rows, '.');
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.sample(x, y) == 0) continue;
            coverage.squares[static_cast<std::size_t>(y / kSide) * coverage.columns + x / kSide] = '#';
        }
    }
    return coverage;
}

/// The label is written last, so it vouches for the bitmaps.
void store(Print print, const fs::path& cache, const std::string& key, const fs::path& label) {
    // Measured before the loop, which replaces the bitmap by its halves.
    const Coverage coverage = coverageOf(print.bitmap);
    for (int size = 0; size < kSizes; ++size) {
        if (size > 0) print.bitmap = print.bitmap.halved();
        writeFile(cache / fileOf(key, size), print.bitmap.webp());
    }
    std::ostringstream text;
    // The squares hold no blanks, so `bake` can read them back as one word.
    text << std::setprecision(12) << print.box.left << ' ' << print.box.top << ' ' << print.box.width << ' '
         << print.box.height << ' ' << coverage.columns << ' ' << coverage.rows << ' ' << coverage.squares;
    writeFile(label, text.str());
}

void deliver(const std::vector<timeline::Picture>& pictures, const Folders& folders) {
    for (const auto& picture : pictures) {
        for (const auto& file : picture.files) {
            const fs::path path = folders.output / file;
            // The name carries the fingerprint, so a file already there counts as the same
            // picture.
            if (!fs::exists(path)) writeFile(path, readFile(folders.cache / file));
        }
    }
}

}  // namespace

int PictureOrders::order(const std::string& name, const Recolouring& colours, const Origin& user) {
    Cutting cutting = drawings_.cut(name, colours, user);
    // For markup that is already known the earlier place stands and the new cutting is dropped.
    const auto [place, isNew] = places_.emplace(cutting.markup, static_cast<int>(cuttings_.size()));
    if (isNew) cuttings_.push_back(std::move(cutting));
    return place->second;
}

BakedPictures PictureOrders::bake(const Folders& folders) const {
    const Cutting grainTile = drawings_.cut("paper#grain", {}, {(folders.assets / "paper.svg").string(), 1});
    Bitmap grain;
    std::once_flag grainIsMade;

    BakedPictures baked{std::vector<timeline::Picture>(cuttings_.size()), std::vector<Coverage>(cuttings_.size())};
    // Each call fills only its own place in lists that have their full size beforehand, so they
    // need no lock.
    inParallel(cuttings_.size(), [&](std::size_t i) {
        const Cutting& cutting = cuttings_[i];
        // With the recipe and the grain in the key, a change to either bakes all pictures anew.
        const std::string key = fingerprint(std::string(kRecipe) + grainTile.markup + cutting.markup);
        const fs::path label = folders.cache / "pictures" / (key + ".txt");
        if (!fs::exists(label)) {
            // The first call without a label draws the grain for all, and others that need it
            // wait.
            std::call_once(grainIsMade, [&] { grain = printView(grainTile, kGrainTile); });
            const bool grainy = cutting.grain && cutting.density >= kLeastDensityForGrain;
            store(print(cutting, grainy ? grain : Bitmap()), folders.cache, key, label);
        }

        timeline::Picture& picture = baked.pictures[i];
        Coverage& coverage = baked.coverage[i];
        picture.name = cutting.name;
        picture.density = cutting.density;
        for (int size = 0; size < kSizes; ++size) picture.files.push_back(fileOf(key, size));
        std::istringstream(readFile(label)) >> picture.box.left >> picture.box.top >> picture.box.width >>
            picture.box.height >> coverage.columns >> coverage.rows >> coverage.squares;
    });
    deliver(baked.pictures, folders);
    return baked;
}

}  // namespace fern::baker
