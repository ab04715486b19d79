/*
 * Drives a picture-swapping puzzle as a state machine: a Process call first lets logic advance
 * state_ and then draws the result. While playing, pick turns clicks into two selected cells;
 * advanceSwap moves their pieces over the following calls and commits the exchange to grid_ at the
 * end of the glide. The grid says which piece lies in which cell, and the offsets stored in the
 * pieces carry the motion from logic to draw. setUp has to run before the deal, since it gives the
 * grid its size.
 */
#include "game/screens/mosaic.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/hge_handle.h"
#include "engine/core/log.h"
#include "engine/core/timing.h"
#include "engine/media/cursor.h"
#include "engine/media/screen_transition.h"
#include "engine/media/sound.h"
#include "engine/media/time_stream.h"
#include "game/core/data_names.h"
#include "game/core/fx_apply.h"
#include "game/core/module_manager.h"
#include "game/core/profile.h"
#include "game/core/profile_manager.h"

int mosaicWallpaper = 1;
bool mosaicTipShown = false;

namespace {

namespace names = data_names;
constexpr const char* kTag = "A0_MOSAIC";
constexpr float kGridX = 48, kGridY = 97;
constexpr float kNotGiven = -1000.0f;
constexpr int kMouseDevice = 3, kLeftButton = 4;
constexpr int kMosaicTip = 31;

// The wallpapers' grids: 1 and 2 are 6 x 5, the others 6 x 6.
struct MosaicLayout {
  int columns, rows;
  const char* border;
  const char* selectionFrame;
  const char* flash;
};
// Both layouts are function-local statics, so the returned reference stays valid after the call.
// Numbers below 1 also get the wide layout.
const MosaicLayout& LayoutOf(int wallpaper) {
  static const MosaicLayout kWide{6, 5, names::kMosaicBorders[0], names::kMosaicSelectionFrames[0],
                                  names::kMosaicFlashes[0]};
  static const MosaicLayout kSquare{6, 6, names::kMosaicBorders[1],
                                    names::kMosaicSelectionFrames[1], names::kMosaicFlashes[1]};
  return wallpaper <= 2 ? kWide : kSquare;
}

}  // namespace

CMosaicState::CMosaicState()
    : back(names::kMosaicBack),
      borderLeft(names::kMosaicBorderLeft),
      borderRight(names::kMosaicBorderRight),
      borderTop(names::kMosaicBorderTop),
      borderBottom(names::kMosaicBorderBottom),
      hint(names::kMosaicHint),
      okButton(names::kMosaicOkButton),
      solvedText(names::kMosaicSolvedText),
      pickAction(TRV_ACT_RELEASE, 100) {
  // setUp sizes the grid before it tries the pictures, so the deal and the log line below work
  // even when it returns false.
  pictureMissing = !setUp(mosaicWallpaper);
  grid_.shuffle();
  pickAction.AddBinding(kMouseDevice, kLeftButton);
  // Loaded but held stopped; logic restarts it when the tip window has been closed.
  hintFx.Load(names::kFxMosaicHint, kNotGiven, kNotGiven, kNotGiven, kNotGiven);
  hintFx.Stop();

  // The deal in one line, home cells by cell (row by row), for whoever reads the log.
  std::string deal;
  for (int r = 0; r < grid_.rows(); ++r)
    for (int c = 0; c < grid_.columns(); ++c) {
      const MosaicPiece& p = grid_.piece({c, r});
      deal += ' ';
      // With 6 columns, a piece whose home is column 2, row 1 is logged as 2 + 1 * 6 = 8.
      deal += std::to_string(p.homeColumn + p.homeRow * grid_.columns());
    }
  LOG_Module(LOG_INFO, kTag, "CMosaicState", "wallpaper %i, %i x %i, dealt:%s", mosaicWallpaper,
             grid_.columns(), grid_.rows(), deal.c_str());
}

