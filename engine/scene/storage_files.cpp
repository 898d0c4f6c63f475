/*
 * Writes and reads the files of baked data: a fixed header, then the payload, packed or as it is.
 * Both directions build the header with `headerFor`; reading compares the stored one with one
 * computed from the bytes found. All reading goes through `readChecked`, so nothing is unpacked or
 * parsed before its length and checksum have matched.
 */
#include <cstring>

#include <zlib.h>

#include "engine/base/compression.h"
#include "engine/base/files.h"
#include "engine/scene/storage_format.h"

namespace adeda::storage {
namespace {

enum class Packing : std::uint16_t { Packed, AsItIs };

// Copied to and from the file as raw bytes, so the order and sizes of the fields are the file
// format. They add up to 16 bytes without padding, and the reader relies on that size to find
// lists within a file.
struct Header {
    std::array<char, 4> mark{'A', 'D', 'R', 'S'};
    std::uint16_t version = 3;
    Packing packing = Packing::Packed;
    std::uint32_t length = 0;    ///< of what follows
    std::uint32_t checksum = 0;  ///< of what follows
};
static_assert(sizeof(Header) == kHeaderSize);

// Packing that saves less than this share of a payload is not worth unpacking every time: it is mostly packed
// already, as textures, meshes and sounds are.
constexpr double kLeastSaving = 1.0 / 8;

Header headerFor(std::string_view stored, Packing packing) {
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(stored.data()), stored.size());
    return {.packing = packing,
            .length = static_cast<std::uint32_t>(stored.size()),
            .checksum = static_cast<std::uint32_t>(checksum)};
}

/// The header and what follows it, checked.
std::pair<Header, std::string> readChecked(const std::string& path) {
    std::optional<std::string> bytes = files::read(path);
    const auto require = [&](bool holds, const char* what) {
        if (!holds) throw DataError(path + ": " + what);
    };
    if (!bytes) throw DataError(path + ": the file is missing or unreadable");
    require(bytes->size() >= sizeof(Header), "the file is truncated");
    Header stored;
    std::memcpy(&stored, bytes->data(), sizeof stored);
    bytes->erase(0, sizeof stored);

    // The packing is handed over from the stored header, so comparing the two could not reveal a
    // bad value; it is checked by itself below.
    const Header actual = headerFor(*bytes, stored.packing);
    // Mark and version come first, because the other fields mean something only in a file of this
    // format.
    require(stored.mark == actual.mark, "this is not a data file of the game");
    require(stored.version == actual.version, "the file is from another version of the game");
    require(stored.packing == Packing::Packed || stored.packing == Packing::AsItIs, "the file is damaged");
    // If the header says 100 bytes, finding 90 is reported as truncated and finding 110 as
    // altered.
    require(stored.length <= actual.length, "the file is truncated");
    require(stored.length == actual.length && stored.checksum == actual.checksum,
            "the file has been altered");
    return {stored, std::move(*bytes)};
}

}  // namespace

std::string fileName(Kind kind, std::string_view name) {
    // In the order of `Kind`, whose value is the index: a template called door becomes
    // templates/door.bin.
    constexpr std::array kFolders{"scenes/", "templates/", "assets/"};
    return kFolders[static_cast<int>(kind)] + std::string(name) + ".bin";
}

void writeFile(const std::string& path, std::string_view payload, std::size_t leavableBytes) {
    std::string packed = compress(payload);
    // A payload of 800 bytes is stored packed only if that takes less than 700 bytes and less than
    // 400 of them are leavable. An empty payload is kept as it is.
    const bool worthIt =
        leavableBytes < payload.size() / 2 &&
        static_cast<double>(packed.size()) < static_cast<double>(payload.size()) * (1 - kLeastSaving);
    const std::string_view stored = worthIt ? std::string_view(packed) : payload;
    const Header header = headerFor(stored, worthIt ? Packing::Packed : Packing::AsItIs);
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    if (!files::write(path, bytes.append(stored))) throw DataError(path + ": cannot be written");
}

FileContents readFileContents(const std::string& path) {
    std::pair<Header, std::string> checked = readChecked(path);
    if (checked.first.packing == Packing::AsItIs) return {std::move(checked.second), true};
    // The checksum covers the packed bytes, so damage is found before they are unpacked.
    std::optional<std::string> payload = decompress(checked.second);
    if (!payload) throw DataError(path + ": the file cannot be unpacked");
    return {std::move(*payload), false};
}

std::string readFile(const std::string& path) {
    return readFileContents(path).payload;
}

void verifyFile(const std::string& path) {
    // The result is dropped: this checks header and checksum, but neither unpacks the payload nor
    // reads its fields.
    readChecked(path);
}

void writeIndex(const std::string& folder, Index index) {
    FieldWriter writer;
    writer(index);
    writeFile(folder + '/' + kIndexFile, writer.data);
}

Index readIndex(const std::string& folder) {
    const std::string path = folder + '/' + kIndexFile;
    const std::string payload = readFile(path);
    Index index;
    // `readFile` names the path in its own errors, so only the parsing is wrapped; otherwise the
    // path would appear twice.
    inContext(path, [&] { FieldReader{payload}(index); });
    return index;
}

}  // namespace adeda::storage
