/*
 * Gives the baker printable text, file access, fingerprints and a parallel loop. Files are written
 * through a draft that is renamed into place, and updateFile compares first, so unchanged bytes
 * cause no write. The functions share no state, and a file that cannot be opened or written ends
 * in an exception.
 */
#include "baker/support.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <iomanip>
#include <random>
#include <sstream>
#include <thread>

namespace fern::baker {

namespace fs = std::filesystem;

namespace {

/// How many bytes the UTF-8 letter that starts at `at` takes, or 0 if none does.
std::size_t letterAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    if (first == '\n' || first == '\t') return 1;
    if (first < 0x20 || first == 0x7f) return 0;
    if (first < 0x80) return 1;
    // 0xc0 and 0xc1 are left out because they could only start a two-byte way of writing ASCII.
    // 0xc3 gives 2, but if the text ends right after it, the check below refuses it.
    const std::size_t length = first >= 0xc2 && first <= 0xdf   ? 2
                               : first >= 0xe0 && first <= 0xef ? 3
                               : first >= 0xf0 && first <= 0xf4 ? 4
                                                                : 0;
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t i = at + 1; i < at + length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
    }
    // Neither a longer way of writing a shorter letter, nor a surrogate, nor beyond the last letter.
    const unsigned char second = byte(at + 1);
    if ((first == 0xe0 && second < 0xa0) || (first == 0xed && second >= 0xa0) || (first == 0xf0 && second < 0x90) ||
        (first == 0xf4 && second >= 0x90)) {
        return 0;
    }
    return length;
}

}  // namespace

std::string printable(std::string_view text) {
    std::string shown;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t length = letterAt(text, at); length > 0) {
            shown.append(text.substr(at, length));
            at += length;
            continue;
        }
        constexpr std::string_view kDigits = "0123456789abcdef";
        // Only one byte is passed over, so the next gets its own chance to start a letter: 0xe2
        // followed by A comes out as \xe2A.
        const auto byte = static_cast<unsigned char>(text[at++]);
        shown.append("\\x").push_back(kDigits[byte >> 4]);
        shown.push_back(kDigits[byte & 0xf]);
    }
    return shown;
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // The draft lies in the target's own folder so that the rename stays on one file system. The
    // random ending makes it unlikely that two builds write to the same draft.
    const fs::path draft = path.string() + ".draft" + std::to_string(std::random_device()());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the check below catches a late failure as well as
    // a failed opening.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
    fs::rename(draft, path);
}

void updateFile(const fs::path& path, std::string_view bytes) {
    if (!fs::exists(path) || readFile(path) != bytes) writeFile(path, bytes);
}

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    // The directory iterator promises no order; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

void removeAllBut(const std::set<fs::path>& kept, const fs::path& folder, std::string_view extension) {
    for (const fs::path& file : filesBelow(folder, extension)) {
        // Paths are compared by their spelling, so `kept` must name files the way iterating over
        // `folder` does.
        if (!kept.contains(file)) fs::remove(file);
    }
}

std::string fingerprint(std::string_view bytes) {
    std::ostringstream digits;
    // The width holds for the next output only, so it must stand right before the hash: 0x2a
    // becomes 000000000000002a.
    digits << std::hex << std::setfill('0') << std::setw(16) << std::hash<std::string_view>()(bytes);
    return digits.str();
}

void inParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        try {
            for (std::size_t i = next++; i < count; i = next++) job(i);
        } catch (...) {
            // Moves the shared counter to the end, so the other workers finish their current job
            // and take no more.
            next = count;
            throw;
        }
    };
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // If this throws, the remaining futures still wait for their threads as they are destroyed, so
    // no worker outlives `next` or `job`.
    for (auto& worker : workers) worker.get();
}

}  // namespace fern::baker