// Each handle is tested by itself, because one picture may have loaded while the other did not.
CMosaicState::~CMosaicState() {
  // Loaded straight through the platform, so nobody else frees them.
  if (pictureTexture) Hge()->Texture_Free(pictureTexture);
  if (placedTexture) Hge()->Texture_Free(placedTexture);
}

// Makes the sprites and the grid first and the textures last: draw uses mini even when the
// pictures are missing. On failure the piece sizes keep their initial 0, which cellAt checks for.
bool CMosaicState::setUp(int wallpaper) {
  const MosaicLayout& layout = LayoutOf(wallpaper);
  mini = MakeSprite(names::numberedName(names::kMosaicMiniFormat, wallpaper));
  pieceBorder = std::make_unique<TRV_Sprite>(layout.border);
  flash = std::make_unique<TRV_Sprite>(layout.flash);
  selectionFrame =
      std::make_unique<TRV_LineAnim>(layout.selectionFrame, true, TRV_GetMainTimeStream());
  grid_.reset(layout.columns, layout.rows);

  const std::string picture = names::numberedName(names::kMosaicPictureFormat, wallpaper);
  const std::string placed = names::numberedName(names::kMosaicPlacedFormat, wallpaper);
  HGE* hge = Hge();
  pictureTexture = hge->Texture_Load(picture.c_str());
  placedTexture = hge->Texture_Load(placed.c_str());
  // A texture without a positive size counts as not loaded, since the piece sizes are derived from
  // it.
  for (auto [tex, file] : {std::pair{pictureTexture, &picture}, std::pair{placedTexture, &placed}})
    if (!tex || hge->Texture_GetWidth(tex, true) <= 0 || hge->Texture_GetHeight(tex, true) <= 0) {
      LOG_Module(LOG_ERROR, kTag, "setUp", "mosaic picture \"%s\" was not loaded", file->c_str());
      return false;
    }
  // Passing true asks HGE for the size of the original image, while the texture itself may be
  // larger. Pieces are cut from the image size, but texture coordinates must be divided by the
  // texture size. A 600 pixel wide image in a 1024 wide texture gives pieces 100 wide, and column
  // 2 spans 200/1024 to 300/1024. Just the first picture is measured, so the placed one has to
  // share its dimensions.
  pieceWidth = static_cast<float>(hge->Texture_GetWidth(pictureTexture, true)) / grid_.columns();
  pieceHeight = static_cast<float>(hge->Texture_GetHeight(pictureTexture, true)) / grid_.rows();
  textureWidth = static_cast<float>(hge->Texture_GetWidth(pictureTexture));
  textureHeight = static_cast<float>(hge->Texture_GetHeight(pictureTexture));
  return true;
}

void CMosaicState::cellPosition(IntPoint cell, float out[2]) const {
  out[0] = cell.x * pieceWidth + kGridX;
  out[1] = cell.y * pieceHeight + kGridY;
}

// The inverse of cellPosition: the grid's origin is taken off and the rest divided by the piece
// size. The guard avoids a division by zero when no picture was loaded.
IntPoint CMosaicState::cellAt() const {
  if (pieceWidth <= 0 || pieceHeight <= 0) return MosaicGrid::kNone;
  const float c = (CUR_GetX() - kGridX) / pieceWidth;
  const float r = (CUR_GetY() - kGridY) / pieceHeight;
  // Tested before the conversion to int, which cuts toward zero: -0.4, just left of the grid,
  // would otherwise become column 0.
  if (c < 0 || r < 0 || c >= grid_.columns() || r >= grid_.rows()) return MosaicGrid::kNone;
  return {static_cast<int>(c), static_cast<int>(r)};
}

void CMosaicState::Process() {
  logic();
  draw();
}

