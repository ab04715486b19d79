/*
 * Keeps the last delta a stream was given unscaled and scales it on reading, so a child pulls time
 * already scaled by its parent.
 */
#include "engine/media/time_stream.h"

#include "engine/core/lua_util.h"
#include "engine/core/timing.h"

namespace {

constinit TRV_MainTimeStream g_main_stream;

}  // namespace

void TRV_TimeStream::Update(int dt) {
  if (dt < 0) dt = (parent_ ? parent_ : TRV_GetMainTimeStream())->GetDelta();
  delta_ = dt;
}

// A delta of 15 at scale 0.5 is 7.5 and reads as 7.
int TRV_TimeStream::GetDelta() { return LUA_NumberToInt(delta_ * static_cast<double>(scale_)); }

int TRV_MainTimeStream::GetDelta() {
  return LUA_NumberToInt(TIME_GetDelta() * static_cast<double>(scale_));
}

TRV_TimeStream* TRV_GetMainTimeStream() { return &g_main_stream; }
