// The screen transitions (log tag "Q_SCRCONV"): one full-screen fade at a time, to dark or
// back to light, drawn over everything after the game's hooks, with an optional halo
// sprite, and the game's transition-finished hook called with the caller's number when a
// fade has ended.
//
// - Ten tiles (the fade's colour): 0 black and 1 white, each with a full-scene sprite;
//   2 to 9 are never loaded. Tile 0's sprite is also the modal windows' shade.
// - Ten halo positions read from scrconv.DATA.halo, each a dark and a light halo sprite
//   with their line effects; a selected halo is drawn with the fade and cleared at its end.
// - The fades are the effects "SCRCONV_FADING_DARK" and "SCRCONV_FADING_LIGHT": their alpha
//   curve is the shade's alpha and their end is the fade's end. The end is reported on the
//   update after the effect finished, and one more frame is drawn at the last alpha.
// - A start while a fade plays is refused with a log line; the running fade goes on.
// Never throws. Single-threaded: the platform's frame thread.
#pragma once

#include "engine/media/fx.h"

constexpr int SCRCONV_TILES = 10;
constexpr int SCRCONV_HALOS = 10;
constexpr int SCRCONV_FX_NAME_SIZE = 200;

// An engine sprite drawn with a line effect (scale, angle, colour) and a frame counter of
// its own, at the sprite's stored position.
class HaloSprite {
 public:
  int Load(const char* spriteName);  // 1, or 0 when the sprite did not load
  // nullptr: both effects from the sprite's own names; "": both "no_fx" and neither used;
  // counter: the name becomes the frame counter, else the line effect, restarted with the
  // given start values when any is not -1000.
  void SetFx(const char* fxName, bool counter = false, int x1 = -1000, int y1 = -1000,
             int x2 = -1000, int y2 = -1000);
  void Draw();

 private:
  int sprite_ = -1;
  CFX lineFx_, cntFx_;
  bool hasCnt_ = false, hasLine_ = false;
};

void SCRCONV_Init();  // engine start-up, after the GUI modules
void SCRCONV_StartFadingDark(int tile, int guid);
void SCRCONV_StartFadingLight(int tile, int guid);
bool SCRCONV_IsFadingDark();
bool SCRCONV_IsFadingLight();
bool SCRCONV_IsPlaying();
// A loaded halo position (0 to 9) to draw with the running fade; anything else is ignored.
void SCRCONV_SetHalo(int position);
void SCRCONV_Update();  // each frame, before the game's hooks
void SCRCONV_Draw();    // each frame, after the game's hooks
void SCRCONV_Finish();  // ends the fade and calls the transition-finished hook
// The black tile's full-scene sprite, the shade behind modal windows; -1 before start-up.
int SCRCONV_GetShadeSprite();
