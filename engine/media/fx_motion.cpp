/*
 * Moves a point along one of four kinds of path. The factory picks a creator by type, and random
 * draws happen there once, so clones and restarts repeat the same shape. Init places the path and
 * goes back to its beginning, Advance moves it by dt * speed, and the getters read the resulting
 * state. The two curved paths differ only in the points they pass to SetPoints; they share the
 * walk in CFXMotionSpline.
 */
#include "engine/media/fx_motion.h"

#include <cmath>
#include <lua.hpp>
#include <utility>

#include "engine/core/hge_handle.h"
#include "engine/core/ini.h"
#include "engine/media/fx_lua.h"
#include "platform/hge.h"

namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;
// Parameter steps per chord length: the spline walk takes about this many tries per step.
constexpr float kStepsPerChord = 10.0f;
// A walk that has not covered its step after this many tries waits for the next frame.
constexpr int kMaxWalk = 10000;

float CatmullRom(float p0, float p1, float p2, float p3, float t) {
  // Gives p1 at t = 0 and p2 at t = 1, so consecutive segments meet; p0 and p3 only shape the
  // tangents.
  return 0.5f * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                 (3 * p1 - 3 * p2 + p3 - p0) * t * t * t);
}

std::unique_ptr<CFXMotionModule> CreateLine(lua_State*) {
  return std::make_unique<CFXMotionLine>();
}

std::unique_ptr<CFXMotionModule> CreateAngle(lua_State* L) {
  FxFunction heading;
  // Here data is itself a curve table. Only its function is used, so its period does not apply,
  // and the argument is the path's own time.
  if (lua_istable(L, -1)) heading = FX_GetFunctionFactory().FX_CreateFunction(L).func;
  return std::make_unique<CFXMotionAngle>(std::move(heading));
}

std::unique_ptr<CFXMotionModule> CreateStartPath(lua_State* L) {
  FXLUA_PushField(L, -1, "start_path");
  const int count = FXLUA_Length(L) / 2;
  std::vector<FxPoint> offsets;
  offsets.reserve(count);
  for (int i = 0; i < count; ++i) {
    offsets.push_back({INI_ItemFloat(L, 2 * i + 1), INI_ItemFloat(L, 2 * i + 2)});
  }
  lua_pop(L, 1);
  return std::make_unique<CFXMotionStartPath>(std::move(offsets));
}

std::unique_ptr<CFXMotionModule> CreateRandom(lua_State* L) {
  const float rmin = INI_FieldFloat(L, "rmin");
  const float rmax = INI_FieldFloat(L, "rmax");
  const float dir = INI_FieldFloat(L, "angle_dir") * kDegToRad;
  const float spread = INI_FieldFloat(L, "angle_spread") * kDegToRad;
  const float distance = Hge()->Random_Float(rmin, rmax);
  // The spread is the full width: angle_dir 90 with angle_spread 20 draws between 80 and 100
  // degrees.
  const float angle = Hge()->Random_Float(dir - spread / 2, dir + spread / 2);
  return std::make_unique<CFXMotionRandom>(distance, angle);
}

}  // namespace

// --- line ---

std::unique_ptr<CFXMotionModule> CFXMotionLine::Clone() const {
  return std::make_unique<CFXMotionLine>(*this);
}

void CFXMotionLine::Init(float x1, float y1, float x2, float y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  dist_ = 0;
  length_ = std::hypot(x2 - x1, y2 - y1);
  // Without length there is no direction to divide out, and the path counts as inactive at once.
  // From (0, 0) to (3, 4) the length is 5 and the direction (0.6, 0.8).
  if (length_ > 0) {
    dirX_ = (x2 - x1) / length_;
    dirY_ = (y2 - y1) / length_;
  } else {
    dirX_ = dirY_ = 0;
  }
}

void CFXMotionLine::Advance(float dt, float speed) {
  dist_ += dt * speed;
  if (dist_ > length_) dist_ = length_;
}

