// hgeAnimation: a sprite over a strip of equally sized frames. Frames run rightwards from
// the first frame's rectangle; when a frame would pass the texture's right edge the strip
// continues at the left edge of the next row down, each further row holding
// texture width / frame width frames. The engine picks frames itself (SetFrame wraps any
// number, negatives too, into the frame count); there is no timed playback.
#pragma once

#include "platform/hge_sprite.h"

class hgeAnimation : public hgeSprite {
 public:
  // fps is not used: frames are chosen with SetFrame.
  hgeAnimation(HTEXTURE tex, int frames, float fps, float x, float y, float w, float h);

  void SetFrame(int n);
  int GetFrame() const { return frame_; }
  int GetFrames() const { return frames_; }
  // Moves the first frame (the base of the strip) and resizes every frame.
  void SetTextureRect(float x, float y, float w, float h) override;

 private:
  float base_x_, base_y_;
  int frames_;
  int frame_ = 0;
};
