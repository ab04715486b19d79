/*
 * Keeps the high-score lists in the Lua global HIGHSCORES and works on copies of them. ReadList()
 * turns a list into a vector; insert() and setName() change that vector and run the text
 * serialize() makes of it, which replaces the whole list. load() must come first to take in the
 * file, settle the number of places and bound the lists. save() writes fileText(), built from the
 * same reads, so changes stay in memory until it is called.
 */
#include "game/dialogs/high_scores.h"

#include <lua.hpp>

#include <algorithm>
#include <climits>

#include "engine/core/log.h"
#include "engine/core/lua_util.h"
#include "game/core/game_lua.h"
#include "game/core/user_files.h"

bool highScoreEntryPending = false;

namespace {

constexpr const char* kFile = "highscores.lua";
constexpr const char* kTag = "A0_HIGHSCORES";

// Only load() changes this, and only to a value from 1 to MAX_PLACES, so the resize in insert()
// cannot empty a list.
int g_places = HighScores::DEFAULT_PLACES;

// Runs generated text in the game's state; a text that fails changes nothing.
void Run(const std::string& text) {
  lua_State* L = getGameLua().GetState();
  const int top = lua_gettop(L);
  if (LUA_LoadText(L, text.data(), text.size(), "=highscores") == 0) lua_pcall(L, 0, 0, 0);
  // Restoring the top also discards the error message that a failed load or call leaves on the
  // stack.
  lua_settop(L, top);
}

// Pushes HIGHSCORES[list] when it is a table; false (nothing pushed) otherwise.
bool PushList(lua_State* L, int list) {
  lua_getglobal(L, "HIGHSCORES");
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    return false;
  }
  lua_rawgeti(L, -1, list);
  // Takes HIGHSCORES out from under the list, so on success exactly one value is left, and the
  // caller must pop it.
  lua_remove(L, -2);
  if (lua_istable(L, -1)) return true;
  lua_pop(L, 1);
  return false;
}

void EnsureLists() {
  lua_State* L = getGameLua().GetState();
  lua_getglobal(L, "HIGHSCORES");
  const bool table = lua_istable(L, -1);
  lua_pop(L, 1);
  // The outer table has to exist before the loop, as assigning HIGHSCORES[1] to a non-table would
  // fail.
  if (!table) Run("HIGHSCORES = {}");
  for (int list = 1; list <= HighScores::GUARANTEED_LISTS; ++list) {
    if (PushList(L, list))
      lua_pop(L, 1);
    else
      Run("HIGHSCORES[" + luaInt(list) + "] = {}");
  }
}

int ListCount() {
  lua_State* L = getGameLua().GetState();
  lua_getglobal(L, "HIGHSCORES");
  const size_t length = lua_istable(L, -1) ? lua_objlen(L, -1) : 0;
  lua_pop(L, 1);
  // The result lies between 2 and 4: an empty table gives 2, one of length 7 gives 4.
  const int count = static_cast<int>(std::min<size_t>(length, HighScores::MAX_LISTS));
  return std::max(count, static_cast<int>(HighScores::GUARANTEED_LISTS));
}

// The entries of a list as the file has them, up to limit; *more counts the slots not kept
// (past the limit, or not entries), *cut the names shortened to the length the game types.
std::vector<HighScoreEntry> ReadList(lua_State* L, int list, size_t limit, size_t* more,
                                     size_t* cut) {
  std::vector<HighScoreEntry> entries;
  // Four slots cover the deepest point: the list, an entry, its name and its score.
  if (!lua_checkstack(L, 4) || !PushList(L, list)) return entries;
  const size_t count = lua_objlen(L, -1);
  // The limit counts entries kept, not slots visited, so an unreadable slot does not use up a
  // place.
  for (size_t i = 1; i <= count && entries.size() < limit; ++i) {
    lua_rawgeti(L, -1, static_cast<int>(std::min<size_t>(i, INT_MAX)));
    if (lua_istable(L, -1)) {
      lua_getfield(L, -1, "name");
      // The entry is now at -2 because its name was pushed on top of it.
      lua_getfield(L, -2, "score");
      // An entry that is not a name and a number is left out, so the list stays readable.
      if (lua_type(L, -2) == LUA_TSTRING && lua_type(L, -1) == LUA_TNUMBER) {
        size_t len = 0;
        const char* name = lua_tolstring(L, -2, &len);
        if (len > HighScores::MAX_NAME_LENGTH) {
          len = HighScores::MAX_NAME_LENGTH;
          if (cut) ++*cut;
        }
        // The name is copied before the pop, since Lua's pointer holds only while the string is
        // still referenced.
        entries.push_back({std::string(name, len), LUA_NumberToInt(lua_tonumber(L, -1))});
      }
      lua_pop(L, 2);
    }
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
  // Twelve slots with the third unreadable and a limit of 10: the loop stops after slot 11 with 10
  // entries, and 2 are counted.
  if (more) *more += count - entries.size();
  return entries;
}

// Rebuilds HIGHSCORES from what the game can hold; logs what did not fit.
void BoundLists() {
  lua_State* L = getGameLua().GetState();
  lua_getglobal(L, "HIGHSCORES");
  const size_t length = lua_istable(L, -1) ? lua_objlen(L, -1) : 0;
  lua_pop(L, 1);
  size_t more = 0, cut = 0;
  std::vector<std::vector<HighScoreEntry>> lists;
  // Everything is copied out before HIGHSCORES is emptied below. An absent list reads as empty.
  for (int list = 1; list <= HighScores::MAX_LISTS; ++list)
    lists.push_back(ReadList(L, list, static_cast<size_t>(g_places), &more, &cut));
  const size_t lists_dropped = length > HighScores::MAX_LISTS ? length - HighScores::MAX_LISTS : 0;
  if (more == 0 && cut == 0 && lists_dropped == 0) return;
  Run("HIGHSCORES = {}");
  // Goes no further than the old length, so lists that were absent are not created here.
  for (int list = 1; list <= static_cast<int>(std::min<size_t>(length, HighScores::MAX_LISTS));
       ++list)
    Run(HighScores::serialize(list, lists[static_cast<size_t>(list - 1)]));
  LOG_Module(LOG_WARNING, kTag, "HighScores::load",
             "%s: %zu lists past %i and %zu entries past %i places or unreadable dropped, "
             "%zu names cut", kFile,
             lists_dropped, static_cast<int>(HighScores::MAX_LISTS), more, g_places, cut);
}

}  // namespace

