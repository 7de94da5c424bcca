#include "content/pack.h"

#include <concepts>
#include <cstring>
#include <fstream>
#include <type_traits>

#include "content/checks.h"

namespace fern::content {
namespace {

using namespace timeline;

/// Raise it whenever a record below gains, loses or reorders a member, or a number in it changes its meaning: a pack
/// from an older baker is then refused, instead of read as if it were new.
constexpr int kLayout = 5;

std::string signature() {
    return "Fern Valley pack " + std::to_string(kLayout) + "\n";
}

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
void members(auto& io, Is<Cue> auto& v) { io(v.frame, v.sound, v.softer); }
void members(auto& io, Is<Scene> auto& v) { io(v.name, v.first, v.frames, v.softer); }
void members(auto& io, Is<StagingMark> auto& v) { io(v.kind, v.first, v.last, v.one, v.other, v.where); }
void members(auto& io, Is<Sound> auto& v) { io(v.name, v.file, v.tune, v.varies); }
void members(auto& io, Is<Library> auto& v) { io(v.pictures, v.rigs, v.symbols, v.sounds); }
// clang-format on
void members(auto& io, Is<Layer> auto& v) {
    io(v.name, v.kind, v.source, v.first, v.last, v.place, v.pivot, v.hit, v.carrier, v.carrierBone, v.once,
       v.shownFrame, v.pose, v.loops, v.headStart, v.text, v.style);
}
void members(auto& io, Is<Symbol> auto& v) {
    io(v.name, v.frames, v.plainButton, v.layers, v.hit, v.cues, v.tune, v.scenes, v.staging);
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
    /// How deep records lie within records, with room to spare. A skin holds its coarser nets, so a wrong count could
    /// otherwise nest skins until the stack runs out.
    static constexpr int kDeepest = 10;

    void expect(std::uint64_t size) const {
        if (size > rest_.size()) throw ContentError("the pack is cut short");
    }

    template <class T>
    void read(T& value) {
        if constexpr (std::same_as<T, bool>) {
            std::uint8_t byte = 0;
            read(byte);
            if (byte > 1) throw ContentError("the pack holds a yes-or-no that is neither");
            value = byte == 1;
        } else if constexpr (Flat<T>) {
            expect(sizeof value);
            std::memcpy(&value, rest_.data(), sizeof value);
            rest_.remove_prefix(sizeof value);
        } else if constexpr (std::ranges::range<T>) {
            if constexpr (Growing<T>) {
                std::uint32_t size = 0;
                read(size);
                using Element = std::ranges::range_value_t<T>;
                if constexpr (Flat<Element>) {
                    expect(std::uint64_t{size} * sizeof(Element));
                    value.resize(size);
                    for (auto& element : value) read(element);
                } else {
                    // A wrong count must not make room for more than the bytes that are left can hold.
                    value.clear();
                    for (std::uint32_t i = 0; i < size; ++i) read(value.emplace_back());
                }
            } else {
                for (auto& element : value) read(element);
            }
        } else {
            if (++depth_ > kDeepest) throw ContentError("the pack's records nest too deep");
            members(*this, value);
            --depth_;
        }
    }

    std::string_view rest_;
    int depth_ = 0;
};

/// Damage done to the file is found before any record is read; checkNumbers then makes sure of the numbers themselves.
std::uint64_t checksum(std::string_view bytes) {
    std::uint64_t sum = 14695981039346656037ULL;
    for (const char byte : bytes) sum = (sum ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    return sum;
}

}  // namespace

std::string pack(const Library& library) {
    Writer body;
    body(library);
    return seal(body.bytes);
}

std::string seal(std::string_view records) {
    Writer head;
    head(checksum(records));
    return signature() + head.bytes + std::string(records);
}

Library unpack(std::string_view bytes) {
    const std::string expected = signature();
    if (!bytes.starts_with(expected)) throw ContentError("this is not a pack of this book, or not of this version");
    Reader reader(bytes.substr(expected.size()));
    std::uint64_t sum = 0;
    reader(sum);
    if (sum != checksum(reader.rest())) throw ContentError("the pack is damaged");
    Library library;
    reader(library);
    if (!reader.rest().empty()) throw ContentError("the pack goes on past its end");
    checkNumbers(library);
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
