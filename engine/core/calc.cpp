/*
 * Small integer and floating-point tests that keep no state between calls.
 */
#include "engine/core/calc.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/log.h"

namespace {

constexpr int kCircleLimit = 2000;  // beyond this dx * dx could overflow the old int math
constexpr float kEpsilon = 0.0001f;

bool InCircleRange(int v) { return v >= 0 && v < kCircleLimit; }

}  // namespace

bool CAL_IsPointInRect(int x, int y, int left, int top, int width, int height) {
  return x >= left && x <= left + width && y >= top && y <= top + height;
}

bool CAL_IsPointInCircle(int x, int y, int cx, int cy, int r) {
  const int dx = std::abs(x - cx);
  const int dy = std::abs(y - cy);
  // Past this check each value is at most 1999, so the sum of squares stays within 7,992,002 and
  // fits an int.
  if (!InCircleRange(dx) || !InCircleRange(dy) || !InCircleRange(r)) {
    LOG_Module(LOG_WARNING, "Q_CAL", "CAL_IsPointInCircle",
               "invalid parameter: x=%i, y=%i, x1=%i, y1=%i, r=%i", x, y, cx, cy, r);
    return false;
  }
  return dx * dx + dy * dy < r * r;
}

int CAL_Round(double x) {
  const double f = std::floor(x);
  // For -2.4 the floor is -3 and the remainder 0.6, above a half, so the result is -2.
  return static_cast<int>(f) + (x - f > 0.5 ? 1 : 0);
}

bool CAL_IsEqual(float a, float b) { return std::fabs(b - a) < kEpsilon; }
