// Decodes a PNG, JPEG, BMP or TGA image held in memory into tight RGBA8 rows (top row first)
// through SDL2_image. The size in the file's header is checked before decoding, so an image
// larger than kMaxImageSide on a side (or a header that lies about it) is refused without
// allocating for it. Never throws; failures answer false with a reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

constexpr int kMaxImageSide = 8192;

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

bool DecodeImage(const void* data, size_t size, Image* out, std::string* error);

}  // namespace platform
