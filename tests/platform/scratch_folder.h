/*
 * Gives a test a directory of its own under the temporary one, and removes it with its contents on
 * destruction.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fern::test {

/// An empty folder that is gone after the test.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = ::testing::TempDir() + "fern-valley-XXXXXX";
        // Writes the unique name over the X's, so it needs a string that can be changed.
        path_ = mkdtemp(pattern.data());
    }
    ~ScratchFolder() { remove_all(path_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace fern::test
