/*
 * Builds callable curves from Lua point lists and evaluates them. FX_CreateFunction reads the
 * type, unit and period, ReadPoints draws one y for each point, and the points move into one of
 * two function objects that sort them once and are not changed by evaluation. Both evaluators deal
 * with times outside the points first and only then use SegmentStart and Lerp, which need a time
 * inside them.
 */
#include "engine/media/fx_curves.h"

#include <algorithm>
#include <cmath>
#include <lua.hpp>
#include <utility>

#include "engine/core/hge_handle.h"
#include "engine/core/ini.h"
#include "engine/media/fx_lua.h"
#include "platform/hge.h"

namespace {

constexpr int kTypeLinear = 1;
constexpr int kTypeIntegral = 2;
constexpr float kUnitTime = 0.001f;     // milliseconds to seconds
constexpr float kUnitProgress = 0.01f;  // percent to a fraction of the path
constexpr double kSameAsPrevious = -10000.0;

void SortPoints(std::vector<FxPoint>& points) {
  // Stability matters where two points share an x: they form a jump, and their order in the data
  // says which value holds after it.
  std::stable_sort(points.begin(), points.end(),
                   [](const FxPoint& a, const FxPoint& b) { return a.x < b.x; });
}

// Index of the last point whose x is not above t; t lies within [first x, last x).
size_t SegmentStart(const std::vector<FxPoint>& points, float t) {
  auto next = std::upper_bound(points.begin(), points.end(), t,
                               [](float v, const FxPoint& p) { return v < p.x; });
  return static_cast<size_t>(next - points.begin()) - 1;
}

float Lerp(const FxPoint& p, const FxPoint& q, float t) {
  // The divisor is above zero because SegmentStart picks the last of equal x values, so q.x lies
  // above t while p.x does not.
  return p.y + (t - p.x) / (q.x - p.x) * (q.y - p.y);
}

// The triples x, low, high of the array on top; -10000 repeats the previous bound.
std::vector<FxPoint> ReadPoints(lua_State* L, float unit) {
  const int count = FXLUA_Length(L) / 3;
  std::vector<FxPoint> points;
  points.reserve(count);
  double low = 0.0, high = 0.0;
  for (int i = 0; i < count; ++i) {
    const double x = INI_ItemFloat(L, 3 * i + 1);
    const double l = INI_ItemFloat(L, 3 * i + 2);
    const double h = INI_ItemFloat(L, 3 * i + 3);
    // After a point with bounds 1 and 3, the pair -10000, 5 gives 1 and 5. The first point has
    // nothing to repeat, so its values count as written.
    if (i == 0 || l != kSameAsPrevious) low = l;
    if (i == 0 || h != kSameAsPrevious) high = h;
    const float y = Hge()->Random_Float(static_cast<float>(low), static_cast<float>(high));
    points.push_back({static_cast<float>(x) * unit, y});
  }
  return points;
}

}  // namespace

PieceLinearFuntion::PieceLinearFuntion(std::vector<FxPoint> points) : points_(std::move(points)) {
  SortPoints(points_);
}

float PieceLinearFuntion::operator()(float t) const {
  if (points_.empty()) return 0.0f;
  if (!(t >= points_.front().x)) return points_.front().y;  // NaN reads as before the start
  if (t >= points_.back().x) return points_.back().y;
  const size_t i = SegmentStart(points_, t);
  return Lerp(points_[i], points_[i + 1], t);
}

PieceLinearDerivateFuntion::PieceLinearDerivateFuntion(std::vector<FxPoint> points,
                                                       float startValue)
    : points_(std::move(points)), startValue_(startValue) {
  SortPoints(points_);
  integrals_.reserve(points_.size());
  for (size_t i = 0; i < points_.size(); ++i) {
    if (i == 0) {
      integrals_.push_back(startValue_);
    } else {
      const FxPoint& p = points_[i - 1];
      const FxPoint& q = points_[i];
      // Adds the trapezoid between two points: with start value 10, points (0, 2) and (1, 4) give
      // the integrals 10 and 13.
      integrals_.push_back(integrals_.back() + (p.y + q.y) * (q.x - p.x) * 0.5f);
    }
  }
}

float PieceLinearDerivateFuntion::operator()(float t) const {
  if (points_.empty() || !(t >= points_.front().x)) return startValue_;
  // Past the end the last point's value acts as a constant rate; for the points (0, 2) and (1, 4)
  // from 10, t = 2 gives 13 + 1 * 4 = 17.
  if (t >= points_.back().x) return integrals_.back() + (t - points_.back().x) * points_.back().y;
  const size_t i = SegmentStart(points_, t);
  const FxPoint& p = points_[i];
  return integrals_[i] + (t - p.x) * (p.y + Lerp(p, points_[i + 1], t)) * 0.5f;
}

CFXCurve CFXFunctionFactory::FX_CreateFunction(lua_State* L) const {
  CFXCurve curve;
  const int type = INI_FieldInt(L, "type");
  curve.param = INI_FieldInt(L, "param");
  const float unit = curve.param == 0 ? kUnitTime : curve.param == 1 ? kUnitProgress : 1.0f;
  curve.period = INI_FieldFloat(L, "period");
  if (curve.period > 0.0f) curve.period *= unit;
  if (type != kTypeLinear && type != kTypeIntegral) return curve;

  FXLUA_PushField(L, -1, "data");
  // A missing data array gives no points, yet func is still set below: the curve then counts as
  // present and yields 0 or start_value.
  std::vector<FxPoint> points = ReadPoints(L, unit);
  lua_pop(L, 1);
  if (type == kTypeLinear) {
    curve.func = PieceLinearFuntion(std::move(points));
  } else {
    // Read after the pop, when the curve table is on top again.
    const float start = INI_FieldFloat(L, "start_value");
    curve.func = PieceLinearDerivateFuntion(std::move(points), start);
  }
  return curve;
}

const CFXFunctionFactory& FX_GetFunctionFactory() {
  static const CFXFunctionFactory factory;
  return factory;
}
