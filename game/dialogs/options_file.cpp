/*
 * Keeps the options in three globals that the windows change directly. readOptions fills them from
 * a Lua table, and optionsText turns them back into the source of that table. Neither touches the
 * sound or input modules, so new values take effect only once applyOptions has run.
 */
#include "game/dialogs/options_file.h"

#include <lua.hpp>

#include <string>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/media/sound.h"
#include "game/core/game_lua.h"
#include "game/core/user_files.h"

int musicVolume = 50;
int soundVolume = 50;
bool customCursors = false;

namespace {

constexpr const char* kFile = "options.lua";
constexpr int kDefaultVolume = 50;

std::string g_text;

}  // namespace

void readOptions() {
  TRV_LuaScript& lua = getGameLua();
  runUserFile(lua.GetState(), kFile, {{"options", LUA_TTABLE, true}});
  try {
    TRV_LuaValue options = lua.Get("options");
    const int music = options.GetField("music_vol").ToInt();
    const int sound = options.GetField("sound_vol").ToInt();
    TRV_LuaValue cursors = options.GetField("custom_cursors");
    // optionsText writes the mode as 1 or 0, so a number is accepted besides a boolean. Any other
    // type, nil included, ends in the catch, which resets all three options and not just this one.
    if (cursors.Type() != LUA_TBOOLEAN && cursors.Type() != LUA_TNUMBER)
      throw TRVE_LuaConvertError("boolean", lua_typename(lua.GetState(), cursors.Type()));
    musicVolume = music;
    soundVolume = sound;
    customCursors = cursors.ToBool();
  } catch (const TRVE_LuaError& e) {
    LOG_Module(LOG_WARNING, "A0_OPTIONS", "readOptions", "default options are used: %s",
               e.GetMessage().c_str());
    musicVolume = kDefaultVolume;
    soundVolume = kDefaultVolume;
    customCursors = false;
  }
}

void applyOptions() {
  SND_SetVolumeAll(1, musicVolume);
  SND_SetVolumeAll(0, soundVolume);
  INP_AllowSystemCursor(!customCursors);
}

// The returned pointer refers to g_text and is good only until the next call.
const char* optionsText() {
  g_text = "options = {\nmusic_vol = " + luaInt(musicVolume) + ";\nsound_vol = " +
           luaInt(soundVolume) + ";\ncustom_cursors = " + luaInt(customCursors ? 1 : 0) +
           ";\n};";
  return g_text.c_str();
}

void writeOptions() { writeUserFile(kFile, optionsText()); }
