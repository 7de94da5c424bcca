#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fern::baker {

/// A line of a source file.
struct Origin {
    std::string file;
    int line = 0;
};

/// The text with every byte that a terminal would not show as a letter, such as a control character or a byte that
/// is not part of UTF-8, written as \xNN. Line breaks and tabs stay.
std::string printable(std::string_view text);

/// A mistake in the content. It stops the build, and reads like a compiler's message, in which what the content holds
/// is printable.
class Mistake : public std::runtime_error {
public:
    Mistake(const Origin& origin, const std::string& cause)
        : std::runtime_error(printable(origin.file + ":" + std::to_string(origin.line) + ": " + cause)) {}
};

struct Folders {
    std::filesystem::path assets;
    /// The content folder that the app reads.
    std::filesystem::path output;
    /// Keeps slow results under a fingerprint of all that went into them. Several builds may share it.
    std::filesystem::path cache;
};

std::string readFile(const std::filesystem::path& path);
/// Makes the folders on the way, and never leaves half a file for another build to find.
void writeFile(const std::filesystem::path& path, std::string_view bytes);
/// Leaves `path` untouched if it holds these bytes already.
void updateFile(const std::filesystem::path& path, std::string_view bytes);
/// All files below `folder` with that extension (".svg"), in order.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder, std::string_view extension);
/// Removes the files below `folder` with that extension that are not among `kept`.
void removeAllBut(const std::set<std::filesystem::path>& kept, const std::filesystem::path& folder,
                  std::string_view extension);

/// Sixteen hexadecimal digits.
std::string fingerprint(std::string_view bytes);

/// Runs `job` for 0 to `count` - 1 on all cores. The first exception ends it, and is thrown on.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace fern::baker
