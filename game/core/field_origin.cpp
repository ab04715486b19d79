/*
 * One file-level pointer leads to the newest hook's array, which is read afresh at each call, so
 * that array must stay in place while its hook lives.
 */
#include "game/core/field_origin.h"

#include "engine/core/log.h"

namespace {

const float* g_origin = nullptr;

}  // namespace

GameFieldOriginHook::GameFieldOriginHook(const float* origin) : origin_(origin) {
  g_origin = origin;
}

GameFieldOriginHook::~GameFieldOriginHook() {
  if (g_origin == origin_) g_origin = nullptr;
}

void getGameFieldOrigin(float out[2]) {
  if (!g_origin) {
    LOG_Module(LOG_WARNING, "Q_GAME", "getGameFieldOrigin", "no game is running");
    out[0] = out[1] = 0.0f;
    return;
  }
  out[0] = g_origin[0];
  out[1] = g_origin[1];
}
