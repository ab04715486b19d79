/*
 * Runs an effect on a stream's milliseconds by lending them to the engine's global frame time for
 * one update, and copies the effect's position and colour out for callers.
 */
#include "engine/media/trv_fx.h"

#include "engine/core/lua_util.h"
#include "engine/core/timing.h"

namespace {

constexpr float kNoPosition = -10000.0f;

}  // namespace

TRV_FxHolder::TRV_FxHolder(const char* name, TRV_TimeStream* ts) : timeStream(ts) { Load(name); }

void TRV_FxHolder::Load(const char* name) {
  fx.Load(name, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN);
}

void TRV_FxHolder::StartAt(float x1, float y1, float x2, float y2) {
  // Drops the fraction toward zero: 12.7 starts at 12, and -12.7 at -12.
  auto whole = [](float v) { return static_cast<float>(LUA_NumberToInt(v)); };
  fx.SetParams(whole(x1), whole(y1), whole(x2), whole(y2), 1);
}

void TRV_FxHolder::Update(int dtMs) {
  if (dtMs <= 0) dtMs = (timeStream ? timeStream : TRV_GetMainTimeStream())->GetDelta();
  // The counter reads the engine's frame time: lend it this object's time for one update.
  const int frameTime = TIME_GetDelta();
  TIME_SetDelta(dtMs);
  fx.Update(-1.0f);
  // Put back before returning: the main stream reads this same global, so a leftover value would
  // reach every object updated later in the frame.
  TIME_SetDelta(frameTime);
}

void TRV_Counter::GetPos(float out[2]) {
  out[0] = kNoPosition;
  out[1] = kNoPosition;
}

void TRV_Fx::GetPos(float out[2]) {
  out[0] = fx.GetX();
  out[1] = fx.GetY();
}

void TRV_Fx::GetColor(TRV_Color& out) {
  out = TRV_Color(fx.GetColorA(), fx.GetColorR(), fx.GetColorG(), fx.GetColorB());
}

std::unique_ptr<TRV_Fx> MakeFx(const std::string& name) {
  return std::make_unique<TRV_Fx>(name, TRV_GetMainTimeStream());
}
