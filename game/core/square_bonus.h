// Square bonuses: small tokens that sit on a field item for a while (a score coin, a time
// freeze, a bomb, a path revealer, a box destroyer, a lock). The base holds what the item
// and the field ask of every kind; each kind says what collecting its item yields. Kinds 1
// to 5 live bonus_livetime ms (read from the engine data when made); the lock lives until it
// is broken, pins its item and bursts once, paying score_box_lock the first time.
#pragma once

#include <memory>

#include "engine/media/interfaces.h"
#include "engine/media/trv_sprite.h"

class T_Square_Bonus;

// What collecting the item under a bonus does: the bonus that stays attached (null: used
// up), a square action code or 0, points, and whether the item stays on its square.
struct BonusActivation {
  T_Square_Bonus* source = nullptr;
  int code = 0;
  int value = 0;
  bool keep = false;
};

enum BonusKind {
  BONUS_SCORE = 1,
  BONUS_TIME_FREEZE = 2,
  BONUS_BOMB = 3,
  BONUS_PATH_REVEALER = 4,
  BONUS_BOX_DESTROYER = 5,
  BONUS_LOCK = 6,
};

class T_Square_Bonus : public TRV_I_Drawable {
 public:
  virtual ~T_Square_Bonus() = default;
  T_Square_Bonus(const T_Square_Bonus&) = delete;
  T_Square_Bonus& operator=(const T_Square_Bonus&) = delete;

  void Draw(float x, float y, float rot, float hscale, float vscale) override;
  virtual void age(int dtMs) { lifetime -= dtMs; }
  virtual BonusActivation activate(int lineColor) = 0;
  // The lock bursts here; callers ignore the answer.
  virtual bool onRemove() { return true; }

  int getKind() const { return kind; }
  bool isMovable() const { return movable; }
  bool isPassable() const { return passable; }
  bool isExpired() const { return lifetime <= 0; }
  int getLifetime() const { return lifetime; }

 protected:
  T_Square_Bonus(int kind, int lifetimeMs, bool movable, bool passable,
                 std::unique_ptr<TRV_Sprite> sprite);

  int kind;
  int lifetime;  // ms left
  bool movable;
  bool passable;
  std::unique_ptr<TRV_Sprite> sprite;
  float lastX = 0.0f, lastY = 0.0f;
};

// Kinds 1 to 5: an activation that drops the bonus with a fixed code and value.
class SQ_Bonus_Simple : public T_Square_Bonus {
 public:
  explicit SQ_Bonus_Simple(int kind);
  BonusActivation activate(int lineColor) override;
};
using SQ_Bonus_Score = SQ_Bonus_Simple;
using SQ_Bonus_TimeFreeze = SQ_Bonus_Simple;
using SQ_Bonus_Bomb = SQ_Bonus_Simple;
using SQ_Bonus_PathRevealer = SQ_Bonus_Simple;
using SQ_Bonus_BoxDestroyer = SQ_Bonus_Simple;

class SQ_Bonus_Lock : public T_Square_Bonus {
 public:
  SQ_Bonus_Lock();
  // The first time: bursts, pays and expires on the next update; the item stays.
  BonusActivation activate(int lineColor) override;
  bool onRemove() override;
  bool isBroken() const { return broken; }

 private:
  // Twelve ice pieces where the lock was drawn, then "lock_del"; once.
  void burst();
  bool broken = false;
};

// A new bonus of a kind; null, logged, for a kind outside 1..6.
std::unique_ptr<T_Square_Bonus> MakeBonus(int kind);
