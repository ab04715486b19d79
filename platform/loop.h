// The frame loop: one frame function call per frame at a fixed rate, events pumped between
// frames, focus and close requests turned into the system's hooks.
// - Pacing keeps a running target time, so sleep overshoot never drifts the rate; it sleeps
//   (never spins) and does not wait at all at a rate <= 0 (the display's vsync paces).
// - The delta is the measured length of the last frame in seconds; a frame longer than
//   0.2 s counts as one nominal period, the first frame after a (re)start too.
// - Unfocused or minimised: the focus-lost hook once, one more frame with delta 0 (so the
//   still picture shows what the game hides), then no frames until focus returns.
// - A close request runs the exit hook; true ends the loop before any further frame.
//   SIGTERM, SIGINT and SIGHUP, and a lost display, run the exit hook and end the loop
//   whatever it answers.
// - Clock, sleep and events come from a LoopHost, so tests drive the loop on fake time.
#pragma once

#include <functional>

union SDL_Event;

namespace platform {

class LoopHost {
 public:
  virtual ~LoopHost() = default;
  virtual double Now() = 0;                // seconds on a steady clock
  virtual void Sleep(double seconds) = 0;  // may return early on a signal
  virtual bool PollEvent(SDL_Event* event) = 0;
  virtual bool WaitEvent(SDL_Event* event, int timeout_ms) = 0;
};

// The real host: steady clock, nanosleep, SDL's queue once SDL's events are initialised.
LoopHost* Loop_SystemHost();

struct LoopHooks {
  std::function<bool()> frame;  // true ends the loop
  std::function<bool()> exit;   // true lets the window close; empty = true
  std::function<void()> focus_lost;
  std::function<void()> focus_gained;
  std::function<void(const SDL_Event&)> event;  // every pumped event, in order
  std::function<void()> frame_done;             // after each frame function
  std::function<bool()> lost;                   // true: the display is gone; empty = never
};

// Whether frames run, as the window's events tell: focused and not minimised. The loop and
// the drawing backend follow the same rule.
class WindowActivity {
 public:
  void Reset() { *this = WindowActivity{}; }
  // Takes any event; only focus and minimise events change anything.
  void Take(const SDL_Event& event);
  bool Active() const { return focused_ && !minimised_; }

 private:
  bool focused_ = true;
  bool minimised_ = false;
};

class FrameLoop {
 public:
  explicit FrameLoop(LoopHost* host) : host_(host) {}

  void SetRate(int fps) { rate_ = fps; }
  // Runs until the frame hook or a close request ends it.
  void Run(const LoopHooks& hooks);

  float Delta() const { return delta_; }
  int Fps() const { return fps_; }
  double Now() const { return host_->Now(); }

  // SIGTERM, SIGINT and SIGHUP set the termination flag while installed. Installing
  // clears the flag and answers true only when they were not installed yet, so a signal
  // caught earlier still ends the next run.
  static bool InstallSignalHandlers();
  static void RestoreSignalHandlers();

 private:
  double Period() const;
  bool HandleEvent(const SDL_Event& event, const LoopHooks& hooks);  // false: close
  void SetActive(bool active, const LoopHooks& hooks);
  void Restart();

  LoopHost* host_;
  int rate_ = 60;
  float delta_ = 0;
  int fps_ = 0;
  WindowActivity activity_;
  bool active_ = true;
  bool still_frame_ = false;  // the frame owed after focus loss
  bool close_echo_ = false;   // the quit event that follows a window close is the same request
  bool restarted_ = true;     // the next frame's delta is the nominal period
  double target_ = 0;         // start time of the next frame
  double last_start_ = 0;
  double fps_start_ = 0;
  int fps_frames_ = 0;
};

}  // namespace platform
