#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "timeline/library.h"

namespace fern::content {

/// The file within the content folder that holds every timeline and rig.
constexpr std::string_view kPackFile = "book.pack";

/// The content is missing or damaged; `what()` is one line for the user.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string pack(const timeline::Library& library);
/// The records of a library as `pack` writes them, with the signature and the checksum put before them.
std::string seal(std::string_view records);
/// Throws a ContentError, also where a number in a whole pack is out of range.
timeline::Library unpack(std::string_view bytes);

timeline::Library readLibrary(const std::filesystem::path& contentFolder);

}  // namespace fern::content
