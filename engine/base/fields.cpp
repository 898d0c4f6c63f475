/*
 * Carries the parts of field storage that need no templates. Writer and reader run through the
 * same `visit` and `count` calls and differ in what `bytes` does, so the order of those calls is
 * the stored format. A list is its length as 32 bits and then its elements.
 */
#include "engine/base/fields.h"

#include <cstring>
#include <set>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace adeda {

void Fields::require(bool holds, const char* what) const {
    if (!holds) throw DataError(what);
}

std::size_t Fields::count(std::size_t current, std::size_t leastElementSize) {
    auto stored = static_cast<std::uint32_t>(current);
    visit(stored);
    // Dividing avoids a product that could overflow. With 10 bytes left and elements of 4, a
    // length of 2 passes and 3 is rejected before anything is resized. A writer reports SIZE_MAX
    // bytes left.
    require(stored <= bytesLeft() / leastElementSize, "a list is longer than the data");
    return stored;
}

// Goes through a whole byte because a bool may not hold just any bit pattern; every stored value
// but 0 reads as true.
void Fields::visit(bool& value) {
    std::uint8_t stored = value ? 1 : 0;
    visit(stored);
    value = stored != 0;
}

void Fields::visit(std::string& value) {
    value.resize(count(value.size(), 1));
    bytes(value.data(), value.size());
}

void Fields::visit(std::vector<bool>& list) {
    list.resize(count(list.size(), 1));
    // The elements are packed bits without addresses, so each passes through a real bool.
    for (auto&& bit : list) {
        bool value = bit;
        visit(value);
        bit = value;
    }
}

std::optional<std::string> FilePassage::read(std::uint64_t from, std::uint64_t length) const {
    // `from` is tested first so that `size - from` cannot wrap. A file that has gone has no size,
    // which also differs from `fileSize`.
    if (from > size || length > size - from || files::sizeOf(file) != fileSize) return std::nullopt;
    return files::readPart(file, offset + from, length);
}

void FilePassage::reportChanged(std::string_view consequence) const {
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(file).second)
        log::error("{} has changed since it was read, so {}", file, consequence);
}

void FieldWriter::bytes(void* source, std::size_t size) {
    if (size > 0) data.append(static_cast<const char*>(source), size);
}

void FieldWriter::reference(ObjectKey&) {
    require(false, "an object cannot be referred to from here");
}

void FieldWriter::asset(std::shared_ptr<Asset>&) {
    require(false, "an asset cannot be referred to from here");
}

void FieldReader::bytes(void* target, std::size_t size) {
    require(size <= rest_.size(), "the data ends too early");
    // An empty list may hand over a null pointer, which memcpy must not get even for 0 bytes.
    if (size > 0) std::memcpy(target, rest_.data(), size);
    rest_.remove_prefix(size);
}

void FieldReader::skip(std::size_t size) {
    require(size <= rest_.size(), "the data ends too early");
    rest_.remove_prefix(size);
}

void FieldReader::reference(ObjectKey&) {
    require(false, "an object cannot be referred to from here");
}

void FieldReader::asset(std::shared_ptr<Asset>&) {
    require(false, "an asset cannot be referred to from here");
}

}  // namespace adeda
