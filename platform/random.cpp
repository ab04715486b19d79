// The layer's own generator (xorshift64*), apart from the C library's rand so that the
// game's shuffles and the engine's picks do not disturb each other.
#include <time.h>

#include <cstdint>

#include "platform/hge.h"

namespace {

uint64_t g_state = 0x9E3779B97F4A7C15ull;

uint32_t Next() {
  g_state ^= g_state >> 12;
  g_state ^= g_state << 25;
  g_state ^= g_state >> 27;
  return static_cast<uint32_t>((g_state * 0x2545F4914F6CDD1Dull) >> 32);
}

}  // namespace

void HGE::Random_Seed(int seed) {
  uint64_t s = static_cast<uint32_t>(seed);
  if (seed == 0) {
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    s = static_cast<uint64_t>(now.tv_sec) * 1000000000ull + static_cast<uint64_t>(now.tv_nsec);
  }
  // Spread the seed over all 64 bits; xorshift must never hold zero.
  s = (s + 0x9E3779B97F4A7C15ull) * 0xBF58476D1CE4E5B9ull;
  g_state = s ? s : 0x9E3779B97F4A7C15ull;
}

int HGE::Random_Int(int min, int max) {
  if (max < min) {
    int t = min;
    min = max;
    max = t;
  }
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;  // up to 2^32
  return static_cast<int>(min + static_cast<int64_t>((Next() * span) >> 32));
}

float HGE::Random_Float(float min, float max) {
  float unit = static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f);  // [0, 1)
  return min + (max - min) * unit;
}
