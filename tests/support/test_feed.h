#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "tests/support/test_server.h"

namespace adeda {

inline std::string testPicture(Color color = kWhite) {
    return Texture(8, 8, color).encodePng();
}

/// A picture that breaks off part-way: its header is fair, so the decoder gets as far as the pixels.
inline std::string truncatedPicture() {
    const std::string whole = Texture(64, 64, Color(0.2f, 0.4f, 0.6f)).encodePng();
    return whole.substr(0, whole.size() / 2);
}

inline std::string slotRecord(const std::string& id, const std::string& package,
                              const std::string& imageUrl) {
    return R"({"slotid":")" + id +
           R"(","active":true,"updatetime":5,"adurl":"https://store.invalid/app?id=)" + package +
           R"(","imgurl":")" + imageUrl + R"("})";
}

/// Serves a picture for the slot, and returns the slot's record. It advertises the package "game.<id>".
inline std::string serveSlot(TestServer& server, const std::string& id, Color color = kWhite) {
    const std::string path = "/uploads/adverts/" + id + ".png";
    server.serve(path, testPicture(color));
    return slotRecord(id, "game." + id, server.url(path + "?7"));
}

inline void serveFeed(TestServer& server, const std::vector<std::string>& records) {
    std::string list;
    for (const std::string& record : records) list += (list.empty() ? "" : ",") + record;
    server.serve("/ad/1.json", R"({"slots":[)" + list + "]}");
}

inline void serveAd(TestServer& server, Color color = kWhite) {
    server.serve("/ad.png", testPicture(color));
    server.serve("/ads", R"({"image":")" + server.url("/ad.png") + R"(","link":"https://shop.invalid/"})");
}

}  // namespace adeda
