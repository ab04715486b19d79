/*
 * A square passes lines, blasts and events on to its piece, and the answer decides what stays in
 * the cell. The square itself opens the path and lets the overlay shift where the piece is drawn.
 * Shared sprites are counted by users and must be acquired before any background is drawn. The two
 * sound flags are shared as well, so one square's sound silences the others until the flag is
 * cleared.
 */
#include "game/core/field_square.h"

#include <array>

#include "engine/media/sound.h"
#include "engine/media/video.h"
#include "game/core/data_names.h"
#include "game/core/running_game.h"

namespace {

constexpr int kPathSpriteCount = 6;
constexpr int kOverlayLayer = 3;

struct SharedData {
  int users = 0;
  std::array<std::unique_ptr<TRV_Sprite>, kPathSpriteCount> path;  // by shape 1..6
  int backgroundQuad = -1;                                         // a video sprite id
};
SharedData g_shared;

bool g_pathSoundPlayed = false;
bool g_overlaySoundPlayed = false;

// The cell's background: lighter towards the bottom right, like sun on sand.
void MakeBackgroundQuad() {
  const int s = T_GameField_Square::kCellSize;
  g_shared.backgroundQuad = VID_CreateSprite(s, s, 255, 215, 185, 140, 255, 230, 200, 150, 255, 250,
                                             220, 170, 255, 230, 200, 150);
}

}  // namespace

void T_GameField_Square::acquireSharedData() {
  // The count rises even when the data is already loaded, so each acquire needs its own release.
  if (g_shared.users++ > 0) return;
  for (int i = 0; i < kPathSpriteCount; ++i)
    g_shared.path[i] = MakeSprite(data_names::kPathSprites[i]);
  MakeBackgroundQuad();
}

void T_GameField_Square::releaseSharedData() {
  // Testing for zero first keeps a surplus release from driving the count negative. With two
  // users, the first release leaves 1 and returns; the second frees the data.
  if (g_shared.users == 0 || --g_shared.users > 0) return;
  for (auto& sprite : g_shared.path) sprite.reset();
  if (g_shared.backgroundQuad >= 0) VID_DeleteSprite(g_shared.backgroundQuad);
  g_shared.backgroundQuad = -1;
}

int T_GameField_Square::sharedDataUsers() { return g_shared.users; }

void T_GameField_Square::clearOverlaySoundPlayed() { g_overlaySoundPlayed = false; }

void T_GameField_Square::update(int dtMs) {
  // Cleared before the empty check, so squares without a piece also let the sound play again.
  g_pathSoundPlayed = false;
  if (!item) return;
  item->update(dtMs);
  if (!item->isAlive()) item.reset();
}

int T_GameField_Square::drawLayer() const {
  if (!item) return 0;
  return overlay ? kOverlayLayer : item->getLayer();
}

// The former piece is destroyed, while the overlay and the path state stay as they were.
void T_GameField_Square::setItem(std::unique_ptr<T_Square_Element> piece, int column, int row) {
  item = std::move(piece);
  if (item) item->setCell(column, row);
}

void T_GameField_Square::attachBonus(std::unique_ptr<T_Square_Bonus> bonus) {
  if (item) item->attachBonus(std::move(bonus));
}

void T_GameField_Square::setItemEffect(std::unique_ptr<TRV_Fx> effect) {
  if (item) item->setEffect(std::move(effect));
}

// An overlay still running is dropped here, and its end sound is replaced without being played.
void T_GameField_Square::setOverlay(std::unique_ptr<TRV_Fx> effect, const std::string& endSound,
                                    bool withBonus) {
  overlay = std::move(effect);
  overlaySound = endSound;
  overlayUsesEffect = withBonus;
}

void T_GameField_Square::sendItemEvent(int code, int arg) {
  if (item) item->onEvent(code, arg);
}

std::unique_ptr<TRV_Sprite> T_GameField_Square::cloneItemSprite() const {
  std::unique_ptr<TRV_Sprite> copy = item ? item->cloneSprite() : nullptr;
  if (copy) return copy;
  return std::make_unique<TRV_Sprite>(1, 1, 0, 0, 0, 0);
}