// The first two checks are separate ifs, so one call can pass from fade-in to waiting and on into
// play. The chain after them handles a single state per call.
void CMosaicState::logic() {
  if (state_ == MOSAIC_FADE_IN) {
    // Without pictures there is nothing to play, so the screen goes straight to the closing fade,
    // with no music and no tip.
    if (pictureMissing) {
      SCRCONV_StartFadingDark(0, 0);
      state_ = MOSAIC_LEAVING;
      return;
    }
    SCRCONV_StartFadingLight(0, 0);
    SND_PlayMusic(names::kMusicMosaic);
    state_ = MOSAIC_WAIT_LIGHT;
  }
  if (state_ == MOSAIC_WAIT_LIGHT && !SCRCONV_IsFadingLight()) {
    state_ = MOSAIC_PLAYING;
    SND_Play(names::kSoundMosaicStart);
    // The flag is global and outlives the module, so it is cleared at each start of play, or a
    // former run's value would animate the hint.
    mosaicTipShown = false;
    if (WinTips::canShow(kMosaicTip)) {
      mosaicTipShown = true;
      tip = WinTips::show(kMosaicTip, TRV_OWN_POS, TRV_OWN_POS);
    }
  }
  // An open tip takes the whole call: neither the pieces nor the OK button react until it has been
  // reset.
  if (state_ == MOSAIC_PLAYING && tip) {
    tip->Process();
    if (tip->IsFinished()) {
      tip.reset();
      if (mosaicTipShown) hintFx.Restart();
    }
  } else if (state_ == MOSAIC_PLAYING) {
    pick();
    okButton.Process();
    if (okButton.WasClicked()) {
      SCRCONV_StartFadingDark(0, 0);
      state_ = MOSAIC_LEAVING;  // left unsolved
    }
  } else if (state_ == MOSAIC_SWAPPING) {
    advanceSwap();
  } else if (state_ == MOSAIC_SOLVED) {
    solvedPictureFx.Update(-1.0f);
    solvedTextFx.Update(-1.0f);
    // Both effects must end before the fade, so the shorter one waits for the longer.
    if (solvedPictureFx.IsFinished() && solvedTextFx.IsFinished()) {
      SCRCONV_StartFadingDark(0, 0);
      state_ = MOSAIC_LEAVING;
    }
  } else if (state_ == MOSAIC_LEAVING && !SCRCONV_IsFadingDark()) {
    getModulManager().pushCommand(CMD_DESTROY_MODULE, MODULE_MOSAIC);
    getModulManager().pushCommand(CMD_SET_CURRENT, MODULE_WALLPAPERS);
    // Leaves the MOSAIC_LEAVING state so that the next call does not queue the same two commands
    // again.
    state_ = MOSAIC_FADE_IN;
  }
}

void CMosaicState::pick() {
  if (!pickAction.IsTriggered()) return;
  const IntPoint cell = cellAt();
  // contains must come first: cellAt returns (-1, -1) outside the grid, and isPieceHome would
  // index the piece array with it. Pieces already home are refused, so no swap can move them away
  // again.
  if (!grid_.contains(cell) || grid_.isPieceHome(cell)) return;
  SND_Play(names::kSoundMosaicSelect);
  if (firstSelection == MosaicGrid::kNone) {
    firstSelection = cell;
    selectionFrame->Restart();
  } else if (cell == firstSelection) {
    // A second click on the selected cell takes the choice back.
    firstSelection = secondSelection = MosaicGrid::kNone;
  } else {
    secondSelection = cell;
    swapProgress = 0;
    float from[2], to[2];
    cellPosition(firstSelection, from);
    cellPosition(secondSelection, to);
    MosaicPiece& a = grid_.piece(firstSelection);
    MosaicPiece& b = grid_.piece(secondSelection);
    // Each piece gets the way to the other's cell. With pieces 100 x 80, from cell (0, 0) to cell
    // (2, 1), a gets (200, 80) and b the opposite, (-200, -80).
    a.deltaX = to[0] - from[0];
    a.deltaY = to[1] - from[1];
    b.deltaX = -a.deltaX;
    b.deltaY = -a.deltaY;
    a.offsetX = a.deltaX;
    a.offsetY = a.deltaY;
    b.offsetX = b.deltaX;
    b.offsetY = b.deltaY;
    state_ = MOSAIC_SWAPPING;
    SND_Play(names::kSoundMosaicChange);
  }
}

