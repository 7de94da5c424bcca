#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "timeline/geometry.h"

namespace fern::sheet {

/// CLIP, CLIP@FIRST or CLIP@FRAME!
struct Role {
    std::string clip;
    std::optional<int> first;
    bool held = false;
};

struct Request {
    bool help = false;
    /// The first is the one whose frames are counted.
    std::vector<Role> clips;
    std::vector<Role> backdrops;
    std::vector<Role> foregrounds;
    std::string rig;

    std::optional<int> from;
    std::optional<int> to;
    int count = 12;
    std::optional<int> columns;
    std::optional<int> width;
    std::optional<timeline::Rect> crop;
    bool hits = false;
    bool grid = false;
    std::filesystem::path out;
};

std::string_view usage();

/// Throws a std::invalid_argument that says what is wrong.
Request parseRequest(std::span<char*> arguments);

}  // namespace fern::sheet