bool CFXMotionLine::IsActive() const { return dist_ < length_; }
float CFXMotionLine::GetX() const { return x1_ + dirX_ * dist_; }
float CFXMotionLine::GetY() const { return y1_ + dirY_ * dist_; }
float CFXMotionLine::GetAngle() const { return std::atan2(dirY_, dirX_) * kRadToDeg; }
float CFXMotionLine::GetProgress() const { return length_ > 0 ? dist_ / length_ : 0.0f; }

// --- heading ---

CFXMotionAngle::CFXMotionAngle(FxFunction heading) : heading_(std::move(heading)) {}

std::unique_ptr<CFXMotionModule> CFXMotionAngle::Clone() const {
  return std::make_unique<CFXMotionAngle>(*this);
}

void CFXMotionAngle::Init(float x1, float y1, float, float) {
  x_ = x1;
  y_ = y1;
  t_ = 0;
}

float CFXMotionAngle::Heading() const { return heading_ ? heading_(t_) : 0.0f; }

void CFXMotionAngle::Advance(float dt, float speed) {
  t_ += dt;
  const float h = Heading() * kDegToRad;
  const float step = dt * speed;
  x_ += std::cos(h) * step;
  y_ += std::sin(h) * step;
}

// This path has no end to reach and reports inactive from the start, so an effect with
// FX_STOP_MOTION counts as finished straight away.
bool CFXMotionAngle::IsActive() const { return false; }
float CFXMotionAngle::GetX() const { return x_; }
float CFXMotionAngle::GetY() const { return y_; }
float CFXMotionAngle::GetAngle() const { return Heading(); }
float CFXMotionAngle::GetProgress() const { return 0.0f; }

// --- splines ---

void CFXMotionSpline::SetPoints(std::vector<FxPoint> points) {
  points_ = std::move(points);
  cumulative_.clear();
  segment_ = 0;
  t_ = 0;
  totalLength_ = 0;
  bool finite = true;
  for (size_t i = 1; i < points_.size(); ++i) {
    totalLength_ += std::hypot(points_[i].x - points_[i - 1].x, points_[i].y - points_[i - 1].y);
    // Entry i is the distance, along straight chords, from the first point to the end of segment
    // i: chords of 3 and 4 give 3 and 7.
    cumulative_.push_back(totalLength_);
  }
  for (const FxPoint& p : points_) finite = finite && std::isfinite(p.x) && std::isfinite(p.y);
  // A path that cannot be walked stands at its end.
  walkable_ = points_.size() >= 2 && finite && std::isfinite(totalLength_);
  finished_ = !walkable_;
}

float CFXMotionSpline::Chord(size_t segment) const {
  return cumulative_[segment] - (segment > 0 ? cumulative_[segment - 1] : 0.0f);
}

FxPoint CFXMotionSpline::Position() const {
  if (points_.empty()) return {0, 0};
  if (finished_) return points_.back();
  // At either end the missing neighbour is replaced by the end point itself. The indices hold
  // because an unfinished path has at least two points and segment_ names an existing chord.
  const FxPoint& p0 = points_[segment_ > 0 ? segment_ - 1 : 0];
  const FxPoint& p1 = points_[segment_];
  const FxPoint& p2 = points_[segment_ + 1];
  const FxPoint& p3 = points_[segment_ + 2 < points_.size() ? segment_ + 2 : points_.size() - 1];
  return {CatmullRom(p0.x, p1.x, p2.x, p3.x, t_), CatmullRom(p0.y, p1.y, p2.y, p3.y, t_)};
}

void CFXMotionSpline::Advance(float dt, float speed) {
  if (finished_) return;
  const float step = dt * speed;
  if (!(step > 0)) return;
  const FxPoint from = Position();
  // For a step of 5 on a chord of 100, h is 0.005, which means about ten tries. A chord of length
  // zero makes h infinite, and the next try then leaves the segment.
  float h = step / (kStepsPerChord * Chord(segment_));
  for (int i = 0; i < kMaxWalk; ++i) {
    t_ += h;
    if (t_ > 1) {
      if (segment_ + 1 >= cumulative_.size()) {
        finished_ = true;
        return;
      }
      ++segment_;
      // What t_ had beyond 1 is dropped; the new segment starts where the old one ended, so the
      // position does not jump.
      t_ = 0;
      h = step / (kStepsPerChord * Chord(segment_));
    }
    const FxPoint at = Position();
    const float dx = at.x - from.x, dy = at.y - from.y;
    if (dx * dx + dy * dy >= step * step) return;
  }
}

