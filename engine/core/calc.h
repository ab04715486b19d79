// Geometry and number tests shared by the engine and the game. Pure functions; the circle
// test logs a warning and answers false for coordinates outside 0 to 1999.
#pragma once

// Not given: keeps the default or the current value; a colour component reads it as 255.
constexpr int Q_NOT_GIVEN = -1000;

// Edges included on all four sides: a zero-size rectangle contains its corner.
bool CAL_IsPointInRect(int x, int y, int left, int top, int width, int height);
// Strictly inside: a point on the circle is outside.
bool CAL_IsPointInCircle(int x, int y, int cx, int cy, int r);
// Rounds half down: 2.5 gives 2, -2.5 gives -3.
int CAL_Round(double x);
// Within 0.0001: the test for the not-given value as a float.
bool CAL_IsEqual(float a, float b);
