#pragma once

#include <optional>
#include <string>

#include "engine/base/compression.h"
#include "engine/base/fields.h"
#include "engine/base/log.h"
#include "engine/base/packed_fields.h"

namespace adeda {

/// Bulky data that is loaded packed, and unpacked only while something needs it. Most of the meshes and
/// textures are read just once, by the graphics device. Read from a file that keeps it as it is, a large one
/// is left there, and read again from the file when wanted. `Data` has `storedFields`, which checks what it
/// reads.
template <class Data>
class Cold {
public:
    /// Holds until `release`. Damaged data is logged, and reads as empty.
    const Data& read() const {
        if (!unpacked_) unpack();
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): unpack always fills it
        return *unpacked_;
    }
    Data& edit() {
        read();
        std::string().swap(packed_);
        stored_.reset();
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): read has filled it
        return *unpacked_;
    }
    /// Hands `readFields` a reader of the packed form, unpacking it as it goes and keeping none of it: for
    /// data that is too large to hold whole just to be read once. False, with nothing read, for data that is
    /// unpacked already or has no packed form, which `read` gives; false too for damaged data, which is
    /// logged.
    template <class ReadFields>
    bool readPacked(ReadFields readFields) const {
        if (unpacked_ || !isPacked()) return false;
        try {
            const std::string packed = packedBytes();
            PackedFieldReader reader{packed};
            readFields(reader);
            return true;
        } catch (const DataError& error) {
            log::error("Packed data is damaged: {}", error.what());
            return false;
        }
    }
    /// Frees the unpacked form, unless it has been edited.
    void release() const {
        if (isPacked()) unpacked_.reset();
    }

    void storedFields(Fields& f) {
        if (!f.reading() && packed_.empty() && !stored_) {
            FieldWriter writer;
            writer(edit());
            packed_ = compress(writer.data);
        }
        f.leavable(packed_, stored_, kLeftInFileFrom);
        if (f.reading()) unpacked_.reset();
    }

private:
    /// Smaller data is not worth a visit to the file.
    static constexpr std::size_t kLeftInFileFrom = 1 << 10;  // bytes

    bool isPacked() const { return !packed_.empty() || stored_; }

    /// Empty, with a line in the log, when the file has gone or changed since.
    std::string packedBytes() const {
        if (!stored_) return packed_;
        std::optional<std::string> bytes = stored_->read();
        if (!bytes) stored_->reportChanged("some of it reads as empty");
        return bytes.value_or(std::string());
    }

    void unpack() const {
        unpacked_.emplace();
        if (!isPacked()) return;
        try {
            const std::string packed = packedBytes();
            if (packed.empty()) return;
            PackedFieldReader reader{packed};
            reader(*unpacked_);
        } catch (const DataError& error) {
            log::error("Packed data is damaged: {}", error.what());
            unpacked_.emplace();
        }
    }

    std::string packed_;
    std::optional<FilePassage> stored_;  ///< in place of `packed_`
    mutable std::optional<Data> unpacked_;
};

}  // namespace adeda