void T_GameField_Square::openPath() {
  if (pathShape == PATH_NONE || !item) return;
  const bool emptyMarker = item->getKind() == ELEMENT_EMPTY;
  // A locked or colourless piece keeps the path closed. The empty marker is exempt from both
  // tests.
  if (!emptyMarker && (item->getBonusKind() == BONUS_LOCK || item->getColor() == -1)) return;
  if (!pathOpen) {
    if (!g_pathSoundPlayed) SND_Play(data_names::kSoundPathOpen);
    g_pathSoundPlayed = true;
  }
  pathOpen = true;
}

SquareAnswer T_GameField_Square::keep(const SquareItemResult& r) {
  // The answer may name the piece already held; resetting to that same pointer would delete it and
  // leave the square pointing at freed memory. A different element is owned from here on, and null
  // empties the square.
  if (r.element != item.get()) item.reset(r.element);
  return {r.code, r.value};
}

SquareAnswer T_GameField_Square::collect(int lineColor) {
  if (!item) return {};
  // Opened before the piece answers, because openPath judges the piece as it was when the line
  // reached it, and taking the line may replace or remove it.
  openPath();
  return keep(item->take(lineColor));
}

SquareAnswer T_GameField_Square::hitByNeighbour(int lineColor) {
  if (!item) return {};
  return keep(item->hitByNeighbour(lineColor));
}

bool T_GameField_Square::explode() {
  if (!item) return false;
  // Must precede the removal, as openPath does nothing without a piece. The path can open even if
  // the piece survives.
  openPath();
  const bool destroyed = item->explode();
  if (destroyed) item.reset();
  return destroyed;
}

void T_GameField_Square::drawBackground(float x, float y, float angle, float hscale, float vscale,
                                        bool noGrid) {
  if (!noGrid) {
    drawBackQuad(x, y);
    drawGridLines(x, y);
  }
  // Only shapes 1 to 6 have a sprite, at indexes 0 to 5; the goal's 11 would run past the array.
  if (!pathOpen || pathShape < PATH_VERTICAL || pathShape > PATH_DOWN_LEFT) return;
  if (TRV_Sprite* sprite = g_shared.path[pathShape - 1].get())
    sprite->Draw(x, y, angle, hscale, vscale);
}

void T_GameField_Square::drawBackQuad(float x, float y) {
  VID_Draw(g_shared.backgroundQuad, x, y, 0);
}

void T_GameField_Square::drawGridLines(float x, float y) {
  VID_DrawLine(x, y, x + kCellSize, y, 120, 170, 147, 107);
  VID_DrawLine(x, y, x, y + kCellSize, 120, 170, 147, 107);
}

void T_GameField_Square::drawItem(float x, float y, float angle, float hscale, float vscale) {
  if (!item) return;
  const float cx = x + kPieceOffset, cy = y + kPieceOffset;
  if (!overlay) {
    item->Draw(cx, cy, angle, hscale, vscale);
    item->drawBonus(cx, cy, angle, hscale, vscale);
    return;
  }
  float pos[2];
  overlay->GetPos(pos);
  // The overlay's position is an offset from the cell's centre: in a cell drawn at (100, 100), an
  // offset of (0, -50) puts the piece at (125, 75).
  const float ox = cx + pos[0], oy = cy + pos[1];
  item->Draw(ox, oy, overlay->GetAngle(), overlay->GetScale(), vscale);
  if (overlayUsesEffect) {
    item->drawBonus(ox, oy, overlay->GetAngle(), overlay->GetScale(), vscale);
  } else {
    // A bonus left out of the effect stays at the cell's centre while its piece moves.
    item->drawBonus(cx, cy, angle, hscale, vscale);
  }
}

void T_GameField_Square::updateOverlay(int dtMs) {
  if (!overlay) return;
  if (!overlay->IsFinished()) overlay->Update(dtMs);
  // Asked again so that an overlay ending in this very update goes at once.
  if (!overlay->IsFinished()) return;
  overlay.reset();
  // A sound held back by the flag is not played later: with the overlay gone, the next call
  // returns at the top.
  if (overlaySound.empty() || g_overlaySoundPlayed) return;
  SND_Play(overlaySound.c_str());
  overlaySound.clear();
  g_overlaySoundPlayed = true;
}

int actOnSquareAnswer(const SquareAnswer& answer, int column, int row) {
  if (answer.code >= SQA_TIME && answer.code <= SQA_STONE_DESTROYER) {
    // The action is only queued here, and the points are returned whether or not a game took it.
    if (IRunningGame* game = getCurrentGame()) game->queueSquareAction(answer.code, column, row);
  }
  return answer.value;
}
