/*
 * Adds up one travelled distance and works the position out afresh from the start point and the
 * cached direction at each update.
 */
#include "engine/media/trv_motion.h"

#include <cmath>

TRV_Motion::TRV_Motion(float x, float y, float radians, float unitsPerSecond, float limit,
                       TRV_TimeStream* ts)
    : timeStream(ts),
      startX(x),
      startY(y),
      maxDist(limit),
      speed(unitsPerSecond),
      posX(x),
      posY(y) {
  SetAngle(radians);
}

void TRV_Motion::Update(int dtMs) {
  if (finished) return;
  if (dtMs <= 0) dtMs = (timeStream ? timeStream : TRV_GetMainTimeStream())->GetDelta();
  // Speed is per second and dtMs in milliseconds: 200 units over 16 ms add 3.2.
  dist += dtMs * speed * 0.001f;
  if (maxDist > 0 && dist > maxDist) {
    dist = maxDist;
    finished = true;
  }
  posX = startX + cosA * dist;
  posY = startY + sinA * dist;
}

// The position stays at its last place until the next Update moves it.
void TRV_Motion::Restart() {
  dist = 0;
  finished = false;
}

void TRV_Motion::GetPos(float out[2]) {
  out[0] = posX;
  out[1] = posY;
}

void TRV_Motion::SetAngle(float radians) {
  angle = radians;
  cosA = std::cos(radians);
  sinA = std::sin(radians);
}

void TRV_Motion::SetStart(float x, float y) {
  startX = posX = x;
  startY = posY = y;
}
