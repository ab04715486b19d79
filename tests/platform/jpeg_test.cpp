/*
 * Decodes JPEG pictures made in memory and checks their size, channel count, row order and colour
 * order. Decode runs the whole sequence of init, header, image and free, and keeps the padded
 * output; At then finds a picture position in it, and ExpectNear compares with the slack that a
 * lossy format needs. The last test gives one decoder unusable data several times over.
 */
#include "platform/jpeg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "tests/support/jpeg_fixture.h"

namespace {

struct Decoded {
  int width = 0, height = 0, channels = 0, pitch = 0;
  std::vector<uint8_t> bgr;
};

Decoded Decode(const std::vector<uint8_t>& jpeg) {
  Decoded d;
  JpegDecoder* decoder = JPG_Init();
  // EXPECT and not ASSERT, because ASSERT macros return without a value and so cannot be used in a
  // function that returns one.
  EXPECT_TRUE(JPG_ReadHeader(decoder, jpeg.data(), jpeg.size(), &d.width, &d.height, &d.channels));
  // Rounds the row up to a multiple of 4 bytes: 33 pixels take 99 bytes and get a pitch of 100,
  // while 64 pixels take 192 and need no padding.
  d.pitch = (d.width * 3 + 3) & ~3;
  // A non-zero fill keeps bytes that were never written from passing as decoded black.
  d.bgr.assign(static_cast<size_t>(d.pitch) * d.height, 0xCD);
  EXPECT_TRUE(JPG_ReadImage(decoder, jpeg.data(), jpeg.size(), d.bgr.data(), d.width, d.pitch,
                            d.height, /*bottom_up=*/true));
  JPG_Free(decoder);
  return d;
}

// Colour at picture row y (0 = top) of a bottom-up buffer, as r, g, b.
fixture::Rgb At(const Decoded& d, int x, int y) {
  // Row 0 of the picture is the last in the buffer: with a height of 32, y = 0 reads buffer row
  // 31.
  const uint8_t* p = &d.bgr[static_cast<size_t>(d.height - 1 - y) * d.pitch + x * 3];
  return {p[2], p[1], p[0]};
}

void ExpectNear(fixture::Rgb got, fixture::Rgb want) {
  EXPECT_NEAR(got.r, want.r, 12);
  EXPECT_NEAR(got.g, want.g, 12);
  EXPECT_NEAR(got.b, want.b, 12);
}

TEST(Jpeg, DecodesColourBottomUpInBlueGreenRedOrder) {
  const Decoded d = Decode(fixture::MakeJpeg(64, 32, false));
  EXPECT_EQ(d.width, 64);
  EXPECT_EQ(d.height, 32);
  EXPECT_EQ(d.channels, 3);
  ExpectNear(At(d, 4, 4), fixture::QuadrantColour(4, 4, 64, 32));
  ExpectNear(At(d, 60, 4), fixture::QuadrantColour(60, 4, 64, 32));
  ExpectNear(At(d, 4, 28), fixture::QuadrantColour(4, 28, 64, 32));
  ExpectNear(At(d, 60, 28), fixture::QuadrantColour(60, 28, 64, 32));
}

TEST(Jpeg, GreyPictureComesOutAsColourRows) {
  const Decoded d = Decode(fixture::MakeJpeg(33, 17, true));
  // The count describes the file; the output still has three bytes per pixel, with the grey level
  // repeated in each.
  EXPECT_EQ(d.channels, 1);
  const fixture::Rgb c = At(d, 2, 2);
  EXPECT_EQ(c.r, c.g);
  EXPECT_EQ(c.g, c.b);
  // The padding after each row's 99 bytes is left as the caller set it.
  EXPECT_EQ(d.pitch, 100);
}

TEST(Jpeg, RefusesWhatIsNotAJpeg) {
  JpegDecoder* decoder = JPG_Init();
  const std::vector<uint8_t> junk = {'B', 'M', 0, 1, 2, 3, 4, 5};
  int w = 0, h = 0, c = 0;
  EXPECT_FALSE(JPG_ReadHeader(decoder, junk.data(), junk.size(), &w, &h, &c));
  std::vector<uint8_t> cut = fixture::MakeJpeg(40, 40, false);
  cut.resize(cut.size() / 3);
  std::vector<uint8_t> out(120 * 40);
  // A picture cut short either fails or decodes what is there; it never reads past the buffer.
  if (JPG_ReadHeader(decoder, cut.data(), cut.size(), &w, &h, &c))
    (void)JPG_ReadImage(decoder, cut.data(), cut.size(), out.data(), 40, 120, 40, true);
  // Null data with length 0 has to be refused as well, on a decoder that has already been given
  // bad input.
  EXPECT_FALSE(JPG_ReadHeader(decoder, nullptr, 0, &w, &h, &c));
  JPG_Free(decoder);
}

}  // namespace
