/*
 * Checks the 24-bit BMP encoder by decoding its bytes by hand. Source pictures carry their own
 * coordinates as colours, so a swapped channel, a flipped row or a wrong stride shows up as a
 * mismatch at a known pixel. The header is read field by field, then sample pixels and padding are
 * compared for several widths, layouts and row orders. The later tests write through to disk and
 * try input that must be refused.
 */
#include "platform/bmp.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  // The top byte is widened before the shift: as a plain int, a value of 128 or more moved up 24
  // bits would not fit.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t{b[at + 3]} << 24);
}
uint32_t Le16(const std::vector<uint8_t>& b, size_t at) { return b[at] | (b[at + 1] << 8); }

// A picture whose every pixel tells its position: r = x, g = y, b = x ^ y (low bytes).
std::vector<uint8_t> Pattern(int w, int h, int step, bool bgr, bool bottom_up) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * step);
  for (int y = 0; y < h; ++y) {
    // Only the place in memory changes with the row order; the colours still follow y. With h = 3,
    // the top row y = 0 is stored as row 2 when bottom_up is set.
    const int row = bottom_up ? h - 1 - y : y;
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[(static_cast<size_t>(row) * w + x) * step];
      const uint8_t r = x & 0xFF, g = y & 0xFF, b = (x ^ y) & 0xFF;
      p[0] = bgr ? b : r;
      p[1] = g;
      p[2] = bgr ? r : b;
      // A non-zero alpha, so a copy that forgot to skip it would put 127 among the colours.
      if (step == 4) p[3] = 0x7F;
    }
  }
  return px;
}

TEST(Bmp, HeaderPaddingAndBottomUpRowsForEveryLayout) {
  struct Case {
    int width;
    PixelLayout layout;
    bool bottom_up;
  } cases[] = {
      {1023, PixelLayout::kRgb, false}, {1024, PixelLayout::kRgb, false},
      {1023, PixelLayout::kBgr, true},  {1024, PixelLayout::kBgr, false},
      {1, PixelLayout::kRgba, true},    {1023, PixelLayout::kRgba, false},
  };
  const int h = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "width " << c.width << " layout "
                                    << static_cast<int>(c.layout) << " bottom_up " << c.bottom_up);
    const int step = c.layout == PixelLayout::kRgba ? 4 : 3;
    const std::vector<uint8_t> src =
        Pattern(c.width, h, step, c.layout == PixelLayout::kBgr, c.bottom_up);
    const std::vector<uint8_t> bmp = EncodeBmp24(
        {c.width, h, src.data(), static_cast<size_t>(c.width) * step, c.layout, c.bottom_up});
    // Rows are rounded up to a multiple of four bytes. Width 1023 gives 3069, stored as 3072 with
    // three bytes of padding; width 1024 gives exactly 3072 and none; width 1 gives 3, stored as
    // 4.
    const size_t row = (static_cast<size_t>(c.width) * 3 + 3) / 4 * 4;
    EXPECT_EQ(row % 4, 0u);
    // 54 is the 14-byte file header plus the 40-byte info header. The check stops the test on a
    // mismatch because the reads below index by this size.
    ASSERT_EQ(bmp.size(), 54 + row * h);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(Le32(bmp, 2), bmp.size());
    EXPECT_EQ(Le32(bmp, 10), 54u);
    EXPECT_EQ(Le32(bmp, 14), 40u);
    EXPECT_EQ(Le32(bmp, 18), static_cast<uint32_t>(c.width));
    EXPECT_EQ(Le32(bmp, 22), static_cast<uint32_t>(h));  // positive: bottom-up
    EXPECT_EQ(Le16(bmp, 26), 1u);
    EXPECT_EQ(Le16(bmp, 28), 24u);
    EXPECT_EQ(Le32(bmp, 30), 0u);
    EXPECT_EQ(Le32(bmp, 34), row * h);
    for (int file_row = 0; file_row < h; ++file_row) {
      const int y = h - 1 - file_row;  // the first stored row is the bottom one
      const uint8_t* p = &bmp[54 + row * file_row];
      // First, middle and last pixel; for width 1 all three are pixel 0.
      for (int x : {0, c.width / 2, c.width - 1}) {
        EXPECT_EQ(p[x * 3 + 0], (x ^ y) & 0xFF) << "blue at " << x << "," << y;
        EXPECT_EQ(p[x * 3 + 1], y & 0xFF) << "green at " << x << "," << y;
        EXPECT_EQ(p[x * 3 + 2], x & 0xFF) << "red at " << x << "," << y;
      }
      // Padding must be zero, not leftover memory, so equal pictures give equal files.
      for (size_t pad = static_cast<size_t>(c.width) * 3; pad < row; ++pad) {
        EXPECT_EQ(p[pad], 0) << "padding byte " << pad;
      }
    }
  }
}

TEST(Bmp, WriteReplacesTheFileWhole) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "tamberlin_bmp_test.bmp";
  {
    std::ofstream old(path, std::ios::binary);
    old << std::string(100000, 'x');  // longer than the new picture
  }
  const std::vector<uint8_t> src = Pattern(5, 2, 3, false, false);
  // The stride is 15 bytes, five pixels of three, with no padding in the source.
  const PixelRows rows{5, 2, src.data(), 15, PixelLayout::kRgb, false};
  ASSERT_TRUE(WriteBmp24(path.string(), rows));
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> got((std::istreambuf_iterator<char>(in)), {});
  // The new file is 86 bytes, 54 plus two rows of 16, so any tail left from the old 100000 would
  // break the comparison.
  EXPECT_EQ(got, EncodeBmp24(rows));
  // No temporary file may stay beside the picture after a successful write.
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
  std::filesystem::remove(path);
}

TEST(Bmp, RefusesEmptyPicturesAndUnwritablePaths) {
  const uint8_t px[3] = {};
  // A picture without width encodes to no bytes at all, not to a bare header.
  EXPECT_TRUE(EncodeBmp24({0, 1, px, 3, PixelLayout::kRgb, false}).empty());
  EXPECT_FALSE(WriteBmp24("/nonexistent-folder/x.bmp", {1, 1, px, 3, PixelLayout::kRgb, false}));
}

}  // namespace
}  // namespace platform
