#pragma once

#include <cstddef>
#include <string_view>

#include "engine/base/fields.h"

struct ZSTD_DCtx_s;

namespace adeda {

/// Reads fields out of what `compress` made of a FieldWriter's bytes, unpacking them as it goes, so that a
/// large list is never held twice. Throws DataError on anything else, like FieldReader.
class PackedFieldReader final : public Fields {
public:
    explicit PackedFieldReader(std::string_view packed);
    PackedFieldReader(const PackedFieldReader&) = delete;
    PackedFieldReader& operator=(const PackedFieldReader&) = delete;
    ~PackedFieldReader() override;

    bool reading() const override { return true; }
    /// The next bytes as they stand, for a long run of plain data that is read a piece at a time.
    void read(void* target, std::size_t size) { bytes(target, size); }

protected:
    void bytes(void* target, std::size_t size) override;
    void reference(ObjectKey& key) override;
    void asset(std::shared_ptr<Asset>& asset) override;
    std::size_t bytesLeft() const override { return left_; }

private:
    ZSTD_DCtx_s* stream_ = nullptr;
    std::string_view packed_;
    std::size_t consumed_ = 0;
    std::size_t left_ = 0;
};

}  // namespace adeda
