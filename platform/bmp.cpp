/*
 * Builds a complete BMP in memory from rows of pixels, then writes it to a temporary file and
 * renames that into place. Row order, channel order and padding are settled while encoding, so
 * writing only moves bytes. An empty result means unusable input and stops the write before any
 * file is created.
 */
#include "platform/bmp.h"

#include <cstdio>

namespace platform {

namespace {

constexpr size_t kHeaderSize = 14 + 40;
constexpr uint32_t kPixelsPerMetre = 2835;  // 72 dpi

// Low byte first: 0x1234 is written as 34 12. Bits above the sixteenth are dropped.
void Put16(std::vector<uint8_t>* out, uint32_t v) {
  out->push_back(v & 0xFF);
  out->push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<uint8_t>* out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

std::vector<uint8_t> EncodeBmp24(const PixelRows& rows) {
  if (rows.width <= 0 || rows.height <= 0 || !rows.pixels) return {};
  // Rounds up to a multiple of 4: a width of 5 gives 15 bytes and becomes 16, a width of 4 stays
  // at 12.
  const size_t row_bytes = (static_cast<size_t>(rows.width) * 3 + 3) & ~size_t{3};
  const size_t image_bytes = row_bytes * rows.height;
  std::vector<uint8_t> out;
  out.reserve(kHeaderSize + image_bytes);
  out.push_back('B');
  out.push_back('M');
  Put32(&out, static_cast<uint32_t>(kHeaderSize + image_bytes));
  Put32(&out, 0);
  Put32(&out, kHeaderSize);
  Put32(&out, 40);
  Put32(&out, rows.width);
  Put32(&out, rows.height);  // positive: bottom-up
  Put16(&out, 1);
  Put16(&out, 24);
  Put32(&out, 0);  // no compression
  Put32(&out, static_cast<uint32_t>(image_bytes));
  Put32(&out, kPixelsPerMetre);
  Put32(&out, kPixelsPerMetre);
  Put32(&out, 0);
  Put32(&out, 0);

  const int step = rows.layout == PixelLayout::kRgba ? 4 : 3;
  const bool bgr = rows.layout == PixelLayout::kBgr;
  for (int y = 0; y < rows.height; ++y) {
    // The bottom row goes out first, so a top-down source of height 3 is read in the order 2, 1,
    // 0.
    const int src_row = rows.bottom_up ? y : rows.height - 1 - y;
    const uint8_t* p = rows.pixels + rows.stride * src_row;
    for (int x = 0; x < rows.width; ++x, p += step) {
      // The file wants blue, green, red. RGB and RGBA swap their outer bytes, and alpha is skipped
      // by the step of 4.
      out.push_back(bgr ? p[0] : p[2]);
      out.push_back(p[1]);
      out.push_back(bgr ? p[2] : p[0]);
    }
    out.resize(out.size() + row_bytes - static_cast<size_t>(rows.width) * 3, 0);
  }
  return out;
}

bool WriteBmp24(const std::string& path, const PixelRows& rows) {
  const std::vector<uint8_t> file = EncodeBmp24(rows);
  if (file.empty()) return false;
  const std::string temp = path + ".tmp";
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  const bool written = std::fwrite(file.data(), 1, file.size(), f) == file.size();
  // fclose comes first so that it runs even after a short write, and because buffered data may
  // fail only there. The rename is reached only with a whole file; otherwise the temporary one is
  // removed.
  if (std::fclose(f) != 0 || !written || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace platform
