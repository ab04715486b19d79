/*
 * Implements the field items on top of T_Square_Element: how they draw, die, answer a line and
 * react to an explosion. A piece can end in two ways. An event starts its PieceDestroyAnim and
 * updateState clears alive once that has finished, whereas take, hitByNeighbour and explode report
 * the outcome at once through their return value. Boxes and jars share HeldImage for the picture
 * inside them. Bonus squares look up their action, picture, effect and sound by kind, and queue
 * the action on the running game.
 */
#include "game/core/square_pieces.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/media/fx.h"
#include "engine/media/sound.h"
#include "engine/media/video.h"
#include "game/core/data_names.h"
#include "game/core/running_game.h"

namespace {

constexpr int kBoxPieces = 12;
constexpr int kStonePieces = 30;
constexpr float kJarHeldScale = 0.45f;
constexpr float kBoxHeldScale = 0.55f;
constexpr int kCellCentre = 25;

bool IsBasicColor(int color) { return color >= 1 && color <= 5; }

// The action each bonus square queues, by kind 13 to 29.
constexpr int kBonusSquareCodes[] = {
    SQA_DESTROY_RIGHT,
    SQA_DESTROY_LEFT,
    SQA_DESTROY_UP,
    SQA_DESTROY_DOWN,
    SQA_DESTROY_HORIZONTAL,
    SQA_DESTROY_VERTICAL,
    SQA_DESTROY_CROSS,
    SQA_BOMB,
    SQA_BOX_DESTROYER,
    SQA_RANDOM_DESTROYER,
    SQA_RANDOM_COLOR_DESTROYER,
    SQA_STONE_DESTROYER,
    SQA_SCORE,
    SQA_TIME,
    SQA_PATH_OPENER,
    SQA_PATH_REVEALER,
    SQA_CB_FILLER,
};

// The kind is used as an index without a check, so it must lie in 13 to 29. Kind 15 reads entry 2,
// the same position that holds SQA_DESTROY_UP in the table above.
const data_names::BonusSquareNames& BonusSquare(int kind) {
  return data_names::kBonusSquares[kind - ELEMENT_FIRST_BONUS];
}

// A flying piece of a direct sprite; a missing sprite (logged by the video module) flies
// nothing.
void FlyDirect(const char* spriteName, const char* fxName, float x, float y) {
  try {
    flyPiece(std::make_unique<TRV_Sprite>(spriteName), fxName, x, y);
  } catch (const TRV_SpriteError&) {
  }
}

const char* RandomBoxBreak() { return data_names::kBoxBreakEffects[RND_Below(4)]; }

}  // namespace

// A second call restarts the animation from its beginning and reuses the sprite that is already
// loaded.
void PieceDestroyAnim::start() {
  // Set before loading: if the sprite is missing, started is true and anim stays null, which
  // finished() reads as ended. Otherwise a piece waiting for the end would never clear its alive
  // flag.
  started = true;
  if (!anim) {
    try {
      anim = std::make_unique<TRV_LineAnim>(spriteName, false, TRV_GetMainTimeStream());
    } catch (const TRV_SpriteError&) {
      return;
    }
  }
  anim->Restart();
}

bool PieceDestroyAnim::finished() { return started && (!anim || anim->IsFinished()); }

void PieceDestroyAnim::draw(float x, float y, float rot, float hscale, float vscale) {
  if (started && anim) anim->Draw(x, y, rot, hscale, vscale);
}

HeldImage::HeldImage(int color, const char* fxName, float scale_) : scale(scale_) {
  // Any colour outside 1 to 5 leaves image and anim null and draw does nothing, so empty boxes and
  // jars need no case of their own.
  if (!IsBasicColor(color)) return;
  image = getBaseElementImage(color);
  anim = std::make_unique<TRV_Fx>(fxName, TRV_GetMainTimeStream());
  anim->Restart();
}

void HeldImage::draw(float x, float y, float rot, float hscale, float vscale) {
  if (!anim || !image) return;
  anim->Update(-1);
  // Restarting here is what makes the sway loop for as long as the piece is drawn.
  if (anim->IsFinished()) anim->Restart();
  float pos[2];
  anim->GetPos(pos);
  // The effect's scale multiplies the holder's: at an effect scale of 1.2 a jar's picture gets 1.2
  // * 0.45 = 0.54, before hscale and vscale.
  const float s = anim->GetScale() * scale;
  image->Draw(x + pos[0], y + pos[1], rot + anim->GetAngle(), hscale * s, vscale * s);
}

// --- basic element

SQ_Element_Basic::SQ_Element_Basic(int color_)
    : T_Square_Element(ELEMENT_BASIC, 2, true, true, true),
      color(color_),
      destroyAnim(data_names::kSpriteElementDestroy) {
  sprite = getBaseElementImage(color);
}

void SQ_Element_Basic::Draw(float x, float y, float rot, float hscale, float vscale) {
  T_Square_Element::Draw(x, y, rot, hscale, vscale);
  destroyAnim.draw(x, y, rot, hscale, vscale);
}

