// A straight movement bound to a time stream (not owned): from a start point along an angle
// in radians at a speed in units per second, up to a maximum distance (0 or less: without
// end). It is made finished and moves only after Restart.
#pragma once

#include "engine/media/interfaces.h"
#include "engine/media/time_stream.h"

class TRV_Motion : public TRV_I_Transformer {
 public:
  TRV_Motion(float x, float y, float angle, float speed, float maxDist, TRV_TimeStream* ts);
  virtual ~TRV_Motion() = default;

  // dtMs of 0 or less takes the stream's delta.
  void Update(int dtMs) override;
  void Restart() override;
  void Stop() override { finished = true; }
  bool IsFinished() override { return finished; }
  void GetPos(float out[2]) override;
  int GetValue() override { return 0; }
  void GetColor(TRV_Color& out) override { out = TRV_COLOR_WHITE; }
  float GetAngle() override { return angle; }
  float GetScale() override { return 1.0f; }

  void SetAngle(float radians);
  void SetStart(float x, float y);

 private:
  TRV_TimeStream* timeStream;
  float startX, startY;
  bool finished = true;
  float maxDist;
  float dist = 0;
  float speed;
  float angle = 0;
  float cosA = 1, sinA = 0;
  float posX, posY;
};
