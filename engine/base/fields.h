#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/asset.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace adeda {

/// Stored data is missing or is not what was written. The text names the file.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Stored as its bytes: numbers, vectors, and structs that say `static constexpr bool kPlainData = true`.
/// Such a struct must have no padding, or the bake would not give the same bytes twice.
template <class T>
inline constexpr bool kIsPlainData = std::is_arithmetic_v<T> || std::is_enum_v<T> || requires {
    T::kPlainData;
};
template <glm::length_t N, class T>
inline constexpr bool kIsPlainData<glm::vec<N, T>> = true;
template <>
inline constexpr bool kIsPlainData<Quat> = true;
template <>
inline constexpr bool kIsPlainData<Mat4> = true;

/// Where some stored bytes lie in the file that they were read from, which keeps them as they are.
struct FilePassage {
    std::string file;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::uint64_t fileSize = 0;  ///< as it was read, so that a file replaced since can be told

    /// `length` bytes from `from` on within the passage; nothing once the file has gone or changed.
    std::optional<std::string> read(std::uint64_t from, std::uint64_t length) const;
    std::optional<std::string> read() const { return read(0, size); }
    /// Says that the file has gone or changed, once in a run for each file however much of it is wanted
    /// again: "FILE has changed since it was read, so " and `consequence`.
    void reportChanged(std::string_view consequence) const;
};

/// Visits the stored fields of a component or asset. The one list drives saving, loading and copying:
///
///     void storedFields(Fields& f) override { Base::storedFields(f); f(speed, target, clips); }
///
/// A field is plain data, a bool, a string, a Handle, a Ref, a struct with a `storedFields` of its own, or a
/// vector, array or optional of those.
class Fields {
public:
    virtual ~Fields() = default;

    template <class... T>
    void operator()(T&... fields) {
        (visit(fields), ...);
    }

    /// True while the fields are being filled in.
    virtual bool reading() const = 0;
    /// A vector or string of plain data that may be too long to keep: a reader that can find its bytes again
    /// in their file leaves them there and says where in `passage`, with `list` left empty, if they are
    /// `leaveFrom` bytes or more. Otherwise they are read into `list`. Written, it is a list like any other,
    /// taken from the file while it is left there, and a file gone since is a DataError.
    template <class List>
    void leavable(List& list, std::optional<FilePassage>& passage, std::size_t leaveFrom) {
        using T = typename List::value_type;
        static_assert(kIsPlainData<T>);
        if (!reading() && passage) {
            std::string stored = passage->read().value_or(std::string());
            require(stored.size() == passage->size, "a list left in its file has gone from it");
            count(stored.size() / sizeof(T), sizeof(T));
            if (stored.size() >= leaveFrom) noteLeavable(stored.size());
            return bytes(stored.data(), stored.size());
        }
        const std::size_t length = count(list.size(), sizeof(T));
        const std::size_t size = length * sizeof(T);
        if (size >= leaveFrom) noteLeavable(size);
        if (reading() && size >= leaveFrom) {
            passage = passageOf(size);
            if (passage) {
                list.clear();
                return skip(size);
            }
        }
        if (reading()) list.resize(length);
        bytes(list.data(), size);
    }
    /// Rejects the data with a DataError unless `holds`.
    void require(bool holds, const char* what) const;

protected:
    virtual void bytes(void* data, std::size_t size) = 0;
    virtual void reference(ObjectKey& key) = 0;
    virtual void asset(std::shared_ptr<Asset>& asset) = 0;
    /// Bounds list lengths, so that damaged data cannot ask for a huge allocation.
    virtual std::size_t bytesLeft() const = 0;
    /// Where the next `size` bytes lie in their file, for a reader of a file that keeps them as they are.
    virtual std::optional<FilePassage> passageOf(std::size_t /*size*/) const { return std::nullopt; }
    /// Told of each list that a reader might leave in its file.
    virtual void noteLeavable(std::size_t /*size*/) {}
    /// Passes over bytes that `passageOf` has found.
    virtual void skip(std::size_t /*size*/) { require(false, "these fields cannot be passed over"); }

private:
    std::size_t count(std::size_t current, std::size_t leastElementSize);
    void visit(bool& value);
    void visit(std::string& value);
    void visit(std::vector<bool>& list);

    template <class T>
    void visit(T& value) {
        if constexpr (kIsPlainData<T>) {
            bytes(&value, sizeof value);
        } else {
            value.storedFields(*this);
        }
    }
    template <class T>
    void visit(Handle<T>& handle) {
        reference(handle.key_);
    }
    template <class T>
    void visit(Ref<T>& ref) {
        asset(ref.asset_);
    }
    template <class T>
    void visit(std::vector<T>& list) {
        list.resize(count(list.size(), kIsPlainData<T> ? sizeof(T) : 1));
        if constexpr (kIsPlainData<T>) {
            bytes(list.data(), list.size() * sizeof(T));
        } else {
            for (T& element : list) visit(element);
        }
    }
    template <class T, std::size_t N>
    void visit(std::array<T, N>& list) {
        for (T& element : list) visit(element);
    }
    template <class T>
    void visit(std::optional<T>& value) {
        bool present = value.has_value();
        visit(present);
        if (!present) return value.reset();
        visit(value ? *value : value.emplace());
    }
};

/// Writes fields as bytes. Handles and assets need a subclass that knows how to name them.
class FieldWriter : public Fields {
public:
    bool reading() const override { return false; }
    std::string data;
    /// How many of the bytes a reader might leave in their file.
    std::size_t leavableBytes = 0;

protected:
    void bytes(void* source, std::size_t size) override;
    void reference(ObjectKey& key) override;
    void asset(std::shared_ptr<Asset>& asset) override;
    std::size_t bytesLeft() const override { return SIZE_MAX; }
    void noteLeavable(std::size_t size) override { leavableBytes += size; }
};

/// Reads what a FieldWriter wrote, and throws DataError on anything else.
class FieldReader : public Fields {
public:
    explicit FieldReader(std::string_view data) : rest_(data) {}
    bool reading() const override { return true; }
    std::size_t bytesLeft() const override { return rest_.size(); }

protected:
    void bytes(void* target, std::size_t size) override;
    void reference(ObjectKey& key) override;
    void asset(std::shared_ptr<Asset>& asset) override;
    void skip(std::size_t size) override;
    /// Where the next byte is in what was given.
    std::size_t position() const { return size_ - rest_.size(); }

private:
    std::string_view rest_;
    std::size_t size_ = rest_.size();
};

}  // namespace adeda
