// Small JPEG pictures made in the test itself with TurboJPEG's encoder, so no binary fixture
// is committed: a colour picture with four distinct quadrants, or a grey one.
#pragma once

#include <turbojpeg.h>

#include <cstdint>
#include <vector>

namespace fixture {

struct Rgb {
  uint8_t r, g, b;
};

// Quadrants: top-left red, top-right green, bottom-left blue, bottom-right white.
inline Rgb QuadrantColour(int x, int y, int width, int height) {
  const bool right = x >= width / 2, bottom = y >= height / 2;
  if (!right && !bottom) return {220, 30, 30};
  if (right && !bottom) return {30, 200, 40};
  if (!right && bottom) return {30, 40, 210};
  return {250, 250, 250};
}

inline std::vector<uint8_t> MakeJpeg(int width, int height, bool grey) {
  const int channels = grey ? 1 : 3;
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * channels);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Rgb c = QuadrantColour(x, y, width, height);
      uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * channels];
      if (grey) {
        p[0] = static_cast<uint8_t>((c.r + c.g + c.b) / 3);
      } else {
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
      }
    }
  tjhandle handle = tjInitCompress();
  unsigned char* out = nullptr;
  unsigned long size = 0;
  tjCompress2(handle, pixels.data(), width, 0, height, grey ? TJPF_GRAY : TJPF_RGB, &out, &size,
              grey ? TJSAMP_GRAY : TJSAMP_444, 95, 0);
  std::vector<uint8_t> jpeg(out, out + size);
  tjFree(out);
  tjDestroy(handle);
  return jpeg;
}

}  // namespace fixture
