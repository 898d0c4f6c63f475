/*
 * Reads JSON objects through a checked view: parse() builds the document once, and each record
 * points at one object in it while sharing ownership of the whole.
 */
#include "engine/platform/json_record.h"

#include <nlohmann/json.hpp>

namespace adeda {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kLongestDocument = 256 << 10;  // parsed within a frame

// An absent key gives a null value, so the callers' type checks treat missing and mistyped alike.
const Json& valueOf(const std::shared_ptr<const void>& node, const char* key) {
    static const Json kAbsent;
    const Json& object = *static_cast<const Json*>(node.get());
    const auto found = object.find(key);
    return found == object.end() ? kAbsent : *found;
}

}  // namespace

std::optional<JsonRecord> JsonRecord::parse(std::string_view text) {
    if (text.size() > kLongestDocument) return std::nullopt;
    // With exceptions turned off, bad JSON gives a discarded value, which is no object.
    const auto document = std::make_shared<const Json>(Json::parse(text, nullptr, false));
    return document->is_object() ? std::optional(JsonRecord(document)) : std::nullopt;
}

std::string JsonRecord::text(const char* key) const {
    const Json& value = valueOf(node_, key);
    return value.is_string() ? value.get<std::string>() : "";
}

std::int64_t JsonRecord::integer(const char* key) const {
    const Json& value = valueOf(node_, key);
    // 3.0 and "3" are no integers here and give 0.
    return value.is_number_integer() ? value.get<std::int64_t>() : 0;
}

bool JsonRecord::flag(const char* key) const {
    return valueOf(node_, key) == true;
}

std::vector<JsonRecord> JsonRecord::records(const char* key) const {
    std::vector<JsonRecord> found;
    const Json& list = valueOf(node_, key);
    if (!list.is_array()) return found;
    for (const Json& element : list) {
        // Points at the element but shares ownership of the document, so nothing is copied and the
        // record may outlive its parent.
        if (element.is_object()) found.push_back(JsonRecord({node_, &element}));
    }
    return found;
}

int JsonRecord::fieldCount() const {
    return static_cast<int>(static_cast<const Json*>(node_.get())->size());
}

}  // namespace adeda
