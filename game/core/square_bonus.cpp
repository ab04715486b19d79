/*
 * Makes the tokens that sit on field items and works out what each one yields when its item is
 * collected. MakeBonus picks the class from the kind, activate answers with a BonusActivation for
 * the item to carry out, and Draw records the position a lock later throws its ice from.
 * Activation and removal of a lock share one broken flag, so whichever comes first does the
 * bursting.
 */
#include "game/core/square_bonus.h"

#include "engine/core/log.h"
#include "engine/media/sound.h"
#include "game/core/data_names.h"
#include "game/core/square_element.h"

namespace {

constexpr int kLockLifetimeMs = 36000000;  // ten hours: until it is broken
constexpr int kIcePieces = 12;

std::unique_ptr<TRV_Sprite> BonusSprite(int kind) {
  // Kinds count from 1 and the table from 0: BONUS_BOMB (3) reads entry 2.
  return MakeSprite(data_names::kBonusSprites[kind - 1]);
}

}  // namespace

T_Square_Bonus::T_Square_Bonus(int kind_, int lifetimeMs, bool movable_, bool passable_,
                               std::unique_ptr<TRV_Sprite> sprite_)
    : kind(kind_),
      lifetime(lifetimeMs),
      movable(movable_),
      passable(passable_),
      sprite(std::move(sprite_)) {}

void T_Square_Bonus::Draw(float x, float y, float rot, float hscale, float vscale) {
  if (sprite) sprite->Draw(x, y, rot, hscale, vscale);
  lastX = x;
  lastY = y;
}

SQ_Bonus_Simple::SQ_Bonus_Simple(int kind_)
    : T_Square_Bonus(kind_, pieceConstant(data_names::kConstBonusLifetime), true, true,
                     BonusSprite(kind_)) {}

BonusActivation SQ_Bonus_Simple::activate(int) {
  switch (kind) {
    case BONUS_SCORE:
      // The coin pays its points directly with no action code; the other kinds give a code and no
      // points.
      return {nullptr, SQA_NONE, pieceConstant(data_names::kConstScoreBonusScore), false};
    case BONUS_TIME_FREEZE:
      return {nullptr, SQA_TIME, 0, false};
    case BONUS_PATH_REVEALER:
      return {nullptr, SQA_PATH_REVEALER, 0, false};
    case BONUS_BOX_DESTROYER:
      return {nullptr, SQA_BOX_DESTROYER, 0, false};
    case BONUS_BOMB:  // a bomb token blows up where its element is taken
      return {nullptr, SQA_BOMB, 0, false};
    default:
      return {};
  }
}

SQ_Bonus_Lock::SQ_Bonus_Lock()
    : T_Square_Bonus(BONUS_LOCK, kLockLifetimeMs, false, false, BonusSprite(BONUS_LOCK)) {}

BonusActivation SQ_Bonus_Lock::activate(int) {
  if (broken) return {this, SQA_NONE, 0, true};
  burst();
  // Not expired yet: the lock stays attached until the next age call, where a 16 ms step takes it
  // from 1 to -15.
  lifetime = 1;
  return {this, SQA_SCORE, pieceConstant(data_names::kConstScoreBoxLock), true};
}

bool SQ_Bonus_Lock::onRemove() {
  burst();
  return true;
}

void SQ_Bonus_Lock::burst() {
  if (broken) return;
  broken = true;
  for (int i = 0; i < kIcePieces; ++i)
    flyPiece(randomIcePartSprite(), randomIceBreakFxName(), lastX, lastY);
  SND_Play(data_names::kSoundLockDel);
}

std::unique_ptr<T_Square_Bonus> MakeBonus(int kind) {
  if (kind == BONUS_LOCK) return std::make_unique<SQ_Bonus_Lock>();
  // The range must be checked first, because the constructor indexes the sprite table with the
  // kind.
  if (kind >= BONUS_SCORE && kind < BONUS_LOCK) return std::make_unique<SQ_Bonus_Simple>(kind);
  LOG_Module(LOG_ERROR, "", "MakeBonus", "wrong bonus kind %d", kind);
  return nullptr;
}