void CMosaicState::advanceSwap() {
  // The speed depends on the progress so far, which makes the glide start and end slowly. At 0.5 a
  // step of 16 ms adds 16 * 0.002, giving 0.532; a piece with a deltaX of 200 is then drawn 106.4
  // to the right. The speed is above zero even at progress 0, so the glide cannot stall there.
  swapProgress += TIME_GetDelta() * mosaicSwapSpeed(swapProgress);
  for (IntPoint cell : {firstSelection, secondSelection}) {
    MosaicPiece& p = grid_.piece(cell);
    p.offsetX = swapProgress * p.deltaX;
    p.offsetY = swapProgress * p.deltaY;
  }
  if (swapProgress < 1.0f) return;
  // The grid changes only now; during the glide both pieces still belong to their old cells and
  // are merely drawn elsewhere.
  grid_.swap(firstSelection, secondSelection);
  LOG_Module(LOG_INFO, kTag, "advanceSwap", "pieces of cells %i and %i swapped",
             firstSelection.x + firstSelection.y * grid_.columns(),
             secondSelection.x + secondSelection.y * grid_.columns());
  for (IntPoint cell : {firstSelection, secondSelection}) {
    MosaicPiece& p = grid_.piece(cell);
    // The swap carried the displacements along with the pieces. They must be zeroed, or the pieces
    // would be drawn away from the cells they now occupy; this also removes any overshoot past
    // progress 1.
    p.deltaX = p.deltaY = p.offsetX = p.offsetY = 0;
    // Checked after the exchange, against the new cell. One swap can bring home neither piece, one
    // or both.
    if (!grid_.isPieceHome(cell)) continue;
    p.fade.Load(names::kFxMosaicFade, kNotGiven, kNotGiven, kNotGiven, kNotGiven);
    p.flash.Load(names::kFxMosaicFlash, kNotGiven, kNotGiven, kNotGiven, kNotGiven);
    SND_Play(names::kSoundMosaicPlace);
  }
  if (grid_.isSolved()) {
    T_TamberlinProfile* profile = getActiveProfile();
    // The wallpaper number is 1-based and the array 0-based; the range check keeps the index
    // inside the array.
    if (mosaicWallpaper >= 1 && mosaicWallpaper <= T_TamberlinProfile::WALLPAPERS)
      profile->wallpapers[mosaicWallpaper - 1] = 2;
    // Saved at once: the solved picture survives a program that is killed before its exit.
    saveProfiles();
    solvedPictureFx.Load(names::kFxMosaicSolveAppear, kNotGiven, kNotGiven, kNotGiven, kNotGiven);
    solvedTextFx.Load(names::kFxMosaicSolvedText, kNotGiven, kNotGiven, kNotGiven, kNotGiven);
    SND_Play(names::kSoundMosaicSolved);
    state_ = MOSAIC_SOLVED;
  } else {
    state_ = MOSAIC_PLAYING;
    // Both are cleared so that the next click counts as a first selection again.
    firstSelection = secondSelection = MosaicGrid::kNone;
  }
}

// Corners run from top left clockwise, and positions and texture coordinates must keep the same
// order. The vertex colour is white, so alpha changes the opacity but not the picture's colours.
void CMosaicState::drawQuad(HTEXTURE tex, float x1, float y1, float x2, float y2, float u1,
                            float v1, float u2, float v2, int alpha) {
  hgeQuad q{};
  const float xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
  const float us[4] = {u1, u2, u2, u1}, vs[4] = {v1, v1, v2, v2};
  for (int i = 0; i < 4; ++i)
    q.v[i] = {xs[i], ys[i], 0.5f, ARGB(alpha, 255, 255, 255), us[i], vs[i]};
  q.tex = tex;
  q.blend = BLEND_DEFAULT;
  Hge()->Gfx_RenderQuad(&q);
}

