/*
 * Turns a description into values that change over time. Start builds the motion path, curves and
 * counter from the Lua table and ends in Rewind, which zeroes the clocks; Update then advances
 * counter, clocks and motion, and the getters evaluate the curves on demand. rawTime counts
 * unscaled seconds and only feeds timeScale, whose result scales what elapsed and the motion
 * receive. The name and start values must be set before Start, because it looks up the one and
 * hands the others to the motion.
 */
#include "engine/media/fx.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <lua.hpp>

#include "engine/core/hge_handle.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/lua_util.h"
#include "engine/media/fx_lua.h"
#include "engine/media/video.h"
#include "platform/hge.h"

namespace {

constexpr char kPlainCounterPrefix[] = "___SCNT_";
constexpr size_t kNumberMax = 199;  // characters of one number in a plain-counter name
constexpr float kMsToSeconds = 0.001f;

// Pushes FX[name] and answers true when it is a table; otherwise leaves the stack as it was.
bool PushDescription(lua_State* L, const std::string& name) {
  if (!L) return false;
  FXLUA_PushField(L, LUA_GLOBALSINDEX, "FX");
  FXLUA_PushField(L, -1, name.c_str());
  lua_remove(L, -2);
  if (lua_istable(L, -1)) return true;
  lua_pop(L, 1);
  return false;
}

// The next number of a plain-counter name, up to the next '_' or the end; 0 when unreadable.
int TakeNumber(const char*& p) {
  const char* end = std::strchr(p, '_');
  if (!end) end = p + std::strlen(p);
  int v = 0;
  std::from_chars(p, p + std::min<size_t>(end - p, kNumberMax), v);
  // Steps past the '_' but never past the terminator, so a name that ends early gives 0 for what
  // is left: "50_8_" yields 50, then 8.
  p = *end ? end + 1 : end;
  return v;
}

}  // namespace

CFX::CFX(const char* name, float x1, float y1, float x2, float y2) { Load(name, x1, y1, x2, y2); }

void CFX::Load(const char* fxName, float x1, float y1, float x2, float y2) {
  name = fxName ? fxName : "";
  SetStartValues(x1, y1, x2, y2);
  Start();
}

void CFX::StartFromSprite(int sprite, int which) {
  char fxName[VID_FX_NAME_SIZE];
  VID_GetFxName(fxName, sprite, which);
  name = fxName;
  SetStartValues(FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN);
  Start();
}

void CFX::SetStartValues(float x1, float y1, float x2, float y2) {
  float* values[4] = {&startX1, &startY1, &startX2, &startY2};
  const float given[4] = {x1, y1, x2, y2};
  for (int i = 0; i < 4; ++i) *values[i] = given[i];
  lua_State* L = INI_GetState();
  if (!PushDescription(L, name)) return;
  FXLUA_PushField(L, -1, "pos");
  if (lua_istable(L, -1)) {
    // Start values compare exactly: -999.5 is a position, not the marker.
    for (int i = 0; i < 4; ++i) {
      if (given[i] == FX_NOT_GIVEN) {
        *values[i] = static_cast<float>(INI_ItemInt(L, i + 1));
      }
    }
  }
  lua_pop(L, 2);
}

// Mode 2 keeps the curves and motion built earlier, random draws included, whereas mode 1 reads
// the description and draws again.
void CFX::SetParams(float x1, float y1, float x2, float y2, int mode) {
  SetStartValues(x1, y1, x2, y2);
  if (mode == 1) {
    Start();
  } else if (mode == 2) {
    Rewind();
  }
}

void CFX::ClearCurves() {
  timeScale = nullptr;
  for (CFXCurve* c :
       {&velocity, &angle, &hscale, &vscale, &color_a, &color_r, &color_g, &color_b}) {
    *c = CFXCurve();
  }
}

