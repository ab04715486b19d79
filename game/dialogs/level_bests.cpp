#include "game/dialogs/level_bests.h"

#include <lua.hpp>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/lua_util.h"
#include "game/core/game_lua.h"
#include "game/core/user_files.h"

std::vector<BestRecord> storyBests;
std::vector<BestRecord> endlessBests;

namespace {

constexpr const char* kFile = "level_bests.lua";

int IntField(lua_State* L, const char* key, int fallback, bool* blank) {
  lua_getfield(L, -1, key);
  int value = fallback;
  if (lua_type(L, -1) == LUA_TNUMBER)
    value = LUA_NumberToInt(lua_tonumber(L, -1));
  else
    *blank = true;
  lua_pop(L, 1);
  return value;
}

std::string TextField(lua_State* L, const char* key, bool* blank) {
  lua_getfield(L, -1, key);
  std::string value;
  if (lua_type(L, -1) == LUA_TSTRING) {
    size_t len = 0;
    const char* text = lua_tolstring(L, -1, &len);
    value.assign(text, len);
  } else {
    *blank = true;
  }
  lua_pop(L, 1);
  return value;
}

// Fills table from the global array when the file defined it; otherwise the table stays.
void ReadTable(lua_State* L, const char* global, std::vector<BestRecord>& table, bool* blank) {
  lua_getglobal(L, global);
  if (lua_istable(L, -1)) {
    const int count = static_cast<int>(lua_objlen(L, -1));
    table.resize(static_cast<size_t>(count));
    for (int i = 1; i <= count; ++i) {
      lua_rawgeti(L, -1, i);
      BestRecord r;
      if (lua_istable(L, -1)) {
        r.score = IntField(L, "score", 0, blank);
        r.score_name = TextField(L, "score_name", blank);
        r.time = IntField(L, "time", BestRecord::NO_TIME, blank);
        r.time_name = TextField(L, "time_name", blank);
        r.longest_cluster = IntField(L, "longest_cluster", 0, blank);
        r.longest_cluster_name = TextField(L, "longest_cluster_name", blank);
        r.combo = IntField(L, "combo", 0, blank);
        r.combo_name = TextField(L, "combo_name", blank);
      } else {
        *blank = true;
      }
      table[static_cast<size_t>(i - 1)] = r;
      lua_pop(L, 1);
    }
  }
  lua_pop(L, 1);
}

void AppendTable(std::string& text, const char* global, const std::vector<BestRecord>& table) {
  text += global;
  text += " = {\n";
  for (const BestRecord& r : table) {
    text += "{ score = " + luaInt(r.score) + ", score_name = \"" + luaQuote(r.score_name) +
            "\", time = " + luaInt(r.time) + ", time_name = \"" + luaQuote(r.time_name) +
            "\", longest_cluster = " + luaInt(r.longest_cluster) + ", longest_cluster_name = \"" +
            luaQuote(r.longest_cluster_name) + "\", combo = " + luaInt(r.combo) +
            ", combo_name = \"" + luaQuote(r.combo_name) + "\", },\n";
  }
  text += "};\n";
}

}  // namespace

void loadLevelBests() {
  lua_State* L = getGameLua().GetState();
  // Old tables must not survive in the state when the file no longer defines them.
  lua_pushnil(L);
  lua_setglobal(L, "story_bests");
  lua_pushnil(L);
  lua_setglobal(L, "endless_bests");
  runUserFile(L, kFile, {{"story_bests", LUA_TTABLE, false}, {"endless_bests", LUA_TTABLE, false}});
  bool blank = false;
  ReadTable(L, "story_bests", storyBests, &blank);
  ReadTable(L, "endless_bests", endlessBests, &blank);
  if (blank)
    LOG_Module(LOG_WARNING, "A0_LEVELBESTS", "loadLevelBests",
               "%s has records with missing values; they read as blank", kFile);
}

BestRecord& levelBest(std::vector<BestRecord>& table, int index) {
  index = std::max(index, 0);
  if (static_cast<int>(table.size()) <= index) table.resize(static_cast<size_t>(index) + 1);
  return table[static_cast<size_t>(index)];
}

std::string levelBestsText() {
  std::string text;
  AppendTable(text, "story_bests", storyBests);
  AppendTable(text, "endless_bests", endlessBests);
  return text;
}

void saveLevelBests() { writeUserFile(kFile, levelBestsText()); }
