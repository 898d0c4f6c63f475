#pragma once

#include <optional>
#include <string>

#include "engine/base/compression.h"
#include "engine/base/fields.h"
#include "engine/base/log.h"
#include "engine/base/packed_fields.h"

namespace adeda {

/// Bulky data that is loaded packed, and unpacked only while something needs it. Most of the meshes and
/// textures are read just once, by the graphics device. `Data` has `storedFields`, which checks what it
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
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): read has filled it
        return *unpacked_;
    }
    /// Hands `readFields` a reader of the packed form, unpacking it as it goes and keeping none of it: for
    /// data that is too large to hold whole just to be read once. False, with nothing read, for data that is
    /// unpacked already or has no packed form, which `read` gives; false too for damaged data, which is
    /// logged.
    template <class ReadFields>
    bool readPacked(ReadFields readFields) const {
        if (unpacked_ || packed_.empty()) return false;
        try {
            PackedFieldReader reader{packed_};
            readFields(reader);
            return true;
        } catch (const DataError& error) {
            log::error("Packed data is damaged: {}", error.what());
            return false;
        }
    }
    /// Frees the unpacked form, unless it has been edited.
    void release() const {
        if (!packed_.empty()) unpacked_.reset();
    }

    void storedFields(Fields& f) {
        if (!f.reading() && packed_.empty()) {
            FieldWriter writer;
            writer(edit());
            packed_ = compress(writer.data);
        }
        f(packed_);
        if (f.reading()) unpacked_.reset();
    }

private:
    void unpack() const {
        unpacked_.emplace();
        if (packed_.empty()) return;
        try {
            PackedFieldReader reader{packed_};
            reader(*unpacked_);
        } catch (const DataError& error) {
            log::error("Packed data is damaged: {}", error.what());
            unpacked_.emplace();
        }
    }

    std::string packed_;
    mutable std::optional<Data> unpacked_;
};

}  // namespace adeda