void CFX::Start() {
  counter.Deactivate();
  ClearCurves();
  if (name.rfind(kPlainCounterPrefix, 0) == 0) {
    const char* p = name.c_str() + std::strlen(kPlainCounterPrefix);
    const int ms = TakeNumber(p);
    const int frames = TakeNumber(p);
    // Returns before Rewind, so stopped keeps its value; Update can still move this counter
    // because it steps it ahead of the stopped test.
    counter.Init(frames, ms);
    return;
  }
  lua_State* L = INI_GetState();
  if (!PushDescription(L, name)) {
    LOG_Module(LOG_ERROR, "CFX", "Start", "fx not found: %s", name.c_str());
    return;
  }
  stopflags = INI_FieldInt(L, "stopflags");
  restarts = INI_FieldInt(L, "restarts");
  lifetime = INI_FieldFloat(L, "lifetime") * kMsToSeconds;

  FXLUA_PushField(L, -1, "motion");
  if (lua_istable(L, -1)) {
    motion.reset(FX_GetMotionFactory().FX_CreatePath(L));
    if (motion) motion->Init(startX1, startY1, startX2, startY2);
  }
  lua_pop(L, 1);

  const CFXFunctionFactory& curves = FX_GetFunctionFactory();
  FXLUA_PushField(L, -1, "pause");
  // Only the function is kept, so a period in this table has no effect: Update calls it with
  // rawTime directly.
  if (lua_istable(L, -1)) timeScale = curves.FX_CreateFunction(L).func;
  lua_pop(L, 1);

  const std::pair<const char*, CFXCurve*> keyed[] = {
      {"velocity", &velocity}, {"angle", &angle},     {"hscale", &hscale},   {"vscale", &vscale},
      {"color_a", &color_a},   {"color_r", &color_r}, {"color_g", &color_g}, {"color_b", &color_b},
  };
  for (const auto& [key, curve] : keyed) {
    FXLUA_PushField(L, -1, key);
    if (lua_istable(L, -1)) *curve = curves.FX_CreateFunction(L);
    lua_pop(L, 1);
  }

  FXLUA_PushField(L, -1, "counter");
  if (lua_istable(L, -1)) counter.Load(L);
  lua_pop(L, 2);

  Rewind();
}

void CFX::Rewind() {
  elapsed = 0;
  rawTime = 0;
  restartsLeft = restarts;
  if (motion) motion->Init(startX1, startY1, startX2, startY2);
  stopped = false;
}

void CFX::SetDelay(float ms, float v) {
  const float end = ms * kMsToSeconds;
  // The two points at end make a jump: with 500 ms and v 0, the effect's time stands still up to
  // 0.5 s of rawTime, then runs at 1. Start discards this curve, so a delay has to be set
  // afterwards.
  timeScale = PieceLinearFuntion({{0.0f, v}, {end, v}, {end, 1.0f}});
}

void CFX::Update(float dt) {
  if (dt == -1.0f) dt = Hge()->Timer_GetDelta();
  counter.Step();
  if (stopped) return;
  if (IsFinished() && restartsLeft == 0) return;
  rawTime += dt;
  if (timeScale) dt *= timeScale(rawTime);
  elapsed += dt;
  if (motion) motion->Advance(dt, GetVelocity());
  if (IsFinished() && restartsLeft != 0) {
    // Rewind refills restartsLeft, so the count saved before it is written back less one. With
    // restarts 2 the effect runs three times; a negative count is kept as it is and restarts
    // without end.
    const int left = restartsLeft;
    Rewind();
    restartsLeft = left > 0 ? left - 1 : left;
  }
}

bool CFX::IsFinished() const {
  // An active counter decides in place of stopped; the lifetime and motion flags can finish the
  // effect in either case.
  if (counter.IsActive() ? counter.IsFinished() : stopped) return true;
  if ((stopflags & FX_STOP_LIFETIME) && elapsed >= lifetime) return true;
  return (stopflags & FX_STOP_MOTION) && motion && !motion->IsActive();
}

float CFX::GetX() const { return motion ? motion->GetX() : startX1; }
float CFX::GetY() const { return motion ? motion->GetY() : startY1; }

float CFX::EvalCurveParam(const CFXCurve& curve) const {
  // Param 1 without a motion path, or a param other than 0 and 1, gives 0. A period of 1 then maps
  // 2.5 to 0.5.
  float v = curve.param == 0 ? elapsed : curve.param == 1 && motion ? motion->GetProgress() : 0.0f;
  if (curve.period > 0) v = std::fmod(v, curve.period);
  return v;
}

float CFX::Curve(const CFXCurve& curve, float absent) const {
  return curve.func ? curve.func(EvalCurveParam(curve)) : absent;
}

int CFX::ColorCurve(const CFXCurve& curve) const { return LUA_NumberToInt(Curve(curve, 255.0f)); }

float CFX::GetVelocity() const { return Curve(velocity, 0.0f); }
float CFX::GetAngle() const { return Curve(angle, 0.0f); }
float CFX::GetHScale() const { return Curve(hscale, 1.0f); }
// Without its own curve the vertical scale follows hscale, which keeps the proportions.
float CFX::GetVScale() const { return vscale.func ? Curve(vscale, 1.0f) : Curve(hscale, 1.0f); }
int CFX::GetColorA() const { return ColorCurve(color_a); }
int CFX::GetColorR() const { return ColorCurve(color_r); }
int CFX::GetColorG() const { return ColorCurve(color_g); }
int CFX::GetColorB() const { return ColorCurve(color_b); }
