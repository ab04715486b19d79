// Respawners: after each collected line they decide whether one more item of their type
// (an element kind or a square-bonus kind) appears on the field. A respawner walks a cycle
// of phases, each lasting a number of lines drawn when it starts; within a phase an item
// comes when enough time has passed since the last one, fewer than a cap of its type are on
// the field, and a percent chance passes. The caller picks the cell.
// Descriptions are level data read through the game's Lua wrapper: a missing or non-numeric
// entry throws the wrapper's error, which leaves the level set-up.
#pragma once

#include <vector>

#include "engine/core/lua_script.h"
#include "engine/media/interfaces.h"

struct RespawnPhase {
  int minSteps = 0;
  int maxSteps = 0;
  int minClock = 0;  // ms since the last respawn
  int maxCount = 0;  // acts only while fewer of its type are on the field
  int chance = 0;    // percent per line
};

class T_ItemRespawner : public TRV_I_Updatable {
 public:
  virtual ~T_ItemRespawner() = default;

  void Update(int dtMs) override { clock += dtMs; }
  // Once a line, with the number of items of the type now on the field: true brings one.
  bool tryRespawn(int count);
  // { type = kind, data = { N, then N phases of five numbers } }.
  void loadDescription(const TRV_LuaValue& description);
  void loadPhases(const TRV_LuaValue& data);

  int getType() const { return type; }
  int getPhase() const { return phase; }  // -1 without phases
  int getStepsLeft() const { return stepsLeft; }
  int getClock() const { return clock; }
  const std::vector<RespawnPhase>& getPhases() const { return phases; }

 protected:
  T_ItemRespawner() = default;

 private:
  void startPhase(int index);

  std::vector<RespawnPhase> phases;
  int phase = -1;
  int stepsLeft = 0;
  int clock = 0;
  int type = 0;
};

// Brings elements of an ElementKind.
class T_SquareElementRespawner : public T_ItemRespawner {};
// Brings square bonuses of a BonusKind.
class T_SquareBonusRespawner : public T_ItemRespawner {};

// out[0] = array[1], out[1] = array[2]; throws the wrapper's error as the readers do.
void readFloatPair(float out[2], const TRV_LuaValue& array);
