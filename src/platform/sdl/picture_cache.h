#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <span>

#include "platform/sdl/bitmap.h"
#include "platform/sdl/sharpness.h"
#include "platform/sdl/workers.h"
#include "timeline/picture.h"

namespace fern::platform::sdl {

/// Which of the picture's files suits `scale` screen pixels to a unit: the smallest that still looks sharp.
std::size_t sizeFor(const timeline::Picture& picture, double scale);

/// The textures of the pictures in use, and of a few that were in use a moment ago.
class PictureCache {
public:
    struct Sprite {
        TextureHandle texture;
        Coverage coverage;
    };

    struct Wish {
        const timeline::Picture* picture = nullptr;
        std::size_t size = 0;
        /// The answer, good until the next frame; null if the file is missing or damaged.
        const Sprite* sprite = nullptr;
    };

    PictureCache(SDL_Renderer& renderer, std::filesystem::path contentFolder, Sharpness sharpness);

    /// Answers all the wishes of one frame, decoding what is missing side by side.
    void fetch(std::span<Wish> wishes);
    std::size_t bytesHeld() const;

private:
    using Key = std::pair<const timeline::Picture*, std::size_t>;

    struct Entry {
        /// Valid until the sprite is made.
        std::future<Bitmap> decoding;
        Sprite sprite;
        std::size_t bytes = 0;
        long lastWanted = 0;
    };

    Entry& want(const Wish& wish);
    Entry* standInFor(const Wish& wish);
    void finish(Entry& entry);
    void evict();

    using FormatHandle = Handle<SDL_PixelFormat, SDL_FreeFormat>;

    SDL_Renderer& renderer_;
    std::filesystem::path folder_;
    Sharpness sharpness_;
    std::map<Key, Entry> entries_;
    long frame_ = 0;
    /// SDL shares one account of each pixel format among all the pictures in it, made with the first of them and freed
    /// with the last. Made before the workers start, those that pictures are decoded into are never made or freed by
    /// two workers at once, under a lock of SDL's own that the thread sanitizer cannot see.
    std::array<FormatHandle, 2> formats_{FormatHandle(SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32)),
                                         FormatHandle(SDL_AllocFormat(SDL_PIXELFORMAT_RGB24))};
    Workers workers_;
};

}  // namespace fern::platform::sdl
