// A snapshot as the platform writes it: an 800 x 600, 24-bit BMP with bottom-up rows padded
// to 4 bytes, read back pixel by pixel for the display tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fixture {

struct Rgb {
  int r, g, b;
};

class SnapshotBmp {
 public:
  explicit SnapshotBmp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), {});
  }
  bool Valid() const { return bytes_.size() == 54 + Row() * 600 && Width() == 800; }
  // (x, y) counted from the top.
  Rgb At(int x, int y) const {
    const size_t at = 54 + Row() * (599 - y) + x * 3;
    return {bytes_[at + 2], bytes_[at + 1], bytes_[at]};
  }

 private:
  int Width() const { return bytes_[18] | (bytes_[19] << 8); }
  static size_t Row() { return 800 * 3; }
  std::vector<uint8_t> bytes_;
};

}  // namespace fixture
