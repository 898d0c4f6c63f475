// The files of the baked data. Each is a header (mark, version, packing, length, CRC-32) and a payload:
// object trees, one asset, or the index of all the others. A payload that packing would hardly shrink is kept
// as it is, so that its longest lists can be read again from the file (fields.h). The game reads the files
// through resources.h and scene.h.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace adeda::storage {

enum class Kind : std::uint8_t { Scene, Template, Asset };

inline constexpr const char* kIndexFile = "index.bin";
/// Relative to the data folder.
std::string fileName(Kind kind, std::string_view name);

struct Index {
    std::vector<std::string> scenes;  ///< in the build's order
    std::vector<std::string> templates;
    std::vector<std::string> assets;

    void storedFields(Fields& f) { f(scenes, templates, assets); }
};

// Writing. A reference that cannot be stored is a DataError.

struct Payload {
    std::string bytes;
    std::set<std::string> filesNeeded;
    std::size_t leavableBytes = 0;  ///< in lists that a reader may leave in the file
};
Payload encodeTrees(const std::vector<Handle<SceneObject>>& roots);
Payload encodeAsset(Asset& asset);
/// Keeps the payload as it is, rather than packed, when packing would hardly shrink it, or when half of it is
/// in lists that may be left in the file: those are packed already or are sound, which hardly packs, and the
/// rest is worth less than what leaving them saves.
void writeFile(const std::string& path, std::string_view payload, std::size_t leavableBytes = 0);
void writeIndex(const std::string& folder, Index index);

// Reading. Anything amiss is a DataError that names the file.

/// Where a payload kept as it is starts in its file.
inline constexpr std::size_t kHeaderSize = 16;

struct FileContents {
    std::string payload;
    bool keptAsItIs = false;  ///< so that the payload's bytes lie in the file from kHeaderSize on
};
void verifyFile(const std::string& path);
FileContents readFileContents(const std::string& path);
std::string readFile(const std::string& path);
Index readIndex(const std::string& folder);
std::shared_ptr<Asset> readAsset(const std::string& path);

/// Builds stored trees outside the scene, a slice at a time.
class TreeReader {
public:
    /// Makes the objects and components; their fields are still to be read.
    TreeReader(std::string path, FileContents contents);
    ~TreeReader();

    /// Reads whole components until about `bytes` are used up. True when nothing is left.
    bool readSome(std::size_t bytes);
    float progress() const;
    const std::vector<Handle<SceneObject>>& roots() const;

private:
    struct Progress;
    std::unique_ptr<Progress> progress_;
};

/// A scene of the mounted data.
std::unique_ptr<TreeReader> openScene(const std::string& name);

}  // namespace adeda::storage
