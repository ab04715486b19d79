#include "engine/core/trv_act.h"

TRV_Act::TRV_Act(int mode, int repeatMs) : act(ACT_Create(repeatMs)), mode(mode) {
  if (act == -1) throw TRV_ActCreationError("ne poshlo");
}

TRV_Act::~TRV_Act() { ACT_Delete(act); }

void TRV_Act::AddBinding(int device, int key) { ACT_Add(act, device, key); }

// Each test changes the action's state, so later ones are skipped once one answers.
bool TRV_Act::IsTriggered() {
  if ((mode == TRV_ACT_PRESS || mode == TRV_ACT_ANY) && ACT_IsDown(act)) return true;
  if ((mode == TRV_ACT_RELEASE || mode == TRV_ACT_ANY) && ACT_IsUp(act)) return true;
  return (mode == TRV_ACT_DOUBLE || mode == TRV_ACT_ANY) && ACT_IsDoubleDown(act);
}
