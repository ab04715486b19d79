// CMosaicState: the screen module of module 12, a swap puzzle on the picture of the earned
// wallpaper `mosaicWallpaper` (1..6, written by the wallpapers screen). The picture is cut
// into a 6 x 5 or 6 x 6 grid at (48, 97) and dealt with no piece home; two picked pieces
// glide into each other's cells; a piece that lands home lights up and stays. Solved, the
// whole picture fades in, the wallpaper is marked solved in the profile, the profiles are
// saved, and the screen returns to the wallpapers screen. The first time, the MOSAIC tip
// explains the game and holds the puzzle until it is closed; the hint then nods once.
// - The two pictures are loaded straight as textures and freed by the destructor. A picture
//   that does not load is logged and the screen leaves at once, the profile untouched.
// - A missing sprite, text or button description throws from the constructor.
// Single thread.
#pragma once

#include <memory>

#include "engine/core/trv_act.h"
#include "engine/gui/trv_gui_button.h"
#include "engine/gui/trv_gui_text.h"
#include "engine/media/fx.h"
#include "engine/media/interfaces.h"
#include "engine/media/trv_sprite.h"
#include "game/dialogs/tips_window.h"
#include "game/screens/mosaic_grid.h"
#include "platform/hge.h"

// The wallpaper whose mosaic is played, 1-based; the wallpapers screen sets it.
extern int mosaicWallpaper;
// The MOSAIC tip was shown by the mosaic now running (its hint then animates once).
extern bool mosaicTipShown;

enum {
  MOSAIC_FADE_IN = 0,
  MOSAIC_WAIT_LIGHT = 1,
  MOSAIC_PLAYING = 2,
  MOSAIC_SWAPPING = 3,
  MOSAIC_SOLVED = 4,
  MOSAIC_LEAVING = 5,
};

class CMosaicState : public TRV_I_Module {
 public:
  CMosaicState();
  ~CMosaicState() override;
  CMosaicState(const CMosaicState&) = delete;
  CMosaicState& operator=(const CMosaicState&) = delete;

  void Process() override;

  int state() const { return state_; }
  const MosaicGrid& grid() const { return grid_; }
  const WinTips* tipWindow() const { return tip.get(); }
  // The screen position of a cell's top-left corner.
  void cellPosition(IntPoint cell, float out[2]) const;
  // The cell under the cursor, or MosaicGrid::kNone.
  IntPoint cellAt() const;

 private:
  bool setUp(int wallpaper);
  void logic();
  void pick();
  void advanceSwap();
  void draw();
  void drawPiece(IntPoint cell, float offsetX, float offsetY);
  void drawQuad(HTEXTURE tex, float x1, float y1, float x2, float y2, float u1, float v1, float u2,
                float v2, int alpha);

  TRV_Sprite back, borderLeft, borderRight, borderTop, borderBottom, hint;
  std::unique_ptr<TRV_Sprite> mini, pieceBorder, flash;
  std::unique_ptr<TRV_LineAnim> selectionFrame;
  HTEXTURE pictureTexture = 0, placedTexture = 0;
  TRV_GUIButton okButton;
  TRV_GUIText solvedText;
  CFX solvedTextFx, solvedPictureFx, hintFx;
  MosaicGrid grid_;
  TRV_Act pickAction;
  int state_ = MOSAIC_FADE_IN;
  bool pictureMissing = false;
  float pieceWidth = 0, pieceHeight = 0, textureWidth = 0, textureHeight = 0;
  IntPoint firstSelection = MosaicGrid::kNone, secondSelection = MosaicGrid::kNone;
  float swapProgress = 0;
  std::shared_ptr<WinTips> tip;
};
