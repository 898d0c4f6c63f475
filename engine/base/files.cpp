/*
 * Wraps std::filesystem, file streams and POSIX calls. The filesystem calls take an error_code,
 * which turns their failures into return values instead of exceptions. Reads ask for the size
 * first and then want exactly that many bytes, while `write` goes through a draft file that is
 * renamed into place.
 */
#include "engine/base/files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace adeda::files {

namespace fs = std::filesystem;

bool exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool isFolder(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool isRegularFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// An empty file gives an empty string, not nullopt. A file that shrinks between the two steps
// comes up short and gives nullopt.
std::optional<std::string> read(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::optional<std::uint64_t> sizeOf(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    return size;
}

std::optional<std::string> readPart(const std::string& path, std::uint64_t offset, std::size_t size) {
    std::error_code error;
    const auto length = fs::file_size(path, error);
    // Subtracting after the first test cannot wrap, where `offset + size` could. In a file of 10
    // bytes, 4 from offset 8 are refused because only 2 are left.
    if (error || offset > length || size > length - offset) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.seekg(static_cast<std::streamoff>(offset)) ||
        !file.read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool write(const std::string& path, std::string_view bytes) {
    // The result can be ignored: without the folder the draft fails to open, and the test after
    // closing sees it.
    makeFolder(fs::path(path).parent_path());
    // The draft lies beside its target because a rename cannot cross file systems. The process id
    // keeps two programs writing the same path out of each other's draft.
    const std::string draft = path + ".part" + std::to_string(getpid());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk may show only here. It has to come
    // before the test and the rename.
    file.close();
    if (file && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    remove(draft);
    return false;
}

bool remove(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

std::vector<std::string> list(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // If the folder cannot be opened, the iterator equals `end` at once and the list is empty.
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error)) names.push_back(entry->path().filename());
    }
    // A folder yields its entries in no particular order.
    std::ranges::sort(names);
    return names;
}

std::optional<double> lastWriteTime(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return static_cast<double>(status.st_mtime);
}

bool setLastWriteTime(const std::string& path, double secondsSince1970) {
    // Drops the fraction: 12.9 is stored as 12. The access time is set along with the write time.
    const auto seconds = static_cast<time_t>(secondsSince1970);
    const utimbuf times{seconds, seconds};
    return utime(path.c_str(), &times) == 0;
}

bool makeFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // `create_directories` returns false for a folder that was already there, so the outcome is
    // checked by looking.
    return isFolder(path);
}

std::string makeTemporaryFolder() {
    std::error_code error;
    const fs::path folder = fs::temp_directory_path(error);
    if (error) return "";  // not the folder the program starts in, which an empty path would be
    std::string pattern = folder / "adeda-XXXXXX";
    // mkdtemp replaces the X's in place and creates the folder, so `pattern` then holds the real
    // name.
    return mkdtemp(pattern.data()) ? pattern : "";
}

void removeFolder(const std::string& path) {
    std::error_code error;
    if (!path.empty()) fs::remove_all(path, error);
}

}  // namespace adeda::files
