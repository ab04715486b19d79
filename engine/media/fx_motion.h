// Effect motion paths: objects that move a point from a start point to an end point,
// advanced by a time step in seconds at a speed in units per second. Four kinds, by the
// `type` of an `FX` description's `motion` table: 1 a straight line, 2 a heading curve in
// degrees over the path's own time (never active, so such effects end by lifetime), 3 a
// Catmull-Rom spline through offsets from the start point, 4 a spline through one random
// detour point drawn when the path is built. The factory reads the motion table on top of
// the engine store's Lua stack and leaves the stack as it found it; unknown types give no
// path. Degenerate paths (all points in one place) report progress 0, never NaN.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/media/fx_curves.h"

struct lua_State;

class CFXMotionModule {
 public:
  virtual ~CFXMotionModule() = default;
  virtual std::unique_ptr<CFXMotionModule> Clone() const = 0;
  virtual void Init(float x1, float y1, float x2, float y2) = 0;
  virtual void Advance(float dt, float speed) = 0;
  virtual bool IsActive() const = 0;
  virtual float GetX() const = 0;
  virtual float GetY() const = 0;
  virtual float GetAngle() const = 0;     // heading in degrees where the path knows one, else 0
  virtual float GetProgress() const = 0;  // 0 to 1
};

class CFXMotionLine : public CFXMotionModule {
 public:
  std::unique_ptr<CFXMotionModule> Clone() const override;
  void Init(float x1, float y1, float x2, float y2) override;
  void Advance(float dt, float speed) override;
  bool IsActive() const override;
  float GetX() const override;
  float GetY() const override;
  float GetAngle() const override;
  float GetProgress() const override;

 private:
  float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  float dirX_ = 0, dirY_ = 0;
  float length_ = 0;
  float dist_ = 0;
};

class CFXMotionAngle : public CFXMotionModule {
 public:
  explicit CFXMotionAngle(FxFunction heading);
  std::unique_ptr<CFXMotionModule> Clone() const override;
  void Init(float x1, float y1, float x2, float y2) override;
  void Advance(float dt, float speed) override;
  bool IsActive() const override;
  float GetX() const override;
  float GetY() const override;
  float GetAngle() const override;
  float GetProgress() const override;

 private:
  float Heading() const;

  float x_ = 0, y_ = 0;
  float t_ = 0;
  FxFunction heading_;
};

// Uniform Catmull-Rom through control points, walked at a steady pace along the chords.
class CFXMotionSpline : public CFXMotionModule {
 public:
  void Advance(float dt, float speed) override;
  bool IsActive() const override;
  float GetX() const override;
  float GetY() const override;
  float GetAngle() const override;
  float GetProgress() const override;
  void Reset();

 protected:
  void SetPoints(std::vector<FxPoint> points);

 private:
  FxPoint Position() const;
  float Chord(size_t segment) const;

  std::vector<FxPoint> points_;
  std::vector<float> cumulative_;  // chord length up to each segment's end
  size_t segment_ = 0;
  float totalLength_ = 0;
  float t_ = 0;
  bool walkable_ = false;  // two or more finite points
  bool finished_ = true;
};

class CFXMotionStartPath : public CFXMotionSpline {
 public:
  explicit CFXMotionStartPath(std::vector<FxPoint> offsets);
  std::unique_ptr<CFXMotionModule> Clone() const override;
  void Init(float x1, float y1, float x2, float y2) override;

 private:
  std::vector<FxPoint> offsets_;
};

class CFXMotionRandom : public CFXMotionSpline {
 public:
  CFXMotionRandom(float detourDistance, float detourAngle);
  std::unique_ptr<CFXMotionModule> Clone() const override;
  void Init(float x1, float y1, float x2, float y2) override;

 private:
  float detourDistance_;  // fraction of the start-to-end distance
  float detourAngle_;     // radians, from the end-to-start direction
};

class CFXMotionFactory {
 public:
  using Creator = std::function<std::unique_ptr<CFXMotionModule>(lua_State*)>;
  CFXMotionFactory();
  // The motion table {type, data} is on top of the stack; nullptr for an unknown type.
  std::unique_ptr<CFXMotionModule> FX_CreatePath(lua_State* L) const;

 private:
  std::map<int, Creator> creators_;
};

const CFXMotionFactory& FX_GetMotionFactory();
