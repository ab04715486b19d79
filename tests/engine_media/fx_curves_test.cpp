/*
 * Builds curves from Lua tables and checks the function that comes out at chosen arguments. The
 * factory reads the table on top of the stack and returns a curve with a callable func and a
 * period; for a type it does not know, func is empty, so it must be tested before it is called.
 * Most checks run through one parameterised test, while periods, bad data and random points have
 * their own.
 */
#include "engine/media/fx_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/hge.h"
#include "tests/engine_media/fx_lua_table.h"

namespace {

CFXCurve Build(const LuaTable& t) {
  CFXCurve c = FX_GetFunctionFactory().FX_CreateFunction(t.L());
  EXPECT_TRUE(t.Balanced());
  return c;
}

struct CurveCase {
  const char* table;
  float t;
  float expected;
};

class CurveValues : public testing::TestWithParam<CurveCase> {};

TEST_P(CurveValues, EvaluateAtArgument) {
  const CurveCase& c = GetParam();
  LuaTable table(c.table);
  const CFXCurve curve = Build(table);
  ASSERT_TRUE(curve.func);
  EXPECT_NEAR(curve.func(c.t), c.expected, 1e-5f) << c.table << " at " << c.t;
}

// The data is a flat list of triples: x, low, high. Equal low and high fix the value. Under param
// 0, x is in milliseconds but the argument is in seconds, so 0.5 lies halfway between 1 and 0.
// Outside the points the nearest end value holds, and NaN gives the first one.
constexpr char kFade[] = "{type = 1, param = 0, data = {0, 1, 1, 1000, 0, 0}}";
// Type 2 adds up the data as a rate per second on top of start_value: 5 + 2 * 0.5 = 6 at 0.5. The
// last rate goes on past the final point, which gives 9 at 2.0.
constexpr char kIntegral[] = "{type = 2, param = 0, start_value = 5, data = {0, 2, 2, 1000, 2, 2}}";
// Two points at 500 ms: a step, the later point applies from that x on.
constexpr char kStep[] = "{type = 1, param = 0, data = {0, 0, 0, 500, 0, 0, 500, 1, 1}}";
// Under param 1, x is in hundredths, so an argument of 0.25 is looked up at x 25.
constexpr char kProgress[] = "{type = 1, param = 1, data = {0, 0, 0, 100, 1, 1}}";

INSTANTIATE_TEST_SUITE_P(
    FxCurve, CurveValues,
    testing::Values(CurveCase{kFade, -1.0f, 1.0f}, CurveCase{kFade, 0.0f, 1.0f},
                    CurveCase{kFade, 0.5f, 0.5f}, CurveCase{kFade, 1.0f, 0.0f},
                    CurveCase{kFade, 3.0f, 0.0f},
                    CurveCase{kFade, std::numeric_limits<float>::quiet_NaN(), 1.0f},
                    CurveCase{kIntegral, -1.0f, 5.0f}, CurveCase{kIntegral, 0.0f, 5.0f},
                    CurveCase{kIntegral, 0.5f, 6.0f}, CurveCase{kIntegral, 1.0f, 7.0f},
                    CurveCase{kIntegral, 2.0f, 9.0f}, CurveCase{kStep, 0.499f, 0.0f},
                    CurveCase{kStep, 0.5f, 1.0f}, CurveCase{kProgress, 0.25f, 0.25f},
                    CurveCase{"{type = 2, start_value = 3}", 10.0f, 3.0f},
                    CurveCase{"{type = 1}", 10.0f, 0.0f}));

TEST(FxCurve, PeriodIsScaledByTheParamUnit) {
  LuaTable progress("{type = 1, param = 1, period = 50, data = {0, 0, 0, 50, 1, 1}}");
  EXPECT_FLOAT_EQ(Build(progress).period, 0.5f);
  LuaTable time("{type = 1, param = 0, period = 250}");
  EXPECT_FLOAT_EQ(Build(time).period, 0.25f);
  // A negative period is passed on unscaled; dividing by 1000 would have given -0.003.
  LuaTable none("{type = 1, param = 0, period = -3}");
  EXPECT_FLOAT_EQ(Build(none).period, -3.0f);
}

TEST(FxCurve, UnknownTypeIsAbsent) {
  for (const char* t : {"{type = 3, data = {0, 1, 1}}", "{}", "{type = 'linear'}"}) {
    LuaTable table(t);
    EXPECT_FALSE(Build(table).func) << t;
  }
}

TEST(FxCurve, MalformedDataReadsAsZero) {
  // One whole triple (x 'a', low {}, high 0) and a stray entry that makes no point.
  LuaTable table("{type = 1, param = 0, data = {'a', {}, 0, 1000}}");
  const CFXCurve curve = Build(table);
  ASSERT_TRUE(curve.func);
  // A single point makes a flat curve, so arguments on both sides of it give the same value.
  EXPECT_FLOAT_EQ(curve.func(-5.0f), 0.0f);
  EXPECT_FLOAT_EQ(curve.func(5.0f), 0.0f);
}

TEST(FxCurve, RandomValuesAreDrawnPerPointWithInheritedBounds) {
  HGE* hge = hgeCreate(HGE_VERSION);
  // The seed has to be set before the curve is built, because the points are drawn then. A fixed
  // seed also keeps the a and b comparison below from depending on the run.
  hge->Random_Seed(7);
  // The second point inherits [0, 10]; the third inherits low 0 and gives high 20.
  LuaTable table(
      "{type = 1, param = 0, data = {0, 0, 10, 1000, -10000, -10000, 2000, -10000, 20}}");
  const CFXCurve curve = Build(table);
  const float a = curve.func(0.0f), b = curve.func(1.0f), c = curve.func(2.0f);
  for (float v : {a, b}) {
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 10.0f);
  }
  EXPECT_GE(c, 0.0f);
  EXPECT_LE(c, 20.0f);
  EXPECT_NE(a, b);  // each point draws its own value
  // Drawn once: the copy and later evaluations see the same points.
  const CFXCurve copy = curve;
  EXPECT_EQ(copy.func(1.0f), b);
  hge->Release();
}

}  // namespace
