#include "game/core/square_bonus.h"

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

std::unique_ptr<T_Square_Bonus> MakeBonus(int) { return nullptr; }
