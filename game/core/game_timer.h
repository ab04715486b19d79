// The running game's clocks, both on the engine's frame time in milliseconds.
// - T_Timer: the level timer. Time left (may go below 0), a maximum for addTime and setTime,
//   a freeze that holds the time for a while, a pause that holds time and freeze, and a
//   displayed value that runs toward the time left at displaySpeed ms per ms of frame
//   time, also while paused, for the timer widget.
// - Countdown: one delay; tick reports expiry on the first tick after it has run out.
// Never throws. Single thread.
#pragma once

#include "engine/media/interfaces.h"

class T_Timer : public TRV_I_Updatable {
 public:
  T_Timer(int time, int maxTime, int displaySpeed)
      : timeLeft(time), maxTime(maxTime), displaySpeed(displaySpeed) {}
  virtual ~T_Timer() = default;

  void Update(int dt) override;

  // Holds the time for ms; "timer_freeze" sounds when ms is at least 1.
  void freeze(int ms);
  bool isFrozen() const { return freezeLeft > 0; }
  bool isExpired() const { return timeLeft <= 0; }
  int getMaxTime() const { return maxTime; }
  // Also ends a running freeze, silently; the time left is not lowered.
  void setMaxTime(int ms);
  int getTimeLeft() const { return timeLeft; }
  int getDisplayedTime() const { return displayedTime; }
  // The level set-up shows the time at once instead of letting it run up.
  void setDisplayedTime(int ms) { displayedTime = ms; }
  void pause() { paused = true; }
  void resume() { paused = false; }
  bool isPaused() const { return paused; }
  void addTime(int ms);  // never above the maximum
  void setTime(int ms);  // never above the maximum

 private:
  int timeLeft;
  int maxTime;
  int freezeLeft = 0;
  int displayedTime = 0;
  int displaySpeed;
  bool paused = false;
};

class Countdown {
 public:
  explicit Countdown(int ms) : remaining(ms) {}

  void set(int ms) { remaining = ms; }
  int getRemaining() const { return remaining; }
  // True once the time has run out (nothing changes then); otherwise the frame time is
  // taken off and the answer is false.
  bool tick();

 private:
  int remaining;
};