void SQ_Element_Basic::updateState() {
  if (destroyAnim.finished()) alive = false;
}

void SQ_Element_Basic::onEvent(int code, int) {
  if (code == ITEM_EVENT_BASIC_DESTROY) destroyAnim.start();
}

SquareItemResult SQ_Element_Basic::take(int lineColor) {
  if (!bonus) return {};
  return activateBonus(lineColor);
}

bool SQ_Element_Basic::explode() {
  // Without a bonus the element is destroyed; with one, removeBonus decides, and true means the
  // bonus took the blow. Only a destroyed element feeds the jars, but the particles fly in both
  // cases.
  const bool destroyed = !bonus || !removeBonus();
  if (destroyed) {
    if (IRunningGame* game = getCurrentGame()) game->feedJar(color, 1);
  }
  explosionParticles();
  return destroyed;
}

// --- box

SQ_Element_Box::SQ_Element_Box(int kind_, int strength_, int color_)
    : T_Square_Element(kind_, 3, false, false, false),
      strength(std::clamp(strength_, 1, 3)),
      variant(RND_Below(3)),
      color(IsBasicColor(color_) ? color_ : 0),
      held(color, data_names::kFxBoxElement, kBoxHeldScale),
      destroyAnim(data_names::kSpriteBoxDestroy) {
  // The clamp to 1..3 keeps the row within 0..2. The variant is drawn once and kept, so a weakened
  // box stays in the same column of pictures.
  sprite = MakeSprite(data_names::kBoxSprites[strength - 1][variant]);
}

void SQ_Element_Box::Draw(float x, float y, float rot, float hscale, float vscale) {
  T_Square_Element::Draw(x, y, rot, hscale, vscale);
  held.draw(x, y, rot, hscale, vscale);
  destroyAnim.draw(x, y, rot, hscale, vscale);
}

void SQ_Element_Box::updateState() {
  if (!destroyAnim.finished()) return;
  // finished() stays true after the animation ends, so without the alive check the box would burst
  // again on every later update.
  if (alive) burst();
  alive = false;
}

void SQ_Element_Box::onEvent(int code, int) {
  if (code == ITEM_EVENT_BOX_DESTROY) destroyAnim.start();
}

SquareItemResult SQ_Element_Box::hitByNeighbour(int lineColor) {
  // A box holding colour 3 ignores a line of colour 2 and keeps its strength; one holding nothing
  // (0) is hit by any line.
  if (color != 0 && color != lineColor) return {this, 0, 0};
  // Must come before weaken, because the parts are chosen by the strength being lost: a box of
  // strength 2 throws parts from row 1, then drops to 1 and shows the picture of row 0.
  burst();
  weaken();
  return {strength > 0 ? this : nullptr, 0, 0};
}

bool SQ_Element_Box::explode() {
  burst();
  explosionParticles();
  weaken();
  return strength <= 0;
}

void SQ_Element_Box::weaken() {
  // At strength 0 there is no matching row, so the old picture stays; the callers report the box
  // as gone by a null piece or by true.
  if (--strength > 0) sprite = MakeSprite(data_names::kBoxSprites[strength - 1][variant]);
}

void SQ_Element_Box::burst() {
  // Keeps the part row valid even when strength has already dropped to 0.
  const int s = std::clamp(strength, 1, 3);
  for (int i = 0; i < kBoxPieces; ++i)
    FlyDirect(data_names::kBoxPartSprites[s - 1][RND_Below(4)], RandomBoxBreak(), lastX, lastY);
  SND_Play(data_names::kSoundBoxDel);
}

// --- jar

SQ_Element_Jar::SQ_Element_Jar(int kind_, int color)
    : T_Square_Element(kind_, 2, false, false, false),
      full(MakeSprite(data_names::kSpriteJarFull)),
      held(color, data_names::kFxJarElement, kJarHeldScale) {
  sprite = MakeSprite(data_names::kSpriteJar);
}

void SQ_Element_Jar::Draw(float x, float y, float rot, float hscale, float vscale) {
  T_Square_Element::Draw(x, y, rot, hscale, vscale);
  // Only the bottom part of the full jar shows: the cut rectangle keeps the hot spot, so it
  // is drawn lower by what is cut away.
  const float w = full->GetWidth(), h = full->GetHeight();
  // With a height of 80 and a fill of 25, shown is 20: the rectangle starts at 60 and the strip is
  // drawn at y + 60, level with the bottom of the jar.
  const float shown = h * static_cast<float>(fill) * 0.01f;
  VID_SetSpriteRectF(full->GetId(), 0.0f, h - shown, w, shown);
  full->Draw(x, y + h - shown, rot, hscale, vscale);
  VID_SetSpriteRect(full->GetId(), -1000, -1000, -1000, -1000);
  held.draw(x, y, rot, hscale, vscale);
}

void SQ_Element_Jar::onEvent(int code, int arg) {
  // The lower limit of 1 means that even a fill of 0 leaves a thin strip showing.
  if (code == ITEM_EVENT_JAR_FILL) fill = std::clamp(arg, 1, 100);
}

bool SQ_Element_Jar::explode() {
  explosionParticles();
  return false;
}

