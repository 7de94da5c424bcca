#include "content/pack.h"

#include <concepts>
#include <cstring>
#include <fstream>
#include <type_traits>

namespace fern::content {
namespace {

using namespace timeline;

constexpr std::string_view kSignature = "Fern Valley pack 1\n";

template <class T, class Wanted>
concept Is = std::same_as<std::remove_const_t<T>, Wanted>;

/// Stored byte for byte: the pack is baked for the machine that the book is built for.
template <class T>
concept Flat =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || Is<T, Point> || Is<T, Rect> || Is<T, Curve::Key> || Is<T, Rig::Leg>;

// Each record names its members once, for both the writer and the reader.
// clang-format off
void members(auto& io, Is<Curve> auto& v) { io(v.keys); }
void members(auto& io, Is<ChannelCurve> auto& v) { io(v.channel, v.curve); }
void members(auto& io, Is<Picture> auto& v) { io(v.name, v.files, v.box, v.density); }
void members(auto& io, Is<Skin::Vertex> auto& v) { io(v.x, v.y, v.bones, v.weights); }
void members(auto& io, Is<Skin> auto& v) { io(v.vertices, v.triangles, v.coarser); }
void members(auto& io, Is<Rig::Bone> auto& v) { io(v.name, v.parent, v.pivot); }
void members(auto& io, Is<Rig::Look> auto& v) { io(v.picture, v.skin); }
void members(auto& io, Is<Rig::Piece> auto& v) { io(v.bone, v.looks); }
void members(auto& io, Is<Rig::Loop> auto& v) { io(v.frames, v.curves); }
void members(auto& io, Is<Rig> auto& v) { io(v.name, v.bones, v.pieces, v.legs, v.loops); }
void members(auto& io, Is<HitShape> auto& v) { io(v.kind, v.box); }
void members(auto& io, Is<TextStyle> auto& v) { io(v.size, v.colour, v.bold, v.align, v.width); }
void members(auto& io, Is<Cue> auto& v) { io(v.frame, v.sound); }
void members(auto& io, Is<Scene> auto& v) { io(v.name, v.first, v.frames); }
void members(auto& io, Is<Sound> auto& v) { io(v.name, v.file, v.tune, v.varies); }
void members(auto& io, Is<Library> auto& v) { io(v.pictures, v.rigs, v.symbols, v.sounds); }
// clang-format on
void members(auto& io, Is<Layer> auto& v) {
    io(v.name, v.kind, v.source, v.first, v.last, v.place, v.pivot, v.hit, v.carrier, v.carrierBone, v.once,
       v.shownFrame, v.pose, v.loops, v.headStart, v.text, v.style);
}
void members(auto& io, Is<Symbol> auto& v) {
    io(v.name, v.frames, v.plainButton, v.layers, v.hit, v.cues, v.tune, v.scenes);
}

template <class T>
concept Growing = requires(T list) {
    list.resize(0);
};

class Writer {
public:
    void operator()(const auto&... values) { (write(values), ...); }

    std::string bytes;

private:
    template <class T>
    void write(const T& value) {
        if constexpr (Flat<T>) {
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else if constexpr (std::ranges::range<T>) {
            if constexpr (Growing<T>) write(static_cast<std::uint32_t>(value.size()));
            for (const auto& element : value) write(element);
        } else {
            members(*this, value);
        }
    }
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    void operator()(auto&... values) { (read(values), ...); }
    std::string_view rest() const { return rest_; }

private:
    void expect(std::size_t size) const {
        if (size > rest_.size()) throw ContentError("the pack is cut short");
    }

    template <class T>
    void read(T& value) {
        if constexpr (Flat<T>) {
            expect(sizeof value);
            std::memcpy(&value, rest_.data(), sizeof value);
            rest_.remove_prefix(sizeof value);
        } else if constexpr (std::ranges::range<T>) {
            if constexpr (Growing<T>) {
                std::uint32_t size = 0;
                read(size);
                expect(size);
                value.resize(size);
            }
            for (auto& element : value) read(element);
        } else {
            members(*this, value);
        }
    }

    std::string_view rest_;
};

/// The player trusts the numbers in the pack as indices, so damage must be found before they are read.
std::uint64_t checksum(std::string_view bytes) {
    std::uint64_t sum = 14695981039346656037ULL;
    for (const char byte : bytes) sum = (sum ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    return sum;
}

}  // namespace

std::string pack(const Library& library) {
    Writer body;
    body(library);
    Writer head;
    head(checksum(body.bytes));
    return std::string(kSignature) + head.bytes + body.bytes;
}

Library unpack(std::string_view bytes) {
    if (!bytes.starts_with(kSignature)) throw ContentError("this is not a pack of this book");
    Reader reader(bytes.substr(kSignature.size()));
    std::uint64_t sum = 0;
    reader(sum);
    if (sum != checksum(reader.rest())) throw ContentError("the pack is damaged");
    Library library;
    reader(library);
    return library;
}

Library readLibrary(const std::filesystem::path& contentFolder) {
    const std::filesystem::path path = contentFolder / kPackFile;
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (error || !file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        throw ContentError("cannot read " + path.string());
    }
    try {
        return unpack(bytes);
    } catch (const ContentError& cause) {
        throw ContentError(path.string() + ": " + cause.what());
    }
}

}  // namespace fern::content
