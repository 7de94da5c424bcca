#include "platform/sdl/picture_cache.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <functional>

namespace fern::platform::sdl {
namespace {

/// Fewer bitmap pixels to a screen pixel than this look soft.
constexpr double kLeastSharpness = 0.85;

/// What is not being drawn is kept for this long, and up to this much: enough for the blinks and props of a page,
/// but not for the page before.
constexpr long kIdleFrames = 20L * timeline::kFramesPerSecond;
constexpr std::size_t kIdleBytes = 8 << 20;

}  // namespace

std::size_t sizeFor(const timeline::Picture& picture, double scale) {
    std::size_t size = 0;
    for (double half = picture.density / 2; size + 1 < picture.files.size() && half >= scale * kLeastSharpness;
         half /= 2) {
        ++size;
    }
    return size;
}

PictureCache::PictureCache(SDL_Renderer& renderer, std::filesystem::path contentFolder, Sharpness sharpness)
    : renderer_(renderer),
      folder_(std::move(contentFolder)),
      sharpness_(sharpness),
      workers_(std::clamp(std::thread::hardware_concurrency(), 2U, 6U)) {
    // Left to the first use, the decoders would be set up by several workers at once.
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG | IMG_INIT_WEBP);
}

void PictureCache::fetch(std::span<Wish> wishes) {
    ++frame_;
    std::vector<Entry*> chosen;
    chosen.reserve(wishes.size());
    for (const Wish& wish : wishes) {
        Entry& best = want(wish);
        const bool late = best.decoding.valid() && !isReady(best.decoding);
        Entry* standIn = late && sharpness_ == Sharpness::Prompt ? standInFor(wish) : nullptr;
        chosen.push_back(standIn ? standIn : &best);
        chosen.back()->lastWanted = frame_;
    }
    // Before the uploads, so that two pages are never held at once.
    evict();
    for (std::size_t i = 0; i < wishes.size(); ++i) {
        finish(*chosen[i]);
        wishes[i].sprite = chosen[i]->sprite.texture ? &chosen[i]->sprite : nullptr;
    }
}

std::size_t PictureCache::bytesHeld() const {
    std::size_t bytes = 0;
    for (const auto& [key, entry] : entries_) bytes += entry.bytes;
    return bytes;
}

PictureCache::Entry& PictureCache::want(const Wish& wish) {
    const auto [place, isNew] = entries_.try_emplace({wish.picture, wish.size});
    Entry& entry = place->second;
    if (isNew) {
        entry.decoding =
            workers_.start([file = folder_ / wish.picture->files[wish.size]] { return decodeBitmap(file); });
    }
    entry.lastWanted = frame_;
    return entry;
}

PictureCache::Entry* PictureCache::standInFor(const Wish& wish) {
    for (auto other = entries_.lower_bound({wish.picture, 0});
         other != entries_.end() && other->first.first == wish.picture; ++other) {
        // A thumbnail from another page would show as a blur.
        if (other->second.sprite.texture && other->first.second <= wish.size + 1) return &other->second;
    }
    return nullptr;
}

void PictureCache::finish(Entry& entry) {
    if (!entry.decoding.valid()) return;
    Bitmap bitmap = entry.decoding.get();
    if (!bitmap.pixels) return;
    entry.sprite = {upload(renderer_, *bitmap.pixels), std::move(bitmap.coverage)};
    entry.bytes = static_cast<std::size_t>(bitmap.pixels->pitch) * bitmap.pixels->h;
}

void PictureCache::evict() {
    std::vector<decltype(entries_)::iterator> idle;
    for (auto place = entries_.begin(); place != entries_.end(); ++place) {
        if (place->second.lastWanted != frame_) idle.push_back(place);
    }
    std::ranges::sort(idle, std::greater{}, [](auto place) { return place->second.lastWanted; });
    std::size_t kept = 0;
    bool dropped = false;
    for (const auto place : idle) {
        const Entry& entry = place->second;
        if (entry.decoding.valid() || kept + entry.bytes > kIdleBytes || frame_ - entry.lastWanted > kIdleFrames) {
            dropped = dropped || entry.bytes > 0;
            entries_.erase(place);
        } else {
            kept += entry.bytes;
        }
    }
    // Pictures leave mostly with their page, and the page's many small things have just left the heap too: give the
    // memory back before the next page's pictures come in, rather than leave it scattered through the heap.
    if (dropped) malloc_trim(0);
}

}  // namespace fern::platform::sdl
