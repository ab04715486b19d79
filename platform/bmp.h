// Writes 24-bit uncompressed BMP files (BITMAPINFOHEADER, rows bottom-up, each padded to a
// multiple of 4 bytes), the format of snapshots and of the desktop wallpaper. The source is
// rows of 3-byte RGB or BGR pixels or 4-byte RGBA pixels, in either row order, with any
// stride. The file is written beside the target and renamed over it, so a reader never sees
// half a picture. Never throws; failures answer false.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class PixelLayout { kRgb, kBgr, kRgba };

struct PixelRows {
  int width = 0;
  int height = 0;
  const uint8_t* pixels = nullptr;
  size_t stride = 0;  // bytes from one row to the next
  PixelLayout layout = PixelLayout::kRgb;
  bool bottom_up = false;  // the first row in memory is the picture's bottom row
};

// The whole file in memory.
std::vector<uint8_t> EncodeBmp24(const PixelRows& rows);
bool WriteBmp24(const std::string& path, const PixelRows& rows);

}  // namespace platform
