/*
 * Turns the feed's text into slot records and its addresses into forms the clients can use. parse
 * reads two lists of the same record shape, and withHttps is meant for the raw text before that.
 * The last two functions supply the pieces of a cached image's file name.
 */
#include "services/promotion/feed.h"

#include <cctype>

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/platform/application.h"
#include "engine/platform/json_record.h"

namespace adeda::feed {
namespace {

constexpr std::size_t kMostSlots = 200;
constexpr std::size_t kLongestNamePart = 100;

std::vector<JSON_SlotData> readSlots(const std::vector<JsonRecord>& records) {
    std::vector<JSON_SlotData> slots;
    for (const JsonRecord& record : records) {
        // The limit holds for each list by itself, so one feed yields at most 400 records. Those
        // past the 200th are dropped without an error.
        if (slots.size() == kMostSlots) break;
        slots.push_back({record.text("slotid"), record.integer("updatetime"), record.flag("active"),
                         record.text("adurl"), record.text("imgurl"), record.fieldCount()});
    }
    return slots;
}

}  // namespace

std::string address() {
    std::string server = application::settings().feedUrl;
    if (server.empty() || server.ends_with(".json")) return server;
    // One trailing slash is taken off, so "server/" and "server" both give "server/ad/1.json".
    if (server.ends_with('/')) server.pop_back();
    return server + "/ad/1.json";
}

std::optional<JSON_SlotData_Lists> parse(std::string_view text) {
    const std::optional<JsonRecord> root = JsonRecord::parse(text);
    if (!root) return std::nullopt;
    return JSON_SlotData_Lists{readSlots(root->records("slots")), readSlots(root->records("containers"))};
}

std::string withHttps(std::string_view text) {
    // The second pass catches slashes escaped as \/ in raw JSON. Addresses that are https already
    // match neither pattern and stay as they are.
    return text::replaced(text::replaced(text, "http://", "https://"), R"(http:\/\/)", R"(https:\/\/)");
}

// A dot, a run of characters from 'A' to 'z', and one more that is none of ( ) ? | and the double quote;
// the run gives up its last character when nothing else will do. A dot with no letter after it, as in
// "v1.2.png" or "?t=1.5", is no extension.
std::string imageExtension(std::string_view imageUrl) {
    constexpr std::string_view kFolder = "/uploads/adverts/";
    const std::size_t folder = imageUrl.find(kFolder);
    if (folder == std::string_view::npos) return {};
    // The search starts at the folder, so the dots of the host name are not considered.
    for (std::size_t dot = imageUrl.find('.', folder); dot != std::string_view::npos;
         dot = imageUrl.find('.', dot + 1)) {
        std::size_t end = dot + 1;
        while (end < imageUrl.size() && imageUrl[end] >= 'A' && imageUrl[end] <= 'z') ++end;
        const std::size_t run = end - dot - 1;
        // In "a.png?5" the run is "png" and '?' is refused, so the result is ".png". In "a.jpg2"
        // the '2' is taken along, giving ".jpg2". In "v1.2.png" the first dot has a run of 0, and
        // the search moves on to the second.
        const bool oneMore = end < imageUrl.size() && !text::contains("()?|\"", imageUrl.substr(end, 1));
        if (run >= 1 && oneMore) return std::string(imageUrl.substr(dot, run + 2));
        if (run >= 2) return std::string(imageUrl.substr(dot, run + 1));
    }
    return {};
}

std::string fileNamePart(std::string_view text) {
    std::string part;
    for (const char c : text) {
        // std::isalnum is undefined for negative values, which a plain char can have for bytes
        // above 127.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = std::isalnum(byte) != 0 || c == '-' || c == '_' || c == '.';
        // "a/b" becomes "a%2Fb", so no path separator gets through. '%' is escaped as well, which
        // keeps different texts apart.
        part += plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    if (part.size() <= kLongestNamePart) return part;
    // The first 84 characters and 16 hex digits make exactly 100. The hash covers the whole text,
    // so long names that begin alike still differ.
    return fmt::format("{}{:016x}", part.substr(0, kLongestNamePart - 16), std::hash<std::string>{}(part));
}

}  // namespace adeda::feed
