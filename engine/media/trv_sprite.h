// The class library's drawables over the video module's sprites. Every object derived from
// TRV_Sprite holds one engine sprite id and counts itself among the sprite's holders in the
// video module (with the GUI looks, window parts, cursors, fonts and particles that share
// it); the last holder's release deletes the engine sprite. The video module shares sprites
// by name, so a colour, rectangle or hot-spot change through one holder shows in every
// holder.
// - TRV_Anim draws the frame of its counter (advanced at each draw) or a fixed frame.
// - TRV_LineAnim is moved, turned, scaled and tinted by its line effect (advanced at each
//   draw unless paused); drawing it twice in a frame runs it twice as fast.
// - MakeSprite picks the class from the sprite's description and never throws: a sprite
//   that cannot be made comes back as a 25 x 25 red square (the video module logs why).
// The two sprite constructors throw TRV_SpriteCreationError; nothing else here throws.
#pragma once

#include <memory>
#include <string>

#include "engine/media/interfaces.h"
#include "engine/media/q_error.h"
#include "engine/media/time_stream.h"
#include "engine/media/trv_fx.h"
#include "engine/media/video.h"

class TRV_SpriteError : public QError {
 public:
  using QError::QError;
};

class TRV_SpriteCreationError : public TRV_SpriteError {
 public:
  using TRV_SpriteError::TRV_SpriteError;
};

class TRV_Sprite : public TRV_I_Drawable {
 public:
  explicit TRV_Sprite(const std::string& name);
  // An untextured w x h sprite in one colour.
  TRV_Sprite(int w, int h, int a, int r, int g, int b);
  TRV_Sprite(const TRV_Sprite& other);
  TRV_Sprite& operator=(const TRV_Sprite& other);
  virtual ~TRV_Sprite();

  void Draw(float x, float y, float rot, float hscale, float vscale) override;
  virtual std::unique_ptr<TRV_Sprite> Clone() const;

  void SetColor(const TRV_Color& c);  // the whole sprite
  void SetFlip(bool h, bool v);
  void SetRect(int x, int y, int w, int h);  // all four -1000 restore the described one
  void SetHotSpot(float x, float y);
  void GetDrawXY(float out[2]) const;
  void GetHotSpotXY(float out[2]) const;
  float GetWidth() const;
  float GetHeight() const;
  // out holds VID_FX_NAME_SIZE characters.
  void GetCntName(char* out) const;
  void GetLineName(char* out) const;
  int GetId() const { return id; }

 protected:
  int id = -1;

 private:
  void Hold();
  void Release();
};

class TRV_Anim : public TRV_Sprite, public TRV_Counter {
 public:
  TRV_Anim(const std::string& spriteName, bool useCounter, TRV_TimeStream* ts);

  void Draw(float x, float y, float rot, float hscale, float vscale) override;
  std::unique_ptr<TRV_Sprite> Clone() const override;
  // The frame drawn while the counter is off.
  void SetFrame(int frame) { fixedFrame = frame; }

 private:
  bool useCounter;
  int fixedFrame = 0;
};

class TRV_LineAnim : public TRV_Sprite, public TRV_Fx {
 public:
  TRV_LineAnim(const std::string& spriteName, bool loop, TRV_TimeStream* ts);

  void Draw(float x, float y, float rot, float hscale, float vscale) override;
  std::unique_ptr<TRV_Sprite> Clone() const override;

  bool loop;            // restart the effect when it has finished
  bool paused = false;  // drawing does not advance the effect (its owner does)
};

std::unique_ptr<TRV_Sprite> MakeSprite(const std::string& name);
// An opaque red 25 x 25 square without texture.
std::unique_ptr<TRV_Sprite> MakePlaceholderSprite();
