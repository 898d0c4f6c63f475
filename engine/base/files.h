// Whole files at a time. Nothing here throws: a failure is an empty result or false.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace adeda::files {

bool exists(const std::string& path);
bool isFolder(const std::string& path);
/// A regular file, or a link to one: no folder, pipe or device.
bool isRegularFile(const std::string& path);
std::optional<std::string> read(const std::string& path);
/// In bytes.
std::optional<std::uint64_t> sizeOf(const std::string& path);
/// `size` bytes from `offset` on; nothing if the file is shorter.
std::optional<std::string> readPart(const std::string& path, std::uint64_t offset, std::size_t size);
/// Replaces the file in one step, making its folder if need be: a reader sees the old bytes or the new.
bool write(const std::string& path, std::string_view bytes);
bool remove(const std::string& path);
/// The names of the plain files in a folder, sorted.
std::vector<std::string> list(const std::string& folder);
/// Seconds since 1970.
std::optional<double> lastWriteTime(const std::string& path);
bool setLastWriteTime(const std::string& path, double secondsSince1970);

bool makeFolder(const std::string& path);
std::string makeTemporaryFolder();
void removeFolder(const std::string& path);

}  // namespace adeda::files
