// Effect curves: functions of one float built from the point lists of the engine data's
// `FX` descriptions. A curve is {param, period, function}: param 0 runs it over the effect's
// time in seconds, param 1 over the motion path's progress (0 to 1); a period above 0 wraps
// the argument. Each point's value is drawn once, when the curve is built, from its data
// range with the platform's Random_Float, so copies of a curve share the same points.
// The builder reads the curve table on top of the engine store's Lua stack, leaves the
// stack as it found it, keeps nothing in Lua, never logs and never throws: a table of an
// unknown type gives an empty function (the curve counts as absent).
#pragma once

#include <functional>
#include <vector>

struct lua_State;

using FxFunction = std::function<float(float)>;

struct CFXCurve {
  int param = 0;        // 0 effect time, 1 motion progress
  float period = 0.0f;  // already in seconds or fractions of the path; 0 or less = none
  FxFunction func;      // empty = the curve is absent
};

struct FxPoint {
  float x;
  float y;
};

// Piecewise linear through its points; flat before the first and after the last.
class PieceLinearFuntion {
 public:
  explicit PieceLinearFuntion(std::vector<FxPoint> points);
  float operator()(float t) const;

 private:
  std::vector<FxPoint> points_;  // sorted by x, stably: of equal x the later point wins
};

// The running integral of the piecewise-linear function through its points, from a start
// value at (and before) the first point; beyond the last point it grows by the last value.
class PieceLinearDerivateFuntion {
 public:
  PieceLinearDerivateFuntion(std::vector<FxPoint> points, float startValue);
  float operator()(float t) const;

 private:
  std::vector<FxPoint> points_;
  float startValue_;
  std::vector<float> integrals_;  // the integral at each point
};

// The curve builder; it keeps no state.
class CFXFunctionFactory {
 public:
  // The curve table {type, param, period, data, start_value} is on top of the stack.
  CFXCurve FX_CreateFunction(lua_State* L) const;
};

const CFXFunctionFactory& FX_GetFunctionFactory();
