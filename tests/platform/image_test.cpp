/*
 * Runs DecodeImage over small pictures built in memory and holds it to both sides of its contract.
 * Accepted input must give the picture's size and four bytes per pixel, while refused input must
 * return false with an error text and leave the image without a width or without pixels. Every
 * case starts from a fresh Image and error string, so nothing carries over from the one before.
 */
#include "platform/image.h"

#include <gtest/gtest.h>

#include "tests/platform/test_images.h"

namespace platform {
namespace {

TEST(DecodeImage, PngBmpAndTgaComeOutAsRgbaRowsTopFirst) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    // False where the fourth byte must come out as 255 whatever alpha the source pixel had.
    bool alpha;
  } cases[] = {
      {"png", testimg::Encode("png"), true},
      {"bmp", testimg::Encode("bmp"), false},
      {"tga", testimg::EncodeTga(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image image;
    std::string error;
    ASSERT_TRUE(DecodeImage(c.bytes.data(), c.bytes.size(), &image, &error)) << error;
    ASSERT_EQ(image.width, 2);
    ASSERT_EQ(image.height, 2);
    // Asserted, not merely expected, because the loop below indexes 16 bytes and would run off a
    // shorter buffer.
    ASSERT_EQ(image.rgba.size(), 16u);
    for (int i = 0; i < 4; ++i) {
      const testimg::Rgba& p = testimg::kPixels[i];
      EXPECT_EQ(image.rgba[i * 4 + 0], p.r) << "pixel " << i;
      EXPECT_EQ(image.rgba[i * 4 + 1], p.g) << "pixel " << i;
      EXPECT_EQ(image.rgba[i * 4 + 2], p.b) << "pixel " << i;
      EXPECT_EQ(image.rgba[i * 4 + 3], c.alpha ? p.a : 255) << "pixel " << i;
    }
  }
}

TEST(DecodeImage, JpegKeepsItsSize) {
  const std::vector<uint8_t> jpg = testimg::Encode("jpg", 33, 17);
  Image image;
  std::string error;
  ASSERT_TRUE(DecodeImage(jpg.data(), jpg.size(), &image, &error)) << error;
  EXPECT_EQ(image.width, 33);
  EXPECT_EQ(image.height, 17);
  EXPECT_EQ(image.rgba.size(), 33u * 17 * 4);
}

TEST(DecodeImage, RefusesOversizedHeadersBeforeDecoding) {
  std::vector<uint8_t> bmp = testimg::Encode("bmp");
  // The field is little-endian: 00 40 00 00 reads as 0x4000.
  bmp[22] = 0x00, bmp[23] = 0x40, bmp[24] = 0x00, bmp[25] = 0x00;  // height 16384
  std::vector<uint8_t> tga = testimg::EncodeTga();
  // Low byte first again, so 01 21 is 0x2101.
  tga[12] = 0x01, tga[13] = 0x21;  // width 8449
  std::vector<uint8_t> jpg = testimg::Encode("jpg", 16, 16);
  // The SOF0 segment holds the height and width right after the precision byte.
  for (size_t i = 2; i + 8 < jpg.size(); ++i) {
    // After the two marker bytes come two length bytes and the precision at i + 4, so the height
    // is at i + 5 and the width ends at i + 8, which the loop bound keeps in range.
    if (jpg[i] == 0xFF && jpg[i + 1] == 0xC0) {
      jpg[i + 5] = 0xFF, jpg[i + 6] = 0xFF;  // height 65535
      break;
    }
  }
  const std::vector<uint8_t> png = testimg::HugePngHeader();
  for (const std::vector<uint8_t>* bytes :
       std::initializer_list<const std::vector<uint8_t>*>{&png, &bmp, &tga, &jpg}) {
    Image image;
    std::string error;
    EXPECT_FALSE(DecodeImage(bytes->data(), bytes->size(), &image, &error));
    // The wording matters: the pixel data is far too short for these sizes, so a plain decoding
    // failure would also return false without proving that the size was checked first.
    EXPECT_NE(error.find("refused"), std::string::npos) << error;
    EXPECT_EQ(image.width, 0);
  }
}

TEST(DecodeImage, CorruptTruncatedAndUnknownDataFailCleanly) {
  std::vector<uint8_t> png = testimg::Encode("png");
  std::vector<uint8_t> garbled = png;
  // A PNG begins with an 8-byte signature and a 25-byte IHDR chunk, so from byte 33 on the header
  // stays valid and only what follows is damaged.
  for (size_t i = 33; i < garbled.size(); ++i) garbled[i] ^= 0x5A;  // past the header
  const std::vector<uint8_t> truncated(png.begin(), png.begin() + png.size() / 2);
  const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'};
  const std::vector<uint8_t> empty;
  for (const std::vector<uint8_t>* bytes :
       std::initializer_list<const std::vector<uint8_t>*>{&garbled, &truncated, &text, &empty}) {
    Image image;
    std::string error;
    EXPECT_FALSE(DecodeImage(bytes->data(), bytes->size(), &image, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(image.rgba.empty());
  }
}

}  // namespace
}  // namespace platform
