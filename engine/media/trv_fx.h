// The class library's effect wrappers over CFX, bound to a time stream (not owned):
// TRV_Counter uses its effect as a frame counter only (no position, white, no rotation,
// scale 1); TRV_Fx answers the effect's position, colour, angle and scales as well. An
// update runs the effect's counter on the stream's scaled milliseconds, while its curves,
// lifetime and motion path take the platform's frame delta, untouched by the stream.
// A name missing from the engine data leaves an empty effect (logged by the effect).
#pragma once

#include <memory>
#include <string>

#include "engine/media/fx.h"
#include "engine/media/interfaces.h"
#include "engine/media/time_stream.h"

// What the two wrappers share: the stream, the effect and their mortal-object operations.
class TRV_FxHolder : public TRV_I_Transformer {
 public:
  void Load(const char* name);
  void SetTimeStream(TRV_TimeStream* ts) { timeStream = ts; }
  // Start values truncated to whole numbers (-1000 takes the description's `pos`), then a
  // full restart that reads the description again.
  void StartAt(float x1, float y1, float x2, float y2);
  // dtMs of 0 or less takes the stream's delta.
  void Update(int dtMs) override;
  void Restart() override { fx.Restart(); }
  void Stop() override { fx.Stop(); }
  bool IsFinished() override { return fx.IsFinished(); }
  int GetValue() override { return fx.GetValue(); }

  CFX& Fx() { return fx; }
  const CFX& Fx() const { return fx; }

 protected:
  explicit TRV_FxHolder(TRV_TimeStream* ts) : timeStream(ts) {}
  TRV_FxHolder(const char* name, TRV_TimeStream* ts);
  ~TRV_FxHolder() = default;

  TRV_TimeStream* timeStream;
  CFX fx;
};

class TRV_Counter : public TRV_FxHolder {
 public:
  // An empty effect: frame 0, no curves.
  explicit TRV_Counter(TRV_TimeStream* ts = TRV_GetMainTimeStream()) : TRV_FxHolder(ts) {}
  TRV_Counter(const char* fxName, TRV_TimeStream* ts) : TRV_FxHolder(fxName, ts) {}
  virtual ~TRV_Counter() = default;

  void GetPos(float out[2]) override;  // -10000, -10000: no position of its own
  void GetColor(TRV_Color& out) override { out = TRV_COLOR_WHITE; }
  float GetAngle() override { return 0.0f; }
  float GetScale() override { return 1.0f; }
};

class TRV_Fx : public TRV_FxHolder {
 public:
  TRV_Fx(const std::string& fxName, TRV_TimeStream* ts) : TRV_FxHolder(fxName.c_str(), ts) {}
  virtual ~TRV_Fx() = default;

  void GetPos(float out[2]) override;
  void GetColor(TRV_Color& out) override;
  float GetAngle() override { return fx.GetAngle(); }
  float GetScale() override { return fx.GetHScale(); }
  float GetHScale() { return fx.GetHScale(); }
  float GetVScale() { return fx.GetVScale(); }
};

// A new effect wrapper on the main stream.
std::unique_ptr<TRV_Fx> MakeFx(const std::string& name);
