/*
 * Holds the best results per level in two vectors, one for story and one for endless, with Lua
 * serving just as the file format. loadLevelBests() runs the file, copies its global tables into
 * the vectors through ReadTable() and removes the globals again. After that levelBest() gives
 * direct access to a row, growing the table as needed, and saveLevelBests() writes both vectors
 * out as Lua text.
 */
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

// Expects the record's table on top of the stack and leaves it there. blank is set but not
// cleared, so a single flag gathers missing values over all rows of both tables.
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

std::string TextField(lua_State* L, const char* key, bool* blank, size_t* cut) {
  lua_getfield(L, -1, key);
  std::string value;
  if (lua_type(L, -1) == LUA_TSTRING) {
    size_t len = 0;
    const char* text = lua_tolstring(L, -1, &len);
    if (len > LEVEL_BESTS_MAX_NAME_LENGTH) {
      len = LEVEL_BESTS_MAX_NAME_LENGTH;
      ++*cut;
    }
    // Copied before the pop, as the Lua string may be collected once it is off the stack.
    value.assign(text, len);
  } else {
    *blank = true;
  }
  lua_pop(L, 1);
  return value;
}

// Fills table from the global array when the file defined it; otherwise the table stays.
// Rows past the bound are counted in dropped, names cut to the bound in cut.
void ReadTable(lua_State* L, const char* global, std::vector<BestRecord>& table, bool* blank,
               size_t* dropped, size_t* cut) {
  lua_getglobal(L, global);
  if (lua_istable(L, -1)) {
    const size_t length = lua_objlen(L, -1);
    // The length comes from the file, so it is bounded before it sizes the vector.
    const int count = static_cast<int>(std::min<size_t>(length, LEVEL_BESTS_MAX_ROWS));
    *dropped += length - static_cast<size_t>(count);
    table.resize(static_cast<size_t>(count));
    for (int i = 1; i <= count; ++i) {
      lua_rawgeti(L, -1, i);
      // A fresh record for each row keeps values from carrying over. A row that is not a table is
      // still stored, as a blank: if row 3 of 5 is a number, table[2] is blank and row 4 stays at
      // table[3], so later levels keep their index.
      BestRecord r;
      if (lua_istable(L, -1)) {
        r.score = IntField(L, "score", 0, blank);
        r.score_name = TextField(L, "score_name", blank, cut);
        r.time = IntField(L, "time", BestRecord::NO_TIME, blank);
        r.time_name = TextField(L, "time_name", blank, cut);
        r.longest_cluster = IntField(L, "longest_cluster", 0, blank);
        r.longest_cluster_name = TextField(L, "longest_cluster_name", blank, cut);
        r.combo = IntField(L, "combo", 0, blank);
        r.combo_name = TextField(L, "combo_name", blank, cut);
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
    // Names are quoted so that a quote mark in one cannot end its string when the file is run
    // again.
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
  size_t dropped = 0, cut = 0;
  ReadTable(L, "story_bests", storyBests, &blank, &dropped, &cut);
  ReadTable(L, "endless_bests", endlessBests, &blank, &dropped, &cut);
  // The file's tables have been copied; they need not stay in the state.
  lua_pushnil(L);
  lua_setglobal(L, "story_bests");
  lua_pushnil(L);
  lua_setglobal(L, "endless_bests");
  if (dropped > 0 || cut > 0)
    LOG_Module(LOG_WARNING, "A0_LEVELBESTS", "loadLevelBests",
               "%s: %zu rows past %i dropped, %zu names cut to %i bytes", kFile, dropped,
               static_cast<int>(LEVEL_BESTS_MAX_ROWS), cut,
               static_cast<int>(LEVEL_BESTS_MAX_NAME_LENGTH));
  if (blank)
    LOG_Module(LOG_WARNING, "A0_LEVELBESTS", "loadLevelBests",
               "%s has records with missing values; they read as blank", kFile);
}

BestRecord& levelBest(std::vector<BestRecord>& table, int index) {
  // A negative index is treated as the first level.
  index = std::max(index, 0);
  if (index >= LEVEL_BESTS_MAX_ROWS) {
    static BestRecord scratch;
    LOG_Module(LOG_WARNING, "A0_LEVELBESTS", "levelBest", "level index %i past %i; not kept",
               index, static_cast<int>(LEVEL_BESTS_MAX_ROWS));
    // Cleared on every refused call, so nothing written through an earlier reference is read back.
    // All refused calls share this one record.
    scratch = BestRecord();
    return scratch;
  }
  // With 3 rows, index 5 grows the table to 6 and leaves rows 3 and 4 blank. Growing may move the
  // rows, so a reference from an earlier call must not be kept across this one.
  if (static_cast<int>(table.size()) <= index) table.resize(static_cast<size_t>(index) + 1);
  return table[static_cast<size_t>(index)];
}

std::string levelBestsText() {
  std::string text;
  AppendTable(text, "story_bests", storyBests);
  AppendTable(text, "endless_bests", endlessBests);
  return text;
}

// The text comes from the vectors alone, so a change made through levelBest() lasts beyond the run
// only once this is called.
void saveLevelBests() { writeUserFile(kFile, levelBestsText()); }
