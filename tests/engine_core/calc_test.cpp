/*
 * Pins the edge cases of the geometry and rounding helpers: which borders count as inside, which
 * coordinates are refused, which way exact halves go and how far two floats may differ.
 */
#include "engine/core/calc.h"

#include <gtest/gtest.h>

namespace {

TEST(Calc, RectangleIncludesAllFourEdges) {
  EXPECT_TRUE(CAL_IsPointInRect(10, 20, 10, 20, 0, 0));  // a zero-size rectangle holds its corner
  // The far corner, 10 + 20 and 20 + 20, still counts as inside.
  EXPECT_TRUE(CAL_IsPointInRect(30, 40, 10, 20, 20, 20));
  EXPECT_FALSE(CAL_IsPointInRect(31, 30, 10, 20, 20, 20));
  EXPECT_FALSE(CAL_IsPointInRect(15, 19, 10, 20, 20, 20));
}

TEST(Calc, CircleIsStrictlyInside) {
  EXPECT_TRUE(CAL_IsPointInCircle(3, 3, 0, 0, 5));
  EXPECT_FALSE(CAL_IsPointInCircle(3, 4, 0, 0, 5));  // on the circle
  EXPECT_FALSE(CAL_IsPointInCircle(0, 0, 0, 0, 0));
}

TEST(Calc, CircleRejectsCoordinatesOutOfRange) {
  EXPECT_FALSE(CAL_IsPointInCircle(0, 0, 0, 0, 2000));
  EXPECT_FALSE(CAL_IsPointInCircle(0, 0, 0, 0, -1));
  EXPECT_FALSE(CAL_IsPointInCircle(2500, 0, 0, 0, 10));
  // 1999 is accepted where 2000 was refused, so the limit lies between them.
  EXPECT_TRUE(CAL_IsPointInCircle(0, 0, 0, 0, 1999));
}

TEST(Calc, RoundTakesExactHalvesDown) {
  // The expected values follow the ceiling of x - 0.5: 2.5 gives 2 and -2.5 gives -3.
  struct Case {
    double x;
    int expected;
  } cases[] = {{0.5, 0},   {0.51, 1}, {-0.5, -1}, {2.5, 2},
               {-2.5, -3}, {1.49, 1}, {-1.6, -2}, {3.0, 3}};
  for (const Case& c : cases) EXPECT_EQ(CAL_Round(c.x), c.expected) << c.x;
}

TEST(Calc, EqualWithinATenThousandth) {
  EXPECT_TRUE(CAL_IsEqual(-1000.0f, -1000.00005f));
  EXPECT_FALSE(CAL_IsEqual(-1000.0f, -999.99f));
}

}  // namespace
