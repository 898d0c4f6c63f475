// The cross-promotion feed: one JSON document that lists the maker's other games. Two clients read it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace adeda {

/// The shape of a banner: the first digit of its slot id.
enum class AdType { UNKNOWN, SQUARE, TALL };

struct JSON_SlotData {
    std::string slotid;
    std::int64_t updatetime = 0;
    bool active = false;
    std::string adurl;   ///< the advertised game's store page
    std::string imgurl;  ///< may end in "?" and a timestamp
    int fieldCount = 0;  ///< of the record as the server sent it
};

struct JSON_SlotData_Lists {
    std::vector<JSON_SlotData> slots;
    std::vector<JSON_SlotData> containers;
};

namespace feed {

/// From the build's settings; empty when there is no feed.
std::string address();
/// Nothing unless the text is a JSON object. A value of the wrong type reads as absent.
std::optional<JSON_SlotData_Lists> parse(std::string_view text);
/// Turns every http address of a text into https, JSON-escaped ones too.
std::string withHttps(std::string_view text);
/// ".png" for an image under "/uploads/adverts/"; empty when the address has none.
std::string imageExtension(std::string_view imageUrl);
/// Text from the feed made fit to be part of a file name. Letters, digits, '-', '_' and '.' stay as they are.
std::string fileNamePart(std::string_view text);

}  // namespace feed
}  // namespace adeda
