/*
 * Keeps one program-wide focus flag, which starts as not lost.
 */
#include "game/core/game_focus.h"

namespace {

bool g_focusLost = false;

}  // namespace

bool isGameFocusLost() { return g_focusLost; }

void setGameFocusLost(bool lost) { g_focusLost = lost; }
