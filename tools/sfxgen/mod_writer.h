// Four-channel ProTracker modules ("M.K."): up to 31 signed 8-bit instruments, 64-row
// patterns and an order list. Written whole into a byte vector.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sfxgen {

struct ModInstrument {
  std::string name;
  std::vector<int8_t> data;                // an even number of bytes
  int volume = 64;                         // 0..64
  size_t loop_start = 0, loop_length = 0;  // bytes; a length below 4 means no loop
};

struct ModCell {
  int note = -1;       // 0 = C-1 .. 35 = B-3; -1 none
  int instrument = 0;  // 1..31; 0 none
  int effect = 0, param = 0;
};

struct ModPattern {
  ModCell cells[64][4];
};

struct Module {
  std::string title;
  std::vector<ModInstrument> instruments;
  std::vector<ModPattern> patterns;
  std::vector<int> orders;
};

// Effects the tunes use.
enum { kFxVolume = 0xC, kFxSetSpeed = 0xF };

std::vector<char> WriteMod(const Module& m);

}  // namespace sfxgen
