/*
 * Runs a cycle of timed phases. Loading fills the phase list and enters phase 0; Update then adds
 * to the clock between calls, and each tryRespawn tests the current phase, counts one step down
 * and enters the next phase when the steps run out.
 */
#include "game/core/item_respawner.h"

#include "engine/core/random.h"

bool T_ItemRespawner::tryRespawn(int count) {
  if (phase < 0) return false;
  const RespawnPhase& p = phases[phase];
  // The chance is drawn only when time and count allow, as the random sequence expects.
  const bool pass = clock >= p.minClock && count < p.maxCount && p.chance > RND_Below(100);
  if (pass) clock = 0;
  // The step counts whether or not an item came. With 3 phases, phase 2 leads to (2 + 1) % 3 = 0;
  // the clock runs on across the change.
  if (--stepsLeft <= 0) startPhase((phase + 1) % static_cast<int>(phases.size()));
  return pass;
}

void T_ItemRespawner::startPhase(int index) {
  phase = index;
  stepsLeft = RND_Range(phases[index].minSteps, phases[index].maxSteps);
}

void T_ItemRespawner::loadDescription(const TRV_LuaValue& description) {
  type = description.GetField("type").ToInt();
  loadPhases(description.GetField("data"));
}

void T_ItemRespawner::loadPhases(const TRV_LuaValue& data) {
  phases.clear();
  phase = -1;
  const int n = data.GetIndex(1).ToInt();
  for (int k = 0; k < n; ++k) {
    // Lua entry 1 is the count, so phase 0 takes entries 2..6 and phase 1 takes 7..11.
    const int at = 2 + 5 * k;
    phases.push_back({data.GetIndex(at).ToInt(), data.GetIndex(at + 1).ToInt(),
                      data.GetIndex(at + 2).ToInt(), data.GetIndex(at + 3).ToInt(),
                      data.GetIndex(at + 4).ToInt()});
  }
  if (phases.empty()) return;
  startPhase(0);
  clock = 0;
}

void readFloatPair(float out[2], const TRV_LuaValue& array) {
  out[0] = array.GetIndex(1).ToFloat();
  out[1] = array.GetIndex(2).ToFloat();
}
