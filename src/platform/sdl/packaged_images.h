/*
 * Owns the pictures it hands out; a map does not move its entries, so the pointers hold for as
 * long as this object lives.
 */
#pragma once

#include <filesystem>
#include <map>

#include "platform/images.h"

namespace fern::platform::sdl {

class PackagedImages final : public Images {
public:
    explicit PackagedImages(std::filesystem::path contentFolder) : folder_(std::move(contentFolder)) {}

    const timeline::Picture* load(const std::string& path) override;

private:
    std::filesystem::path folder_;
    std::map<std::string, timeline::Picture> pictures_;
};

}  // namespace fern::platform::sdl
