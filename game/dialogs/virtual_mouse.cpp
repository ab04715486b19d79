/*
 * Moves the demonstration cursor by running short pieces of Lua text in the game's state, and
 * reads the result back from the script's table entry. No position is cached on this side: each
 * getter looks the entry up again and sees what the last reset or update left there.
 */
#include "game/dialogs/virtual_mouse.h"

#include <lua.hpp>

#include "engine/core/log.h"
#include "engine/core/timing.h"
#include "game/core/data_names.h"
#include "game/core/game_lua.h"
#include "game/core/user_files.h"

namespace {

TRV_LuaValue Entry(const std::string& name) {
  return getGameLua().Get(data_names::kVmouseTable).GetField(name);
}

}  // namespace

void VirtualMouse::setScript(const std::string& scriptName) {
  name = scriptName;
  errorLogged = false;
  reset();
}

// Text that does not compile is never called, as the second test is skipped. Restoring the stack
// top drops the error value a failure leaves, so repeated failures do not grow the shared Lua
// stack.
void VirtualMouse::run(const std::string& text) {
  lua_State* L = getGameLua().GetState();
  const int top = lua_gettop(L);
  if (luaL_loadstring(L, text.c_str()) != 0 || lua_pcall(L, 0, 0, 0) != 0) {
    // A broken script would log every frame; once is enough to find it.
    if (!errorLogged) {
      const char* why = lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
      LOG_Module(LOG_ERROR, "VMOUSE", "run", "script \"%s\": %s", name.c_str(), why);
      errorLogged = true;
    }
  }
  lua_settop(L, top);
}

void VirtualMouse::reset() { run("VM_RESET( \"" + luaQuote(name) + "\" );"); }

void VirtualMouse::update() {
  // The frame time is set in the same piece of Lua as the call, so VM_UPDATE reads this frame's
  // value.
  run("DELTATIME = " + std::to_string(TIME_GetDelta()) + ";VM_UPDATE( \"" + luaQuote(name) +
      "\" );");
}

float VirtualMouse::getX() const { return Entry(name).GetField("x").ToFloat(); }
float VirtualMouse::getY() const { return Entry(name).GetField("y").ToFloat(); }

bool VirtualMouse::isButtonDown(int i) const {
  return Entry(name).GetField("buttons").GetIndex(i).ToBool();
}

bool VirtualMouse::isFinished() const {
  const TRV_LuaValue entry = Entry(name);
  // With a code of length 5, step 5 is still running and step 6 is finished.
  return entry.GetField("code").Length() < entry.GetField("step").ToInt();
}
