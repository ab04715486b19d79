// Time streams: chains that scale the engine's frame time (whole milliseconds) for the frame
// counters and motions bound to them. The main stream hands down the engine's frame time
// and is never scaled; a stream's owner updates it once a frame, before the objects bound to
// it update. The curves, lifetimes and motion paths of effects run on the platform's frame
// delta instead, so a stream's scale does not reach them.
#pragma once

#include "engine/media/interfaces.h"

class TRV_TimeStream : public TRV_I_Updatable {
 public:
  // Without a parent, the stream takes the main stream's time.
  constexpr explicit TRV_TimeStream(TRV_TimeStream* parent = nullptr) : parent_(parent) {}
  virtual ~TRV_TimeStream() = default;

  // A negative dt takes the parent's delta; 0 stays 0.
  void Update(int dt) override;
  // The received delta times the scale, truncated toward zero.
  virtual int GetDelta();
  // 0 halts the counters and motions bound to the stream.
  void SetScale(float s) { scale_ = s; }
  float GetScale() const { return scale_; }

 protected:
  int delta_ = 0;
  float scale_ = 1.0f;

 private:
  TRV_TimeStream* parent_;
};

class TRV_MainTimeStream : public TRV_TimeStream {
 public:
  void Update(int) override {}
  int GetDelta() override;  // the engine's frame time
};

// The one main stream, ready before any code runs.
TRV_TimeStream* TRV_GetMainTimeStream();