void HighScores::load() {
  lua_State* L = getGameLua().GetState();
  runUserFile(L, kFile,
              {{"HIGHSCORES", LUA_TTABLE, false}, {"HIGHSCORES_MAX_POSITION", LUA_TNONE, false}});
  lua_getglobal(L, "HIGHSCORES_MAX_POSITION");
  if (lua_type(L, -1) == LUA_TNUMBER) {
    const lua_Number places = lua_tonumber(L, -1);
    // The range is tested before the conversion to int, so a huge number is refused, and so is
    // NaN, which fails both comparisons.
    if (places >= 1 && places <= static_cast<lua_Number>(MAX_PLACES))
      g_places = LUA_NumberToInt(places);
    else
      LOG_Module(LOG_WARNING, kTag, "HighScores::load", "%g places refused; %i are kept", places,
                 g_places);
  }
  lua_pop(L, 1);
  // Needs g_places settled, as it is the limit for each list. EnsureLists() follows because a
  // rebuild may leave fewer than the guaranteed lists.
  BoundLists();
  EnsureLists();
}

int HighScores::maxPosition() { return g_places; }

std::vector<HighScoreEntry> HighScores::read(int list) {
  return ReadList(getGameLua().GetState(), list, static_cast<size_t>(g_places), nullptr, nullptr);
}

int HighScores::position(int list, int score) {
  // The count of entries at least as high: where insert() puts the score, sorted or not.
  const std::vector<HighScoreEntry> entries = read(list);
  // The place counts from 0: with 300, 200, 200, 100 a score of 200 gives 3. A result equal to
  // maxPosition() means the score misses a full list.
  return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                        [score](const HighScoreEntry& e) { return e.score >= score; }));
}

void HighScores::insert(int list, int score, const std::string& name) {
  std::vector<HighScoreEntry> entries = read(list);
  entries.push_back({name, score});
  // The new entry was added last and the sort is stable, so it goes behind equal scores, matching
  // position().
  std::stable_sort(entries.begin(), entries.end(),
                   [](const HighScoreEntry& a, const HighScoreEntry& b) { return a.score > b.score; });
  // Padding entries score no more than the lowest real one, so the list stays descending.
  const int padding = std::min(0, entries.back().score);
  // Trims a full list to its places as well as padding a short one. With a lowest score of -50 the
  // padding is -50; with 100 it is 0.
  entries.resize(static_cast<size_t>(g_places), HighScoreEntry{"", padding});
  Run(serialize(list, entries));
}

void HighScores::setName(int list, int place, const std::string& name) {
  std::vector<HighScoreEntry> entries = read(list);
  // Places count from 0; one outside the list is ignored.
  if (place < 0 || place >= static_cast<int>(entries.size())) return;
  entries[static_cast<size_t>(place)].name = name;
  Run(serialize(list, entries));
}

std::string HighScores::serialize(int list, const std::vector<HighScoreEntry>& entries) {
  std::string text = "HIGHSCORES[" + luaInt(list) + "] = {";
  for (const HighScoreEntry& e : entries)
    text += "{name = \"" + luaQuote(e.name) + "\", score = " + luaInt(e.score) + "},";
  return text + "};";
}

std::string HighScores::fileText() {
  // The empty table must precede the list assignments, which would fail on a nil HIGHSCORES when
  // the file is run.
  std::string text = "HIGHSCORES_MAX_POSITION = " + luaInt(g_places) + ";\nHIGHSCORES\t= {};";
  const int lists = ListCount();
  for (int list = 1; list <= lists; ++list) text += serialize(list, read(list)) + "\n";
  return text;
}

void HighScores::save() { writeUserFile(kFile, fileText()); }
