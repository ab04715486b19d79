// The frame counter of an effect: an animation frame number stepped by the engine's frame
// time in milliseconds (TIME_GetDelta, never a caller's value). Durations are kept for 100
// frames (a frame outside 0 to 99 uses frame 0's) and drawn from per-frame min/max bounds
// each time the counter loads or wraps. Modes: 0 loop, 1 ping-pong, other = run on past the
// end. A duration below 1 ms counts as 1 ms and one step catches up at most a bounded number
// of frames, so no data and no frame time can hang a frame.
#pragma once

struct lua_State;

constexpr int FC_FRAMES = 100;
constexpr int FC_NO_STOP_FRAME = -10000;

struct FrameCounter {
  bool active = false;
  int minDur[FC_FRAMES] = {};
  int maxDur[FC_FRAMES] = {};
  int dur[FC_FRAMES] = {};
  int defaultMin = 0;
  int defaultMax = 0;
  int mode = 0;
  int direction = 0;  // 0 forward, 1 backward
  int first = 0;
  int last = 0;
  int start = 0;
  int current = 0;
  int stopFrame = FC_NO_STOP_FRAME;
  int stopCount = 0;
  int steps = 1;
  int speed = 100;  // percent, applied to the durations while running backward
  int elapsedMs = 0;
  int stopHits = 0;
  bool finished = false;

  // A looping counter over `frames` frames of `ms` each.
  void Init(int frames, int ms);
  void Setup(int mode, int direction, int first, int durationMinusOne, int start, int stopFrame,
             int stopCount, int frames, int steps);
  // The `counter` array of an effect description is on top of the stack.
  void Load(lua_State* L);
  void RollDurations();
  void Step();
  int GetFrame() const { return active ? current : 0; }
  bool IsActive() const { return active; }
  bool IsFinished() const { return finished; }
  void Deactivate() { active = false; }

 private:
  int Duration() const;
  bool StepOnce();  // true when the stop frame finished the counter
};
