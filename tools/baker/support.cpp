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

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    const fs::path draft = path.string() + ".draft" + std::to_string(std::random_device()());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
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
    std::ranges::sort(files);
    return files;
}

void removeAllBut(const std::set<fs::path>& kept, const fs::path& folder, std::string_view extension) {
    for (const fs::path& file : filesBelow(folder, extension)) {
        if (!kept.contains(file)) fs::remove(file);
    }
}

std::string fingerprint(std::string_view bytes) {
    std::ostringstream digits;
    digits << std::hex << std::setfill('0') << std::setw(16) << std::hash<std::string_view>()(bytes);
    return digits.str();
}

void inParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        try {
            for (std::size_t i = next++; i < count; i = next++) job(i);
        } catch (...) {
            next = count;
            throw;
        }
    };
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    for (auto& worker : workers) worker.get();
}

}  // namespace fern::baker
