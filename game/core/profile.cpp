/*
 * Moves a player's profile between its fields and a Lua table. readFromLua puts a table on the
 * stack and runs helpers that look up a key, convert the value and pop what they pushed; values
 * with a fixed range are clamped or reset on the way. serialize builds the constructor text under
 * the same key names, so a key renamed on one side must be renamed on the other. setGameMode picks
 * the record that getModeRecord hands out.
 */
#include "game/core/profile.h"

#include <algorithm>
#include <cstdint>
#include <lua.hpp>

#include "engine/core/lua_util.h"
#include "game/core/user_files.h"

namespace {

constexpr int kBestWallpaperState = 2;  // earned and its mosaic solved

// t[key] of the table at index t (absolute) as an int; anything but a number gives 0.
int ReadInt(lua_State* L, int t, const char* key) {
  // t must be absolute, since this push would shift a relative index. lua_rawget replaces the key
  // with the value, so one pop restores the stack.
  lua_pushstring(L, key);
  lua_rawget(L, t);
  // lua_isnumber also accepts a string that converts, so "12" reads as 12.
  const int value = lua_isnumber(L, -1) ? LUA_NumberToInt(lua_tonumber(L, -1)) : 0;
  lua_pop(L, 1);
  return value;
}

// A boolean's truth, else a number's conversion != 0.
bool ReadBool(lua_State* L, int t, const char* key) {
  lua_pushstring(L, key);
  lua_rawget(L, t);
  // serialize writes 1 or 0, which takes the number branch; true and false are accepted too.
  const bool value = lua_isboolean(L, -1)  ? lua_toboolean(L, -1) != 0
                     : lua_isnumber(L, -1) ? LUA_NumberToInt(lua_tonumber(L, -1)) != 0
                                           : false;
  lua_pop(L, 1);
  return value;
}

// Pushes t[key] when it is a table and answers its absolute index; 0 (nothing pushed)
// otherwise.
int PushTable(lua_State* L, int t, const char* key) {
  lua_pushstring(L, key);
  lua_rawget(L, t);
  // The table stays on the stack for the caller to pop. 0 can stand for failure because it is no
  // valid stack index.
  if (lua_istable(L, -1)) return lua_gettop(L);
  lua_pop(L, 1);
  return 0;
}

// Entries 1..N of the sub-table, each brought into [0, most]; a missing sub-table or entry
// reads as 0.
template <size_t N>
void ReadArray(lua_State* L, int t, const char* key, std::array<int, N>& out, int most) {
  // Cleared first, so values from an earlier read do not survive a missing sub-table.
  out.fill(0);
  const int sub = PushTable(L, t, key);
  if (!sub) return;
  for (size_t i = 0; i < N; ++i) {
    lua_rawgeti(L, sub, static_cast<int>(i) + 1);
    const int value = lua_isnumber(L, -1) ? LUA_NumberToInt(lua_tonumber(L, -1)) : 0;
    // With most = 1, a stored 5 becomes 1 and -3 becomes 0.
    out[i] = std::clamp(value, 0, most);
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
}

// The saved part of a mode record, its levels brought into [1, highest level].
void ReadRecord(lua_State* L, int t, const char* key, GameModeData& out, int highest_level) {
  const int sub = PushTable(L, t, key);
  // Starts as zeros, so a missing sub-table ends with life and score 0 and both levels raised to
  // 1.
  GameModeData read;
  if (sub) {
    read.life = ReadInt(L, sub, "life");
    read.score = ReadInt(L, sub, "score");
    read.max_accessible_level = ReadInt(L, sub, "max_accessible_level");
    read.current_level = ReadInt(L, sub, "current_level");
    lua_pop(L, 1);
  }
  // Copied field by field, which leaves out.unused as it was.
  out.life = read.life;
  out.score = read.score;
  out.max_accessible_level = std::clamp(read.max_accessible_level, 1, highest_level);
  out.current_level = std::clamp(read.current_level, 1, highest_level);
}

template <size_t N>
std::string ArrayText(const char* key, const std::array<int, N>& values) {
  std::string text = std::string(key) + " = { ";
  // The comma after the last value is legal in a Lua table constructor.
  for (int value : values) text += luaInt(value) + ", ";
  return text + " };";
}

std::string RecordText(const char* key, const GameModeData& r) {
  return std::string(key) + " = { life = " + luaInt(r.life) + ";score = " + luaInt(r.score) +
         ";max_accessible_level = " + luaInt(r.max_accessible_level) +
         ";current_level = " + luaInt(r.current_level) + "; };";
}

std::string Item(const char* key, int value) {
  return std::string(key) + " = " + luaInt(value) + ";";
}

}  // namespace

// -1 lies outside what readFromLua can store here, which is 1 or more.
T_TamberlinProfile::T_TamberlinProfile() { records[GAMETYPE_STORY].max_accessible_level = -1; }

T_TamberlinProfile* T_TamberlinProfile::clone() const { return new T_TamberlinProfile(*this); }

void T_TamberlinProfile::readFromLua(lua_State* L) {
  // Reading holds at most three extra values: the table, a sub-table and a key or value. If the
  // stack cannot grow, the fields stay unchanged.
  if (!lua_checkstack(L, 6)) return;
  const int top = lua_gettop(L);
  // Every field reads as 0 from a value that is not a table.
  if (lua_istable(L, -1)) {
    // Both branches push exactly one table, so t is valid either way and the caller's own value is
    // not touched.
    lua_pushvalue(L, -1);
  } else {
    lua_newtable(L);
  }
  const int t = lua_gettop(L);
  showHelp = ReadBool(L, t, "showHelp");
  showTips = ReadBool(L, t, "showTips");
  new_wallpaper = ReadInt(L, t, "new_wallpaper");
  // Out of range means none, not the nearest: 7 becomes 0, where clamping would name wallpaper 6.
  if (new_wallpaper < 0 || new_wallpaper > WALLPAPERS) new_wallpaper = 0;
  new_trophy = ReadInt(L, t, "new_trophy");
  // Trophies count from 0, so TROPHIES itself is already out of range and -1 stands for none.
  if (new_trophy < -1 || new_trophy >= TROPHIES) new_trophy = -1;
  td_levels_wo_warning = ReadInt(L, t, "td_levels_wo_warning");
  td_levels_wo_helpres = ReadInt(L, t, "td_levels_wo_helpres");
  td_elements_collected = ReadInt(L, t, "td_elements_collected");
  td_special_figures_collected = ReadInt(L, t, "td_special_figures_collected");
  ReadArray(L, t, "wallpapers", wallpapers, kBestWallpaperState);
  ReadArray(L, t, "trophies", trophies, 1);
  ReadArray(L, t, "tips", tips, 1);
  ReadRecord(L, t, "STORY_DATA", records[GAMETYPE_STORY], data_names::kStoryLevels);
  // Endless levels keep counting past the last described one.
  ReadRecord(L, t, "ENDLESS_DATA", records[GAMETYPE_ENDLESS], INT32_MAX);
  // Drops the table pushed above and leaves the caller's value on top.
  lua_settop(L, top);
}

std::string T_TamberlinProfile::serialize() const {
  std::string text = "{";
  text += Item("showHelp", showHelp ? 1 : 0);
  text += Item("showTips", showTips ? 1 : 0);
  text += Item("new_wallpaper", new_wallpaper);
  text += Item("new_trophy", new_trophy);
  text += Item("td_levels_wo_warning", td_levels_wo_warning);
  text += Item("td_levels_wo_helpres", td_levels_wo_helpres);
  text += Item("td_elements_collected", td_elements_collected);
  text += Item("td_special_figures_collected", td_special_figures_collected);
  text += ArrayText("wallpapers", wallpapers);
  text += ArrayText("trophies", trophies);
  text += ArrayText("tips", tips);
  text += RecordText("STORY_DATA", records[GAMETYPE_STORY]);
  text += RecordText("ENDLESS_DATA", records[GAMETYPE_ENDLESS]);
  return text + "}";
}

void T_TamberlinProfile::setGameMode(int mode) {
  gameMode = mode;
  // Mode 5 sets gameMode to 5 but keeps the record chosen before.
  if (mode >= 0 && mode < GAMETYPE_COUNT) modeRecord_ = mode;
}

GameModeData* T_TamberlinProfile::getModeRecord() {
  // Points into this profile, so it is valid only as long as the profile lives.
  return modeRecord_ < 0 ? nullptr : &records[static_cast<size_t>(modeRecord_)];
}
