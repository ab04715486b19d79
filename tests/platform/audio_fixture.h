// Small sound files made on the spot for the mixer and sound-module tests: WAV files of a
// constant or alternating level, and a tiny four-channel tracker module.
#pragma once

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace audio_fixture {

inline void Write(const std::string& path, const std::vector<char>& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// 16-bit PCM whose header promises `promised` frames but holds `held`; the samples
// alternate between +level and -level (constant when `alternate` is false).
inline std::vector<char> Wav(int rate, int channels, int promised, int held, int16_t level,
                             bool alternate = true) {
  auto le = [](std::vector<char>& v, uint32_t x, int n) {
    for (int i = 0; i < n; ++i) v.push_back(char((x >> (8 * i)) & 0xFF));
  };
  auto tag = [](std::vector<char>& v, const char* text) {
    for (; *text; ++text) v.push_back(*text);
  };
  const uint32_t frame = uint32_t(2 * channels);
  std::vector<char> w;
  tag(w, "RIFF");
  le(w, 36 + uint32_t(promised) * frame, 4);
  tag(w, "WAVEfmt ");
  le(w, 16, 4), le(w, 1, 2), le(w, uint32_t(channels), 2), le(w, uint32_t(rate), 4);
  le(w, uint32_t(rate) * frame, 4), le(w, frame, 2), le(w, 16, 2);
  tag(w, "data");
  le(w, uint32_t(promised) * frame, 4);
  for (int i = 0; i < held * channels; ++i) {
    const int16_t s = alternate && (i / channels) % 2 ? int16_t(-level) : level;
    le(w, uint32_t(uint16_t(s)), 2);
  }
  return w;
}

// A four-channel module with one looping square-wave instrument: three notes and a pattern
// break, so the song itself lasts about half a second.
inline std::vector<char> TinyModule() {
  std::vector<char> mod(20 + 31 * 30 + 2 + 128 + 4, 0);
  char* h = &mod[20];  // sample 1
  const int words = 64;
  h[22] = char(words >> 8), h[23] = char(words & 0xFF), h[25] = 64, h[29] = char(words);
  mod[950] = 1;  // song length
  mod[951] = 127;
  std::copy_n("M.K.", 4, &mod[1080]);
  std::vector<unsigned char> pattern(64 * 16, 0);
  auto note = [&](int row, int period, int effect) {
    unsigned char* c = &pattern[size_t(row) * 16];
    c[0] = static_cast<unsigned char>(period >> 8), c[1] = static_cast<unsigned char>(period);
    c[2] = static_cast<unsigned char>(0x10 | effect);
  };
  note(0, 428, 0);
  note(1, 381, 0);
  note(2, 339, 0);
  note(3, 320, 0xD);  // break to the next (first) pattern
  mod.insert(mod.end(), pattern.begin(), pattern.end());
  for (int i = 0; i < words * 2; ++i) mod.push_back(char((i / 8) % 2 ? 90 : -90));
  return mod;
}

}  // namespace audio_fixture
