/*
 * Unpacks one zstd frame piece by piece, straight into the memory of whoever asks. The constructor
 * takes the unpacked size from the frame's header, and bytes counts it down while consumed_
 * remembers the place in the input between calls. The reader keeps only a view, so the packed data
 * must outlive it.
 */
#include "engine/base/packed_fields.h"

#include <zstd.h>

#include "engine/base/compression.h"

namespace adeda {

PackedFieldReader::PackedFieldReader(std::string_view packed) : packed_(packed) {
    const unsigned long long size = ZSTD_getFrameContentSize(packed.data(), packed.size());
    require(size <= kLargestUnpacked, "the packed data is damaged");  // so are the codes for an error
    left_ = static_cast<std::size_t>(size);
    // Last, as a constructor that throws leaves nothing to its destructor.
    stream_ = ZSTD_createDStream();
    require(stream_ != nullptr, "there is no memory to unpack the data");
}

PackedFieldReader::~PackedFieldReader() {
    ZSTD_freeDStream(stream_);
}

void PackedFieldReader::bytes(void* target, std::size_t size) {
    require(size <= left_, "the data ends too early");
    ZSTD_outBuffer out{target, size, 0};
    while (out.pos < out.size) {
        // The buffer is rebuilt each round and resumes at consumed_.
        ZSTD_inBuffer in{packed_.data(), packed_.size(), consumed_};
        const std::size_t filled = out.pos;
        const std::size_t result = ZSTD_decompressStream(stream_, &out, &in);
        consumed_ = in.pos;
        require(!ZSTD_isError(result), "the packed data is damaged");
        // A result of 0 ends the frame. Input used up with nothing written means it was cut short,
        // and the loop would otherwise never finish.
        const bool ended = result == 0 || (in.pos == in.size && out.pos == filled);
        require(!ended || out.pos == out.size, "the packed data ends too early");
    }
    left_ -= size;
}

void PackedFieldReader::reference(ObjectKey&) {
    require(false, "an object cannot be referred to from here");
}

void PackedFieldReader::asset(std::shared_ptr<Asset>&) {
    require(false, "an asset cannot be referred to from here");
}

}  // namespace adeda
