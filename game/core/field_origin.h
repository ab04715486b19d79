// The running game's field origin (the screen pixel of the field window's top-left corner),
// as the field pieces read it for the removal effects of square bonuses. The game registers
// where it keeps its origin with a GameFieldOriginHook member, which clears the registration
// when that game is destroyed, or when its construction fails after the member was made. A
// hook clears only its own registration, so a game destroyed after a newer one was built
// leaves the newer one's. Without a running game the origin reads (0, 0), logged. Never
// throws. Single thread.
#pragma once

class GameFieldOriginHook {
 public:
  // origin[0] and origin[1] are read at every getGameFieldOrigin while the hook lives.
  explicit GameFieldOriginHook(const float* origin);
  ~GameFieldOriginHook();
  GameFieldOriginHook(const GameFieldOriginHook&) = delete;
  GameFieldOriginHook& operator=(const GameFieldOriginHook&) = delete;

 private:
  const float* origin_;
};

void getGameFieldOrigin(float out[2]);
