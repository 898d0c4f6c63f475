#include "engine/adkit/ad_picture.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/platform/http.h"
#include "tests/support/temporary_folder.h"

namespace adeda {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1200;  // the most that is taken

void waitFor(const std::function<bool()>& isOver) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!isOver() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

Ref<Texture> decodedLater(std::shared_ptr<PictureDecoding> decoding) {
    waitFor([&decoding] { return decoding->isDone(); });
    return decoding->take();
}

TEST(Pictures, AreDecodedAwayFromTheFrameInTurnAndOnlyWhenSmallEnough) {
    Texture largest(kWidth, kHeight);
    for (int x = 0; x < kWidth; ++x) largest.setPixel(x, kHeight / 2, Color(x % 7 / 6.0f, 0, 1));
    const auto decoding = decodeAdPictureLater(largest.encodePng());
    const auto next = decodeAdPictureLater(Texture(2, 2).encodePng());
    EXPECT_FALSE(decoding->isDone());  // its pixels take tens of milliseconds
    EXPECT_TRUE(http::busy());         // so that virtual time waits for it
    EXPECT_TRUE(decodedLater(next));
    EXPECT_TRUE(decoding->isDone());  // asked for first, so done first
    waitFor([] { return !http::busy(); });
    EXPECT_FALSE(http::busy());
    const Ref<Texture> picture = decoding->take();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixel(3, kHeight / 2), largest.pixel(3, kHeight / 2));

    const TemporaryFolder folder;
    files::write(folder / "banner.png", Texture(4, 2).encodePng());
    EXPECT_EQ(decodedLater(decodeAdFileLater(folder / "banner.png"))->width(), 4);
    EXPECT_FALSE(decodedLater(decodeAdFileLater(folder / "missing.png")));
}

// Headers that promise a fair picture over bodies that break off or make no sense: each makes the decoder
// fail part-way, which must leave nothing behind on its thread.
TEST(Pictures, HostileBytesAreRefused) {
    const std::string png = Texture(64, 64, Color(0.2f, 0.4f, 0.6f)).encodePng();
    const std::string jpeg = Texture(64, 64, Color(0.2f, 0.4f, 0.6f)).encodeJpeg();
    std::string scrambledPng = png;
    std::string scrambledJpeg = jpeg;
    for (std::size_t i = 40; i < scrambledPng.size(); i += 3) scrambledPng[i] = static_cast<char>(i * 31);
    for (std::size_t i = jpeg.size() / 2; i < scrambledJpeg.size(); i += 2) scrambledJpeg[i] = '\xFF';
    std::string tooLarge = Texture(kWidth, kHeight + 1).encodePng();
    for (std::string bytes : {png.substr(0, png.size() / 2), scrambledPng, jpeg.substr(0, 200), scrambledJpeg,
                              std::move(tooLarge), std::string("junk"), std::string()}) {
        const std::string start = bytes.substr(0, 8);
        EXPECT_FALSE(decodedLater(decodeAdPictureLater(std::move(bytes)))) << start;
    }
    waitFor([] { return !http::busy(); });
}

}  // namespace
}  // namespace adeda
