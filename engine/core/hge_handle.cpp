/*
 * Creates the platform interface once, then returns that same pointer.
 */
#include "engine/core/hge_handle.h"

#include "platform/hge.h"

HGE* Hge() {
  static HGE* hge = hgeCreate(HGE_VERSION);
  return hge;
}
