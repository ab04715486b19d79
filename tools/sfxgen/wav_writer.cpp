/*
 * Builds the whole mono file in memory, header first and 16-bit samples after, then hands it over
 * in one write.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/common/tool_files.h"

namespace sfxgen {

namespace {

void Le(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
}

}  // namespace

bool WriteWav(const std::string& path, const std::vector<float>& samples, int rate) {
  std::string f;
  const uint32_t data = uint32_t(samples.size() * 2);
  f += "RIFF", Le(f, 36 + data, 4), f += "WAVEfmt ";
  Le(f, 16, 4), Le(f, 1, 2), Le(f, 1, 2), Le(f, uint32_t(rate), 4), Le(f, uint32_t(rate) * 2, 4);
  Le(f, 2, 2), Le(f, 16, 2), f += "data", Le(f, data, 4);
  // Clamping comes before the 16-bit cast, so 1.5 is written as 32767 rather than wrapping to a
  // negative sample.
  for (float s : samples)
    Le(f, uint32_t(uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767)))), 2);
  return tools::WriteFile(path, f);
}

}  // namespace sfxgen
