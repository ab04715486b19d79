/*
 * Counts the level's time down and lets the displayed value chase it. Each update settles the time
 * left first, so the display moves toward the current value.
 */
#include "game/core/game_timer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/core/timing.h"
#include "engine/media/sound.h"
#include "game/core/data_names.h"

void T_Timer::Update(int dt) {
  if (!paused) {
    if (freezeLeft <= 0) {
      timeLeft -= dt;
    } else {
      freezeLeft -= dt;
      // The frame in which the freeze ends takes no time off.
      if (freezeLeft <= 0) {
        freezeLeft = 0;
        SND_Play(data_names::kSoundTimerUnfreeze);
      }
    }
  }
  const std::int64_t step = static_cast<std::int64_t>(dt) * displaySpeed;
  const std::int64_t gap = static_cast<std::int64_t>(timeLeft) - displayedTime;
  // With 10000 left, 9000 displayed, speed 5 and a 16 ms frame, the display moves 80 to 9080. A
  // gap smaller than the step is closed exactly, so the display never swings past.
  if (std::llabs(gap) >= step) {
    displayedTime += static_cast<int>(gap > 0 ? step : -step);
  } else {
    displayedTime = timeLeft;
  }
}

void T_Timer::freeze(int ms) {
  freezeLeft = ms;
  if (ms >= 1) SND_Play(data_names::kSoundTimerFreeze);
}

void T_Timer::setMaxTime(int ms) {
  maxTime = ms;
  freezeLeft = 0;
}

void T_Timer::addTime(int ms) {
  timeLeft = static_cast<int>(std::min<std::int64_t>(std::int64_t{timeLeft} + ms, maxTime));
}

void T_Timer::setTime(int ms) { timeLeft = std::min(ms, maxTime); }

bool Countdown::tick() {
  if (remaining <= 0) return true;
  remaining -= TIME_GetDelta();
  return false;
}
