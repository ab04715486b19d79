// The engine's effect: a named description from the engine data's `FX` table turned into a
// small time-driven value that yields a position, an angle, two scales, a colour and an
// animation frame. Three parts run side by side: the frame counter (engine frame time in ms),
// eight curves plus a time-scale curve over the effect's own time in seconds, and an optional
// motion path. Effects are plain values embedded in their owners: a copy carries the whole
// state and its own clone of the motion path. The description is read anew at every start;
// a missing one is logged ("fx not found") and leaves an effect with neutral values.
// Names "___SCNT_<ms>_<frames>_" are plain looping counters and read no `FX` entry.
// Never throws.
#pragma once

#include <memory>
#include <string>

#include "engine/media/frame_counter.h"
#include "engine/media/fx_curves.h"
#include "engine/media/fx_motion.h"

constexpr float FX_NOT_GIVEN = -1000.0f;  // a start value taken from the description's `pos`
constexpr int FX_STOP_LIFETIME = 1;       // stop flag: finished when the lifetime has passed
constexpr int FX_STOP_MOTION = 2;         // stop flag: finished when the motion path has ended

class CFX {
 public:
  CFX() = default;
  CFX(const char* name, float x1, float y1, float x2, float y2);

  void Load(const char* name, float x1, float y1, float x2, float y2);
  // which: 1 the sprite's counter effect, -1000 the counter or else (when "no_fx") the line
  // effect, any other value the line effect.
  void StartFromSprite(int sprite, int which);
  void SetStartValues(float x1, float y1, float x2, float y2);
  // mode 1 starts, mode 2 rewinds, any other mode only sets the start values.
  void SetParams(float x1, float y1, float x2, float y2, int mode);
  void Start();
  void Restart() { Start(); }
  void Rewind();
  void Stop() { stopped = true; }
  // The effect's time runs at v times the raw pace for the first ms milliseconds.
  void SetDelay(float ms, float v);

  // dt in seconds; exactly -1 takes the platform's frame delta.
  void Update(float dt = -1.0f);
  bool IsFinished() const;

  int GetValue() const { return counter.GetFrame(); }
  float GetX() const;
  float GetY() const;
  float GetVelocity() const;
  float GetAngle() const;  // degrees
  float GetHScale() const;
  float GetVScale() const;
  int GetColorA() const;
  int GetColorR() const;
  int GetColorG() const;
  int GetColorB() const;
  float EvalCurveParam(const CFXCurve& curve) const;

  const std::string& GetName() const { return name; }
  FrameCounter& GetCounter() { return counter; }
  const CFXMotionModule* GetMotion() const { return motion.get(); }
  float GetElapsed() const { return elapsed; }

 private:
  // The owned motion path; copying clones it, so self-assignment keeps it.
  class OwnedMotion {
   public:
    OwnedMotion() = default;
    OwnedMotion(const OwnedMotion& other) : p_(other.p_ ? other.p_->Clone() : nullptr) {}
    OwnedMotion& operator=(const OwnedMotion& other) {
      if (this != &other) p_ = other.p_ ? other.p_->Clone() : nullptr;
      return *this;
    }
    OwnedMotion(OwnedMotion&&) noexcept = default;
    OwnedMotion& operator=(OwnedMotion&&) noexcept = default;
    void reset(std::unique_ptr<CFXMotionModule> p) { p_ = std::move(p); }
    CFXMotionModule* get() const { return p_.get(); }
    CFXMotionModule* operator->() const { return p_.get(); }
    explicit operator bool() const { return p_ != nullptr; }

   private:
    std::unique_ptr<CFXMotionModule> p_;
  };

  float Curve(const CFXCurve& curve, float absent) const;
  int ColorCurve(const CFXCurve& curve) const;
  void ClearCurves();

  FrameCounter counter;
  OwnedMotion motion;
  FxFunction timeScale;
  CFXCurve velocity, angle, hscale, vscale, color_a, color_r, color_g, color_b;
  std::string name;
  float elapsed = 0;
  float rawTime = 0;
  float lifetime = 0;
  int restarts = 0;
  int restartsLeft = 0;
  float startX1 = 0, startY1 = 0, startX2 = 0, startY2 = 0;
  int stopflags = 0;
  bool stopped = true;
};
