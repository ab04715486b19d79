// hgeAnimation: a sprite over a strip of equally sized frames. Frames run rightwards from
// the first frame's rectangle; when a frame would pass the texture's right edge the strip
// continues at the left edge of the next row down, each further row holding
// texture width / frame width frames. The engine picks frames itself (SetFrame wraps any
// number, negatives too, into the frame count); there is no timed playback. A new texture or
// rectangle lays the strip out again and moves the current frame to its new cell.
#pragma once

#include <vector>

#include "platform/hge_sprite.h"

class hgeAnimation : public hgeSprite {
 public:
  // fps is not used: frames are chosen with SetFrame.
  hgeAnimation(HTEXTURE tex, int frames, float fps, float x, float y, float w, float h);

  void SetFrame(int n);
  int GetFrame() const { return frame_; }
  int GetFrames() const { return frames_; }
  void SetTexture(HTEXTURE tex) override;
  // Moves the first frame (the base of the strip) and resizes every frame.
  void SetTextureRect(float x, float y, float w, float h) override;

 private:
  struct Cell {
    float x, y;
  };

  // Works out every frame's cell, which only the texture and the rectangle change.
  void LayOut();
  // n wrapped into 0 to frames_ - 1; callers pass counters that run past the frame count.
  int Wrap(int n) const {
    const int r = n % frames_;
    return r < 0 ? r + frames_ : r;
  }

  int frames_;
  float base_x_, base_y_;
  int frame_ = 0;
  std::vector<Cell> cells_;
};

// Inline: the engine picks a frame for nearly every draw of an animation.
inline void hgeAnimation::SetFrame(int n) {
  n = Wrap(n);
  // The current frame's cell is kept up to date by LayOut.
  if (n == frame_) return;
  frame_ = n;
  RectSet(cells_[n].x, cells_[n].y, GetWidth(), GetHeight());
}
