/*
 * Packs bytes into one zstd frame and unpacks it again, relying on the unpacked size that the
 * frame's header states.
 */
#include "engine/base/compression.h"

#include <zstd.h>

namespace adeda {
namespace {

constexpr int kLevel = 3;

}  // namespace

std::string compress(std::string_view bytes) {
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), kLevel));
    packed.shrink_to_fit();
    return packed;
}

std::optional<std::string> decompress(std::string_view packed) {
    const unsigned long long size = ZSTD_getFrameContentSize(packed.data(), packed.size());
    // Tested before the allocation, so that a damaged header cannot ask for more memory than the
    // limit.
    if (size > kLargestUnpacked) return std::nullopt;  // so are the codes for an error
    std::string bytes(size, '\0');
    // An error code from zstd is a huge number, so this one comparison catches failures as well as
    // a wrong length.
    if (ZSTD_decompress(bytes.data(), bytes.size(), packed.data(), packed.size()) != size)
        return std::nullopt;
    return bytes;
}

}  // namespace adeda
