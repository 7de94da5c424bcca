/*
 * Paints small draw lists, mostly through a Canvas, and reads the pixels back to compare them with
 * known colours or with another painting. The fixture writes its own test pictures into a scratch
 * folder, paints, saves a PNG and loads that into result_, from which at(), pixels() and inked()
 * read. So a test has to paint, or fill result_ itself, before it looks. Other tests go to the
 * mesh, the choice of picture size and the picture cache directly.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "platform/sdl/canvas.h"
#include "platform/sdl/mesh.h"
#include "platform/sdl/picture_cache.h"
#include "scratch_folder.h"

namespace fern::platform::sdl {
namespace {

using namespace timeline;

// Colours are written as at() returns them, without alpha. This one is what a cleared canvas shows
// where nothing is drawn.
constexpr Uint32 kPaper = 0xfffaf0;
constexpr Uint32 kRed = 0xff0000;
constexpr Uint32 kBlue = 0x0000ff;
constexpr Rect kView{0, 0, 400, 400};

class Drawing : public ::testing::Test {
protected:
    // Canvases here are opened on the scratch folder, so the fonts have to be found in it too.
    Drawing() { create_directory_symlink(std::filesystem::path(FERN_CONTENT_DIR) / "fonts", folder_ / "fonts"); }

    /// A square whose left half is red, whose top right quarter is blue, and whose last quarter is clear.
    std::string writeFlag(const std::string& file, int size) {
        // SDL hands out a new surface zeroed, so the quarter that is not filled stays fully
        // transparent.
        const SurfaceHandle pixels(SDL_CreateRGBSurfaceWithFormat(0, size, size, 0, SDL_PIXELFORMAT_ARGB8888));
        const SDL_Rect left{0, 0, size / 2, size};
        const SDL_Rect topRight{size / 2, 0, size / 2, size / 2};
        SDL_FillRect(pixels.get(), &left, 0xff000000 | kRed);
        SDL_FillRect(pixels.get(), &topRight, 0xff000000 | kBlue);
        IMG_SavePNG(pixels.get(), (folder_ / file).c_str());
        return file;
    }

    // Uses a new canvas each time, so nothing kept from an earlier painting can show. View and
    // target are the same, which makes one unit one pixel.
    void paint(const DrawList& list) {
        Canvas canvas(folder_.path(), 400, 400);
        paint(canvas, list, kView);
    }

    void paint(Canvas& canvas, const DrawList& list, const Rect& target) {
        canvas.clear(0xff);
        canvas.paint(list, kView, target);
        canvas.save(folder_ / "out.png", Canvas::Format::Png);
        const SurfaceHandle saved(IMG_Load((folder_ / "out.png").c_str()));
        // The loaded PNG may have another pixel layout, and at() reads whole 32-bit ARGB values.
        result_.reset(SDL_ConvertSurfaceFormat(saved.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }

    // Counts rows by width and not by pitch, which agrees because a row of 32-bit pixels needs no
    // padding.
    Uint32 at(int x, int y) const { return static_cast<const Uint32*>(result_->pixels)[y * result_->w + x] & 0xffffff; }

    std::vector<Uint8> pixels() const {
        const auto* bytes = static_cast<const Uint8*>(result_->pixels);
        return {bytes, bytes + std::ptrdiff_t{result_->pitch} * result_->h};
    }

    // Allows each byte a difference of 3 for rounding. The lambda takes ints so that the
    // subtraction cannot wrap, and paintings of different sizes are never alike.
    static bool alike(const std::vector<Uint8>& some, const std::vector<Uint8>& others) {
        return std::ranges::equal(some, others, [](int a, int b) { return std::abs(a - b) <= 3; });
    }

    /// Flags over one another: mirrored, stretched, turned, and one translucent.
    DrawList heap() const {
        DrawList list;
        // Odd flags are mirrored and twice as wide, each third one is turned by 45 degrees, and
        // red grows from 0 to 0.8. Flag 3, for example, is mirrored and unturned at (113, 169),
        // since 213 % 200 is 13.
        for (int i = 0; i < 9; ++i) {
            const Point scale{i % 2 == 0 ? 1.0 : -2.0, 1};
            const Tint tint{.red = 0.1F * static_cast<float>(i), .alpha = i == 7 ? 0.5F : 1};
            const Matrix place = Matrix::placing({100.0 + i * 71 % 200, 100.0 + i * 23}, i % 3 == 2 ? 45 : 0, scale);
            list.emplace_back(PictureDraw{&flag_, place, tint, nullptr, {}});
        }
        return list;
    }

    /// Around all that is not blank paper, between two rows.
    SDL_Rect inked(int top, int bottom) const {
        std::vector<SDL_Point> points;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < result_->w; ++x) {
                if (at(x, y) != kPaper) points.push_back({x, y});
            }
        }
        // Stays all zeros if there is no ink, as SDL then leaves the box untouched.
        SDL_Rect box{};
        SDL_EnclosePoints(points.data(), static_cast<int>(points.size()), nullptr, &box);
        return box;
    }

    // Must be declared before flag_, whose initializer already writes a file into it.
    test::ScratchFolder folder_;
    // The box is centred on the origin with one unit to a pixel, so a flag moved to (200, 200)
    // covers 100 to 300 both ways.
    Picture flag_{"flag", {writeFlag("flag.png", 200)}, {-100, -100, 200, 200}};
    /// Lays the flag out as it is, but drawn as a skin on one bone.
    std::array<Matrix, 1> bones_{Matrix{}};
    Skin flat_{{{-100, -100, {0}, {1}}, {100, -100, {0}, {1}}, {-100, 100, {0}, {1}}, {100, 100, {0}, {1}}},
               {0, 1, 2, 2, 1, 3}};
    SurfaceHandle result_;
};

// Samples the middle of each quarter in the order top left, top right, bottom left, bottom right.
// A turn of 90 degrees is clockwise: the red half comes to the top and the blue quarter to the
// bottom right. At an alpha of 0.2, red over paper keeps four fifths of the paper's green, 0.8 *
// 250 = 200, or 0xc8.
TEST_F(Drawing, PlacesMirrorsTurnsAndTints) {
    struct Case {
        double turn;
        Point scale;
        Tint tint;
        std::array<Uint32, 4> quarters;
    };
    const std::vector<Case> cases{
        {0, {1, 1}, {}, {kRed, kBlue, kRed, kPaper}},
        {0, {-1, 1}, {}, {kBlue, kRed, kPaper, kRed}},
        {90, {1, 1}, {}, {kRed, kRed, kPaper, kBlue}},
        {0, {1, 1}, {.red = 0}, {0, kBlue, 0, kPaper}},
        {0, {1, 1}, {.alpha = 0.2F}, {0xffc8c0, 0xccc8f3, 0xffc8c0, kPaper}},
    };
    for (const auto& [turn, scale, tint, quarters] : cases) {
        paint({PictureDraw{&flag_, Matrix::placing({200, 200}, turn, scale), tint, nullptr, {}}});
        EXPECT_EQ((std::array{at(150, 150), at(250, 150), at(150, 250), at(250, 250)}), quarters);
    }
}

TEST_F(Drawing, LeavesNoSeamBetweenSolidAndTranslucentParts) {
    // The red half then spans 17.3 to 200.3 across and 29.5 to 371.5 down. The loops stay a few
    // pixels inside that, away from its blended edges.
    paint({PictureDraw{&flag_, Matrix::placing({200.3, 200.5}, 0, {1.83, 1.71}), {}, nullptr, {}}});
    for (int y = 32; y < 370; ++y) {
        for (int x = 20; x < 197; ++x) ASSERT_EQ(at(x, y), kRed) << x << ", " << y;
    }
}

TEST_F(Drawing, WhatIsSparedBehindSolidPicturesMakesNoDifference) {
    // Pictures that bend are drawn whole, and hide nothing.
    const auto pixelsWith = [&](const Skin* skin) {
        DrawList list = heap();
        for (auto& item : list) {
            std::get<PictureDraw>(item).skin = skin;
            std::get<PictureDraw>(item).bones = bones_;
        }
        paint(list);
        return pixels();
    };
    // With an identity bone the skin changes no shape, so the two paintings may differ only by
    // what was left out behind solid parts.
    EXPECT_TRUE(alike(pixelsWith(nullptr), pixelsWith(&flat_)));
}

// Shows one changing list on a canvas that lives through all the changes, and compares it each
// time with a new canvas that has nothing to keep. The changes add up, each one starting from the
// list that the one before has left.
TEST_F(Drawing, WhatIsKeptFromEarlierFramesMakesNoDifference) {
    // Has the flag's box but half its pixels a side, so that only the picture changes and not its
    // place.
    const Picture other{"other", {writeFlag("other.png", 100)}, flag_.box};
    DrawList list = heap();
    // Its red half spans 0 to 500 across and 0 to 400 down, so it covers the whole view with solid
    // red. It also moves the heap up by one: flag 0 is now item 1.
    list.insert(list.begin(), PictureDraw{&flag_, Matrix::placing({500, 200}, 0, {5, 2}), {}, nullptr, {}});
    list.emplace_back(TextDraw{"1/10", {.size = 60}, Matrix::translation({20, 20}), {}});
    // Looks the item up at each call, since erasing shifts the list. The changes that go by index
    // come before the erasures for the same reason.
    const auto picture = [&](int index) -> PictureDraw& { return std::get<PictureDraw>(list[index]); };
    Rect target = kView;
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"nothing", [] {}},
        {"a move in the middle", [&] { picture(3).matrix.tx += 37; }},
        // A skin is drawn whole, so what lies still in front of it must be drawn after it.
        {"a bend at the back",
         [&] {
             picture(1).skin = &flat_;
             picture(1).bones = bones_;
         }},
        {"a tint at the back", [&] { picture(0).tint.red = 0.5F; }},
        {"another picture", [&] { picture(9).picture = &other; }},
        {"another text", [&] { std::get<TextDraw>(list.back()).text = "2/10"; }},
        {"another order", [&] { std::swap(list[5], list[6]); }},
        {"one gone", [&] { list.erase(list.begin() + 7); }},
        {"the ground gone", [&] { list.erase(list.begin()); }},
        {"another window",
         [&] {
             target = {30, 10, 365, 365};
         }},
    };

    Canvas window(folder_.path(), 400, 400, Sharpness::Prompt);
    for (const auto& [what, change] : changes) {
        change();
        Canvas fresh(folder_.path(), 400, 400);
        paint(fresh, list, target);
        const auto expected = pixels();
        // It moves, it is found still and kept, and it is copied.
        for (int frame = 0; frame < 3; ++frame) {
            paint(window, list, target);
            EXPECT_TRUE(alike(pixels(), expected)) << what << ", frame " << frame;
        }
    }
}

TEST_F(Drawing, TheSoftwareRendererTakesLargePatchesInSmallerPieces) {
    // It is what draws where there is no graphics card. On a triangle of hundreds of pixels a side it overflowed, and
    // read far outside the picture.
    const SurfaceHandle screen(SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 0, SDL_PIXELFORMAT_ARGB8888));
    const RendererHandle renderer(SDL_CreateSoftwareRenderer(screen.get()));
    const SurfaceHandle flag(IMG_Load((folder_ / writeFlag("stage.png", 2048)).c_str()));
    const TextureHandle texture(SDL_CreateTextureFromSurface(renderer.get(), flag.get()));
    const SDL_Rect patch{144, 208, 752, 560};
    // The matrix makes the picture 1024 pixels a side, half its own size, so its colours change at
    // 512 both ways. Without blending, the clear quarter is copied as 0.
    Mesh::within({&patch, 1}, Matrix{1024, 0, 0, 1024, 0, 0}, {0xff, 0xff, 0xff, 0xff})
        .draw(*renderer, *texture, SDL_BLENDMODE_NONE);
    // SDL may hold drawing commands back until the renderer presents, so the surface is read only
    // after this.
    SDL_RenderPresent(renderer.get());
    result_.reset(SDL_ConvertSurfaceFormat(screen.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    for (int y = patch.y; y < patch.y + patch.h; ++y) {
        for (int x = patch.x; x < patch.x + patch.w; ++x) {
            ASSERT_EQ(at(x, y), x < 512 ? kRed : y < 512 ? kBlue : 0) << x << ", " << y;
        }
    }
}

TEST_F(Drawing, ASkinTakesACoarserNetOnlyWhileItIsHardlyBent) {
    // The coarser net holds only the top left half, so that it shows which was drawn.
    Skin skin{{{-100, -100, {0}, {1}}, {100, -100, {1}, {1}}, {-100, 100, {0}, {1}}, {100, 100, {1}, {1}}},
              {0, 1, 2, 2, 1, 3}};
    skin.coarser.push_back({skin.vertices, {0, 1, 2}});
    for (const auto& [turn, colour] : {std::pair{0.2, kPaper}, {3.0, kBlue}}) {
        // The left edge hangs on the resting bone and the right edge on the turned one. The right
        // corners, 141 units from the centre, move by about half a unit at 0.2 degrees and by
        // about 7 at 3 degrees.
        const std::array bones{Matrix{}, Matrix::placing({}, turn, {1, 1})};
        paint({PictureDraw{&flag_, Matrix::translation({200, 200}), {}, &skin, bones}});
        // This point lies 85 right of the centre and 20 above it, which is outside the top left
        // half. So the coarser net leaves paper there, and the full one blue.
        EXPECT_EQ(at(285, 180), colour) << turn;
    }
}

TEST_F(Drawing, ASkinFollowsItsBonesAlsoFromOffTheStage) {
    const Skin skin{{{-100, -100, {0}, {1}}, {100, -100, {1}, {1}}, {-100, 100, {0}, {1}}, {100, 100, {1}, {1}}},
                    {0, 1, 2, 2, 1, 3}};
    // The left edge comes to -100 + 1100 - 1000 = 0 and the right one to 100 + 1300 - 1000 = 400.
    // Without its bones the picture would lie wholly to the left of the stage.
    const std::array bones{Matrix::translation({1100, 0}), Matrix::translation({1300, 0})};
    paint({PictureDraw{&flag_, Matrix::translation({-1000, 100}), {}, &skin, bones}});
    EXPECT_EQ((std::array{at(190, 50), at(390, 50), at(390, 150)}), (std::array{kRed, kBlue, kPaper}));
}

TEST_F(Drawing, GoesOnPastMissingAndDamagedPictures) {
    // Sixty bytes keep the PNG's signature and header, 33 bytes together, but cut off its pixels.
    resize_file(folder_ / writeFlag("short.png", 200), 60);
    const Picture missing{"missing", {"missing.png"}, kView};
    const Picture damaged{"damaged", {"short.png"}, kView};
    paint({PictureDraw{&missing, {}, {}, nullptr, {}}, PictureDraw{&damaged, {}, {}, nullptr, {}},
           PictureDraw{&flag_, Matrix::translation({300, 300}), {}, nullptr, {}}});
    // Red shows that the flag after the two bad pictures was still drawn. The other point lies
    // inside their boxes but outside the flag, and must stay blank.
    EXPECT_EQ(at(250, 250), kRed);
    EXPECT_EQ(at(150, 150), kPaper);
}

TEST_F(Drawing, WrapsTextAndCentresEachLine) {
    const TextStyle style{.size = 50, .align = TextStyle::Align::Centre, .width = 300};
    paint({TextDraw{"HOH HOH HOH", style, Matrix::translation({200, 100}), {}}});
    // Row 160 parts the two lines. The second has to be wider than 50, so that an empty or nearly
    // empty line does not pass.
    const SDL_Rect first = inked(0, 160);
    const SDL_Rect second = inked(160, 400);
    EXPECT_LE(first.w, 300);
    EXPECT_GT(second.w, 50);
    // Both lines have the same letters, so the tops of their ink are one line height apart: 60, or
    // 1.2 times the size.
    EXPECT_NEAR(second.y - first.y, 60, 1);
    for (const SDL_Rect& line : {first, second}) EXPECT_NEAR(line.x + line.w / 2.0, 200, 3);
}

TEST(PictureSizes, TakesTheSmallestThatIsStillSharp) {
    const Picture picture{"", {"full", "half", "quarter"}, {}, 1.5};
    // The choice passes from the full size to the half between scales 0.9 and 0.88, and from the
    // half to the quarter between 0.5 and 0.4. Beyond either end it stays at the largest or the
    // smallest.
    const std::vector<std::pair<double, std::size_t>> cases{{9, 0}, {0.9, 0}, {0.88, 1}, {0.5, 1}, {0.4, 2}, {0, 2}};
    for (const auto& [scale, size] : cases) EXPECT_EQ(sizeFor(picture, scale), size) << scale;
}

TEST_F(Drawing, TheCacheSharpensInTheEndAndLetsGoOfThePageBefore) {
    const SurfaceHandle screen(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 0, SDL_PIXELFORMAT_RGBA32));
    const RendererHandle renderer(SDL_CreateSoftwareRenderer(screen.get()));
    PictureCache cache(*renderer, folder_.path(), Sharpness::Prompt);
    // Each call stands for a frame that wishes for this one picture, and returns the width of the
    // texture it was given, which need not be the size wished for.
    const auto widthDrawn = [&](const Picture& picture, std::size_t size) {
        PictureCache::Wish wish{&picture, size};
        cache.fetch({&wish, 1});
        int width = 0;
        SDL_QueryTexture(wish.sprite->texture.get(), nullptr, nullptr, &width, nullptr);
        return width;
    };

    const Picture backdrop{"", {writeFlag("full.png", 2000), writeFlag("half.png", 1000)}, {}};
    // Nothing of this picture is held yet, so the half size has to come in this very call. The
    // full one may come later, with the half standing in until then.
    EXPECT_EQ(widthDrawn(backdrop, 1), 1000);
    while (widthDrawn(backdrop, 0) != 2000) std::this_thread::yield();

    widthDrawn(flag_, 0);
    // One frame without the backdrop is enough to let its full size go, though smaller ones may
    // stay for a while.
    EXPECT_LT(cache.bytesHeld(), 2000 * 2000 * 4);
    // After a minute of frames only the flag is left, at four bytes a pixel.
    for (int frame = 0; frame < 60 * kFramesPerSecond; ++frame) widthDrawn(flag_, 0);
    EXPECT_EQ(cache.bytesHeld(), 200 * 200 * 4);
}

}  // namespace
}  // namespace fern::platform::sdl
