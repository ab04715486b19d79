/*
 * Tells PNG from JPEG by the first bytes, then takes the width and height from the PNG's fixed
 * offsets or walks the JPEG's segments to its frame header. PictureSize loads the whole file and
 * hands a JPEG to JpegSize, which starts past the two-byte start marker.
 */
#include "tools/datacheck/picture_size.h"

#include <algorithm>
#include <vector>

#include "tools/common/tool_files.h"

namespace {

int Big16(const unsigned char* p) { return p[0] << 8 | p[1]; }
int Big32(const unsigned char* p) {
  return int(unsigned(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]);
}

bool JpegSize(const std::vector<unsigned char>& b, int& w, int& h) {
  size_t i = 2;
  while (i + 9 < b.size()) {
    if (b[i] != 0xFF) return false;
    const unsigned char marker = b[i + 1];
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    const int length = Big16(&b[i + 2]);
    // Start-of-frame markers C0 to CF, except DHT (C4), JPG (C8) and DAC (CC).
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      h = Big16(&b[i + 5]);
      w = Big16(&b[i + 7]);
      return w > 0 && h > 0;
    }
    if (length < 2) return false;
    // The length counts its own two bytes but not the marker's: a segment at 2 with length 16 puts
    // the next marker at 20.
    i += 2 + length;
  }
  return false;
}

}  // namespace

bool PictureSize(const std::string& path, int& width, int& height) {
  std::string bytes;
  if (!tools::ReadFile(path, bytes)) return false;
  const std::vector<unsigned char> b(bytes.begin(), bytes.end());
  static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() >= 24 && std::equal(kPng, kPng + 8, b.begin())) {
    width = Big32(&b[16]);
    height = Big32(&b[20]);
    return width > 0 && height > 0;
  }
  if (b.size() >= 4 && b[0] == 0xFF && b[1] == 0xD8) return JpegSize(b, width, height);
  return false;
}
