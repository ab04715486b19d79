/*
 * Keeps a frame number moving by elapsed milliseconds. Init, Setup and Load set the range,
 * direction and duration bounds, and RollDurations turns the bounds into the working table dur,
 * which Duration reads for the current frame. Step collects frame time, pays for frames out of it
 * and calls StepOnce for each move, which wraps, turns round and counts arrivals at the stop
 * frame. Once finished is set, Step does nothing until Init or Load clears it.
 */
#include "engine/media/frame_counter.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/ini.h"
#include "engine/core/random.h"
#include "engine/core/timing.h"
#include "engine/media/fx_curves.h"
#include "engine/media/fx_lua.h"

namespace {

constexpr int kMaxDurationMs = 1 << 30;  // keeps min/max draws and speed scaling in range
constexpr int kMaxOverrides = 100;
constexpr int kOverridesEnd = 1000;  // a frame number from here on ends the overrides
constexpr int kMaxPasses = 1000;     // durations one step may catch up
constexpr int kMaxSteps = 1000;      // frames moved a duration, at most

int ClampDuration(int ms) { return std::clamp(ms, 0, kMaxDurationMs); }

}  // namespace

void FrameCounter::Init(int frames, int ms) {
  mode = direction = first = start = current = elapsedMs = stopHits = stopCount = 0;
  finished = false;
  stopFrame = FC_NO_STOP_FRAME;
  steps = 1;
  speed = 100;
  active = true;
  ms = ClampDuration(ms);
  std::fill(std::begin(minDur), std::end(minDur), ms);
  std::fill(std::begin(maxDur), std::end(maxDur), ms);
  defaultMin = defaultMax = ms;
  last = frames - 1;
  RollDurations();
}

void FrameCounter::Setup(int newMode, int newDirection, int firstFrame, int durationMinusOne,
                         int startFrame, int stop, int count, int frames, int stepCount) {
  Init(frames, durationMinusOne + 1);
  if (startFrame >= 0 && startFrame < frames) current = startFrame;
  direction = newDirection;
  if (stop >= 0 && stop < frames) {
    stopFrame = stop;
    stopCount = count;
    stopHits = 0;
  }
  mode = newMode;
  first = firstFrame;
  steps = stepCount;
}

void FrameCounter::Load(lua_State* L) {
  mode = INI_ItemInt(L, 1);
  direction = INI_ItemInt(L, 2);
  first = INI_ItemInt(L, 3);
  last = INI_ItemInt(L, 4);
  start = INI_ItemInt(L, 5);
  stopFrame = INI_ItemInt(L, 6);
  stopCount = INI_ItemInt(L, 7);
  steps = INI_ItemInt(L, 8);
  const bool ranges = INI_ItemBool(L, 9);
  defaultMin = ClampDuration(INI_ItemInt(L, 10));
  defaultMax = ranges ? ClampDuration(INI_ItemInt(L, 11)) : defaultMin;
  std::fill(std::begin(minDur), std::end(minDur), defaultMin);
  std::fill(std::begin(maxDur), std::end(maxDur), defaultMax);

  int pos = ranges ? 12 : 11;
  // One pass more than kMaxOverrides lets a full list of 100 still reach its end mark, so that pos
  // lands on the speed behind it.
  for (int n = 0; n <= kMaxOverrides; ++n) {
    if (!FXLUA_ItemIsNumber(L, pos)) break;
    const double frame = INI_ItemFloat(L, pos);
    if (frame >= kOverridesEnd) {
      ++pos;  // the speed follows the end mark
      break;
    }
    if (n == kMaxOverrides) break;
    const int lo = ClampDuration(INI_ItemInt(L, pos + 1));
    const int hi = ranges ? ClampDuration(INI_ItemInt(L, pos + 2)) : lo;
    pos += ranges ? 3 : 2;
    // The test is made on the double, before the cast, so an out-of-range value never becomes an
    // index; 3.7 counts as frame 3.
    if (frame >= 0 && frame < FC_FRAMES) {
      minDur[static_cast<int>(frame)] = lo;
      maxDur[static_cast<int>(frame)] = hi;
    }
  }
  speed = FXLUA_ItemIsNumber(L, pos) ? INI_ItemInt(L, pos) : 100;

  current = start;
  active = true;
  elapsedMs = stopHits = 0;
  finished = false;
  RollDurations();
}

void FrameCounter::RollDurations() {
  const bool scaled = direction == 1 && speed != 100;
  for (int i = 0; i < FC_FRAMES; ++i) {
    int64_t d = minDur[i] < maxDur[i] ? RND_Range(minDur[i], maxDur[i] + 1) : minDur[i];
    // A duration of 200 at speed 50 becomes 100 ms. The product is 64-bit and cannot overflow, and
    // the clamp below lifts zero or negative results to 1.
    if (scaled) d = d * speed / 100;
    dur[i] = static_cast<int>(std::clamp<int64_t>(d, 1, kMaxDurationMs));
  }
}

int FrameCounter::Duration() const {
  return dur[current >= 0 && current < FC_FRAMES ? current : 0];
}

bool FrameCounter::StepOnce() {
  if (direction == 0) {
    ++current;
    if (current > last) {
      if (mode == 0) {
        current = first;
      } else if (mode == 1) {
        // Frame last has just been shown, so with last 3 the turn goes from 3 to 2. Direction
        // changes before RollDurations, which scales by it.
        current = last - 1;
        direction = 1;
      }
      RollDurations();
    }
  } else {
    --current;
    if (current < first) {
      if (mode == 0) {
        current = last;
      } else if (mode == 1) {
        current = first + 1;
        direction = 0;
      }
      RollDurations();
    }
  }
  if (stopFrame != FC_NO_STOP_FRAME && stopFrame == current) {
    ++stopHits;
    // With stopCount 3 the third arrival finishes; 0 and 1 both finish on the first. The starting
    // frame counts only when it is stepped onto again.
    if (stopHits >= stopCount) finished = true;
  }
  return finished;
}

void FrameCounter::Step() {
  if (!active || finished) return;
  elapsedMs = static_cast<int>(std::min<int64_t>(int64_t{elapsedMs} + TIME_GetDelta(), INT32_MAX));
  // A frame is left only when its duration is exceeded: at 100 ms each and steps 1, an elapsed 100
  // stays, while 250 moves twice and leaves 50.
  if (elapsedMs <= Duration()) return;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const int d = Duration();
    elapsedMs -= d;
    for (int s = 0, n = std::min(steps, kMaxSteps); s < n; ++s) {
      if (StepOnce()) return;
    }
    if (elapsedMs <= d) return;
  }
  // Time beyond what the passes could show is dropped rather than carried on.
  elapsedMs = std::min(elapsedMs, Duration());
}
