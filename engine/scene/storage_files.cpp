#include <cstring>

#include <zlib.h>

#include "engine/base/compression.h"
#include "engine/base/files.h"
#include "engine/scene/storage_format.h"

namespace adeda::storage {
namespace {

struct Header {
    std::array<char, 4> mark{'A', 'D', 'R', 'S'};
    std::uint32_t version = 2;
    std::uint32_t length = 0;
    std::uint32_t checksum = 0;
};

Header headerFor(std::string_view payload) {
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(payload.data()), payload.size());
    return {.length = static_cast<std::uint32_t>(payload.size()),
            .checksum = static_cast<std::uint32_t>(checksum)};
}

}  // namespace

std::string fileName(Kind kind, std::string_view name) {
    constexpr std::array kFolders{"scenes/", "templates/", "assets/"};
    return kFolders[static_cast<int>(kind)] + std::string(name) + ".bin";
}

void writeFile(const std::string& path, std::string_view payload) {
    const std::string packed = compress(payload);
    const Header header = headerFor(packed);
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    if (!files::write(path, bytes.append(packed))) throw DataError(path + ": cannot be written");
}

std::string readFile(const std::string& path) {
    std::optional<std::string> payload = decompress(verifyFile(path));
    if (!payload) throw DataError(path + ": the file cannot be unpacked");
    return std::move(*payload);
}

std::string verifyFile(const std::string& path) {
    std::optional<std::string> bytes = files::read(path);
    const auto require = [&](bool holds, const char* what) {
        if (!holds) throw DataError(path + ": " + what);
    };
    if (!bytes) throw DataError(path + ": the file is missing or unreadable");
    require(bytes->size() >= sizeof(Header), "the file is truncated");
    Header stored;
    std::memcpy(&stored, bytes->data(), sizeof stored);
    bytes->erase(0, sizeof stored);

    const Header actual = headerFor(*bytes);
    require(stored.mark == actual.mark, "this is not a data file of the game");
    require(stored.version == actual.version, "the file is from another version of the game");
    require(stored.length <= actual.length, "the file is truncated");
    require(stored.length == actual.length && stored.checksum == actual.checksum,
            "the file has been altered");
    return std::move(*bytes);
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
    inContext(path, [&] { FieldReader{payload}(index); });
    return index;
}

}  // namespace adeda::storage
