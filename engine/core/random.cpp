/*
 * Wraps rand() in range helpers that tolerate empty ranges, and gates RND_Chance on a flag
 * RND_Update recomputes from TIME_GetDelta.
 */
#include "engine/core/random.h"

#include <cstdlib>
#include <ctime>

#include "engine/core/timing.h"

namespace {

constexpr int kTickMs = 100;

int g_tick_ms = 0;
bool g_tick = false;

}  // namespace

void RND_Init() {
  srand(static_cast<unsigned>(time(nullptr)));
  g_tick_ms = 0;
  g_tick = false;
}

void RND_Update() {
  g_tick_ms += TIME_GetDelta();
  g_tick = g_tick_ms >= kTickMs;
  // The remainder carries over: 90 ms plus a 30 ms frame ticks and leaves 20.
  if (g_tick) g_tick_ms -= kTickMs;
}

int RND_Range(int a, int b) { return a < b ? a + rand() % (b - a) : a; }

int RND_Below(int n) { return n > 0 ? rand() % n : 0; }

bool RND_Chance(int n, int k) {
  if (!g_tick) return false;
  return RND_Below(n) == k;
}
