#include "engine/core/timing.h"

#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "platform/video.h"

namespace {

constexpr uint32_t kStallMs = 500;  // a longer frame counts as no time at all
constexpr uint32_t kMaxFrameMs = 50;
constexpr int kBusyFps = 500;  // above this the loop sleeps a millisecond a frame

uint32_t SteadyMs() {
  using namespace std::chrono;
  return static_cast<uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

TimeClock g_clock = SteadyMs;
uint32_t g_last = 0;
int g_delta = 0;
int g_frames = 0;     // frames in the current second
int g_second_ms = 0;  // milliseconds gathered in the current second
int g_fps = 0;        // smoothed rate
long long g_fps_sum = 0;
int g_fps_count = 0;

}  // namespace

void TIME_SetClock(TimeClock clock) { g_clock = clock ? clock : SteadyMs; }

void TIME_Init() {
  g_last = g_clock();
  g_delta = 0;
  g_frames = 0;
  g_second_ms = 0;
  g_fps = 0;
  g_fps_sum = 0;
  g_fps_count = 0;
}

void TIME_Update() {
  const uint32_t now = g_clock();
  if (now < g_last) g_last = now;  // the counter went back: this frame took no time
  const uint32_t raw = now - g_last;
  g_last = now;
  g_delta = raw > kStallMs ? 0 : raw > kMaxFrameMs ? kMaxFrameMs : static_cast<int>(raw);

  ++g_frames;
  g_second_ms += g_delta;
  if (g_second_ms > 1000) {
    g_second_ms -= 1000;
    g_fps = (g_fps + g_frames) / 2;
    g_frames = 0;
    if (Q_GetStateBool(Q_STATE_LOG_FPS)) {
      LOG_Text("FPS=%i", g_fps);
      LOG_Text("DRAW CALLS=%i", platform::Video_DrawCalls());  // of the last frame shown
    }
    g_fps_sum += g_fps;
    ++g_fps_count;
  }
  if (g_fps > kBusyFps) TIME_Sleep(1);
}

int TIME_GetDelta() { return g_delta; }

void TIME_SetDelta(int ms) { g_delta = ms; }

void TIME_Reset() { g_last = g_clock(); }

void TIME_Sleep(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void TIME_Done() {
  const int count = g_fps_count == 0 ? 1 : g_fps_count;
  LOG_Raw("\nAVERAGE FPS: %i fps\n", static_cast<int>(g_fps_sum / count));
}