// The cell decides where the piece appears, its home decides which part of the picture it shows. A
// piece with home (2, 1) lying in cell (0, 0) is drawn at (48, 97) with the image of column 2, row
// 1.
void CMosaicState::drawPiece(IntPoint cell, float offsetX, float offsetY) {
  MosaicPiece& p = grid_.piece(cell);
  const bool home = grid_.isPieceHome(cell);
  const float x1 = cell.x * pieceWidth + kGridX + offsetX;
  const float y1 = cell.y * pieceHeight + kGridY + offsetY;
  const float u1 = p.homeColumn * pieceWidth / textureWidth;
  const float v1 = p.homeRow * pieceHeight / textureHeight;
  const float u2 = (p.homeColumn + 1) * pieceWidth / textureWidth;
  const float v2 = (p.homeRow + 1) * pieceHeight / textureHeight;
  drawQuad(home ? placedTexture : pictureTexture, x1, y1, x1 + pieceWidth, y1 + pieceHeight, u1, v1,
           u2, v2, 255);
  // The loose look is laid over the placed one with the effect's alpha, blending the two. The
  // effects are updated here while drawing, so they keep running when the state moves on to
  // another swap or to the solved picture.
  if (!p.fade.IsFinished()) {
    p.fade.Update(-1.0f);
    drawQuad(pictureTexture, x1, y1, x1 + pieceWidth, y1 + pieceHeight, u1, v1, u2, v2,
             p.fade.GetColorA());
  }
  if (!p.flash.IsFinished()) {
    p.flash.Update(-1.0f);
    // One flash sprite serves all pieces, so its colour has to be set immediately before it is
    // drawn.
    applyFxColorToSprite(*flash, p.flash);
    flash->Draw(x1, y1, 0, 1, 1);
  }
  if (!home) pieceBorder->Draw(x1, y1, 0, 1, 1);
}

// Paints from back to front, so the order of the calls decides what covers what.
void CMosaicState::draw() {
  back.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 1);
  mini->Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 1);
  if (getActiveProfile()->tips[kMosaicTip] && !tip) {
    if (hintFx.IsFinished()) {
      // The effect tinted this same sprite, so its plain colour is put back once the effect is
      // over.
      hint.SetColor(TRV_COLOR_WHITE);
      hint.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 1);
    } else {
      hintFx.Update(-1.0f);
      applyFxColorToSprite(hint, hintFx);
      drawWithFx(hint, hintFx);
    }
  }
  if (!pictureMissing) {
    for (int c = 0; c < grid_.columns(); ++c)
      for (int r = 0; r < grid_.rows(); ++r) {
        const MosaicPiece& p = grid_.piece({c, r});
        drawPiece({c, r}, p.offsetX, p.offsetY);
      }
    // The two moving pieces are drawn a second time, above neighbours that the loop painted after
    // them.
    if (state_ == MOSAIC_SWAPPING)
      for (IntPoint cell : {firstSelection, secondSelection}) {
        const MosaicPiece& p = grid_.piece(cell);
        drawPiece(cell, p.offsetX, p.offsetY);
      }
    if (state_ == MOSAIC_PLAYING && firstSelection != MosaicGrid::kNone) {
      float at[2];
      cellPosition(firstSelection, at);
      selectionFrame->Draw(at[0], at[1], 0, 1, 1);
    }
  }
  borderTop.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 1);
  borderBottom.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 1);
  borderLeft.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 1);
  borderRight.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 1);
  if (!pictureMissing &&
      (state_ == MOSAIC_SOLVED || (state_ == MOSAIC_LEAVING && grid_.isSolved()))) {
    drawQuad(pictureTexture, kGridX, kGridY, kGridX + grid_.columns() * pieceWidth,
             kGridY + grid_.rows() * pieceHeight, 0, 0, grid_.columns() * pieceWidth / textureWidth,
             grid_.rows() * pieceHeight / textureHeight, solvedPictureFx.GetColorA());
    applyFxColorToGui(solvedText, solvedTextFx);
    drawWithFx(solvedText, solvedTextFx);
  }
  okButton.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 1);
  if (tip) tip->Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 0);
}