// --- emeralds, door, grass, empty marker

SQ_Element_Emerald::SQ_Element_Emerald() : T_Square_Element(ELEMENT_EMERALD, 2, true, true, false) {
  sprite = MakeSprite(data_names::kSpriteEmerald);
}

SquareItemResult SQ_Element_Emerald::take(int) {
  // The null piece clears the square, and the score action carries the points as its argument.
  return {nullptr, SQA_SCORE, pieceConstant(data_names::kConstScoreEmerald)};
}

SQ_Element_SuperEmerald::SQ_Element_SuperEmerald()
    : T_Square_Element(ELEMENT_SUPEREMERALD, 2, true, true, false) {
  sprite = MakeSprite(data_names::kSpriteSuperEmerald);
}

SQ_Element_Door::SQ_Element_Door() : T_Square_Element(ELEMENT_DOOR, 1, false, true, false) {
  sprite = MakeSprite(data_names::kSpriteDoor);
}

bool SQ_Element_Door::explode() {
  explosionParticles();
  return false;
}

SQ_Element_Grass::SQ_Element_Grass() : T_Square_Element(ELEMENT_GRASS, 0, false, false, false) {}

void SQ_Element_Grass::onEvent(int code, int arg) {
  if (code != ITEM_EVENT_GRASS_MASK) return;
  // The picture is chosen only here, since it depends on the neighbour mask; each new mask event
  // also draws a new random variant.
  sprite = MakeSprite(data_names::grassSpriteName(arg, RND_Below(data_names::kGrassVariants)));
}

bool SQ_Element_Grass::explode() {
  explosionParticles();
  return false;
}

SQ_Element_Empty::SQ_Element_Empty() : T_Square_Element(ELEMENT_EMPTY, 0, false, true, false) {}

bool SQ_Element_Empty::explode() {
  explosionParticles();
  return false;
}

// --- stone

SQ_Element_Stone::SQ_Element_Stone()
    : T_Square_Element(ELEMENT_STONE, 2, true, false, false),
      destroyAnim(data_names::kSpriteStoneDestroy) {
  sprite = MakeSprite(data_names::kStoneSprites[RND_Below(4)]);
}

void SQ_Element_Stone::Draw(float x, float y, float rot, float hscale, float vscale) {
  T_Square_Element::Draw(x, y, rot, hscale, vscale);
  destroyAnim.draw(x, y, rot, hscale, vscale);
}

void SQ_Element_Stone::updateState() {
  // The alive check limits the burst to one, as the finished animation keeps answering true.
  if (!destroyAnim.finished() || !alive) return;
  burst();
  alive = false;
}

void SQ_Element_Stone::onEvent(int code, int) {
  if (code == ITEM_EVENT_STONE_DESTROY) destroyAnim.start();
}

// An explosion breaks the stone at once and does not go through destroyAnim, which only the
// destroy event starts.
bool SQ_Element_Stone::explode() {
  burst();
  explosionParticles();
  return true;
}

void SQ_Element_Stone::burst() {
  for (int i = 0; i < kStonePieces; ++i)
    FlyDirect(data_names::kStonePartSprites[RND_Below(6)], RandomBoxBreak(), lastX, lastY);
  SND_Play(data_names::kSoundStoneDelete);
}

// --- bonus squares

SQ_Element_Bonus::SQ_Element_Bonus(int kind_)
    : T_Square_Element(kind_, 2, true, true, true),
      code(kBonusSquareCodes[kind_ - ELEMENT_FIRST_BONUS]),
      usedEffect(BonusSquare(kind_).usedEffect),
      sound(BonusSquare(kind_).sound) {
  sprite = MakeSprite(BonusSquare(kind_).sprite);
}

// Without a running game nothing happens here, not even the sound. The action is queued for the
// square's own column and row, so these must be current when it is called.
void SQ_Element_Bonus::use() {
  IRunningGame* game = getCurrentGame();
  if (!game) return;
  game->queueSquareAction(code, column, row);
  // An empty name means no flying picture; the pointer itself is read, so the table must not hold
  // null.
  if (*usedEffect) {
    float at[2];
    game->cellToScreen(column, row, at);
    // cellToScreen gives a position to which half a cell is added: 100, 200 makes the picture
    // start at 125, 225. A clone flies, so the square keeps its own sprite.
    flyPiece(cloneSprite(), usedEffect, at[0] + kCellCentre, at[1] + kCellCentre);
  }
  if (*sound) SND_Play(sound);
}

SquareItemResult SQ_Element_Bonus::take(int lineColor) {
  if (!bonus) {
    use();
    return {};
  }
  // A lock holds the action back, while any other bonus lets the square act first and is then
  // activated itself, its result becoming the answer.
  if (bonus->getKind() != BONUS_LOCK) use();
  return activateBonus(lineColor);
}

bool SQ_Element_Bonus::explode() {
  // When removeBonus returns true the square survives with its action unused; otherwise it acts
  // exactly as if it had been taken.
  if (bonus && removeBonus()) return false;
  use();
  explosionParticles();
  return true;
}