bool CFXMotionSpline::IsActive() const { return !finished_; }
float CFXMotionSpline::GetX() const { return Position().x; }
float CFXMotionSpline::GetY() const { return Position().y; }
float CFXMotionSpline::GetAngle() const { return 0.0f; }

float CFXMotionSpline::GetProgress() const {
  if (finished_) return 1.0f;
  if (!(totalLength_ > 0)) return 0.0f;
  const float before = segment_ > 0 ? cumulative_[segment_ - 1] : 0.0f;
  // Within a segment progress grows with t_: chords of 3 and 4, halfway through the second, give
  // (3 + 2) / 7.
  return (before + Chord(segment_) * t_) / totalLength_;
}

void CFXMotionSpline::Reset() {
  segment_ = 0;
  t_ = 0;
  // A path that cannot be walked has to stay finished, or Position could index points that do not
  // exist.
  finished_ = !walkable_;
}

CFXMotionStartPath::CFXMotionStartPath(std::vector<FxPoint> offsets)
    : offsets_(std::move(offsets)) {}

std::unique_ptr<CFXMotionModule> CFXMotionStartPath::Clone() const {
  return std::make_unique<CFXMotionStartPath>(*this);
}

void CFXMotionStartPath::Init(float x1, float y1, float x2, float y2) {
  std::vector<FxPoint> points;
  points.reserve(offsets_.size() + 2);
  points.push_back({x1, y1});
  // Offsets are relative to the start while the end is absolute, and offsets_ stays unchanged so
  // that a later Init can place the path anew.
  for (const FxPoint& o : offsets_) points.push_back({x1 + o.x, y1 + o.y});
  points.push_back({x2, y2});
  SetPoints(std::move(points));
}

CFXMotionRandom::CFXMotionRandom(float detourDistance, float detourAngle)
    : detourDistance_(detourDistance), detourAngle_(detourAngle) {}

std::unique_ptr<CFXMotionModule> CFXMotionRandom::Clone() const {
  return std::make_unique<CFXMotionRandom>(*this);
}

void CFXMotionRandom::Init(float x1, float y1, float x2, float y2) {
  // The vector points from the end back to the start, so angle 0 puts the detour behind the start:
  // from (0, 0) to (100, 0) with distance 0.5 it lies at (-50, 0).
  const float dx = x1 - x2;
  const float dy = y1 - y2;
  const float len = std::sqrt(dx * dx + dy * dy);
  const float a = std::atan2(dy, dx) + detourAngle_;
  const FxPoint detour = {x1 + std::cos(a) * detourDistance_ * len,
                          y1 + std::sin(a) * detourDistance_ * len};
  SetPoints({{x1, y1}, detour, {x2, y2}});
}

// --- factory ---

CFXMotionFactory::CFXMotionFactory()
    : creators_{{1, CreateLine}, {2, CreateAngle}, {3, CreateStartPath}, {4, CreateRandom}} {}

std::unique_ptr<CFXMotionModule> CFXMotionFactory::FX_CreatePath(lua_State* L) const {
  const auto it = creators_.find(INI_FieldInt(L, "type"));
  // CFX accepts the null and then stays at its start position.
  if (it == creators_.end()) return nullptr;
  FXLUA_PushField(L, -1, "data");
  std::unique_ptr<CFXMotionModule> path = it->second(L);
  lua_pop(L, 1);
  return path;
}

const CFXMotionFactory& FX_GetMotionFactory() {
  static const CFXMotionFactory factory;
  return factory;
}
