#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace adeda {

/// A JSON object from a server, read without trust: an absent value, or one of the wrong type, reads as
/// empty.
class JsonRecord {
public:
    /// Nothing unless the text is one JSON object of a reasonable size.
    static std::optional<JsonRecord> parse(std::string_view text);

    std::string text(const char* key) const;
    std::int64_t integer(const char* key) const;
    bool flag(const char* key) const;
    /// The objects of an array; its other elements are left out.
    std::vector<JsonRecord> records(const char* key) const;
    int fieldCount() const;

private:
    explicit JsonRecord(std::shared_ptr<const void> node) : node_(std::move(node)) {}
    std::shared_ptr<const void>
        node_;  ///< shares the whole document; typeless, to keep the library out of here
};

}  // namespace adeda
