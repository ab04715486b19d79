/*
 * Turns the field part of a level's Lua table into plain vectors, testing Lua types before
 * converting. ReadList walks one list and passes each entry that ReadNumbers accepts to a lambda,
 * which stores it with its place in the data; a rejected entry is added to the caller's problems
 * and the walk goes on.
 */
#include "game/core/level_field.h"

#include <array>
#include <lua.hpp>

namespace {

// The whole numbers of an entry {a, b, ...}: false unless it is a table that holds numbers
// at 1..N.
template <size_t N>
bool ReadNumbers(const TRV_LuaValue& entry, std::array<int, N>& out) {
  if (entry.Type() != LUA_TTABLE) return false;
  // Entries past N are not looked at: with N = 2, {3, 4, 9} reads as 3 and 4. On false, out may
  // already hold the leading numbers.
  for (size_t i = 0; i < N; ++i) {
    const TRV_LuaValue v = entry.GetIndex(static_cast<int>(i) + 1);
    if (v.Type() != LUA_TNUMBER) return false;
    out[i] = v.ToInt();
  }
  return true;
}

// Walks the list under key, handing each well-formed entry's numbers to take.
template <size_t N, typename Take>
void ReadList(const TRV_LuaValue& level, const char* key, const char* form,
              std::vector<LevelProblem>& problems, Take take) {
  const TRV_LuaValue list = level.GetField(key);
  if (list.Type() != LUA_TTABLE) {
    problems.push_back({key, "a list is needed (use {} for none)"});
    return;
  }
  const int n = list.Length();
  for (int i = 1; i <= n; ++i) {
    std::array<int, N> values{};
    if (ReadNumbers(list.GetIndex(i), values)) {
      // i is the place in the data, not in the kept vector: if entry 2 is bad, entry 3 is stored
      // second but still carries 3.
      take(values, i);
    } else {
      problems.push_back({levelEntryName(key, i), std::string("is not ") + form});
    }
  }
}

}  // namespace

std::string levelEntryName(const char* key, int entry) {
  return std::string(key) + "[" + std::to_string(entry) + "]";
}

LevelField readLevelField(const TRV_LuaValue& level, std::vector<LevelProblem>& problems) {
  LevelField f;
  if (level.Type() != LUA_TTABLE) {
    problems.push_back({"", "the level is not a table"});
    return f;
  }
  std::array<int, 2> size{};
  if (ReadNumbers(level.GetField(kLevelSize), size)) {
    f.width = size[0];
    f.height = size[1];
    // Tells a size given as 25 by 25 from the default of the same value.
    f.hasSize = true;
  } else {
    problems.push_back({kLevelSize, "is not {width, height}"});
  }
  ReadList<2>(level, kLevelPath, "{x, y}", problems, [&](const std::array<int, 2>& v, int i) {
    // Both vectors grow together, so pathEntries[k] belongs to path[k].
    f.path.push_back({v[0], v[1]});
    f.pathEntries.push_back(i);
  });
  ReadList<4>(level, kLevelPieces, "{x, y, kind, subkind}", problems,
              [&](const std::array<int, 4>& v, int i) {
                f.pieces.push_back({v[0], v[1], v[2], v[3], i});
              });
  ReadList<3>(level, kLevelBonuses, "{x, y, bonus kind}", problems,
              [&](const std::array<int, 3>& v, int i) {
                f.bonuses.push_back({v[0], v[1], v[2], i});
              });
  ReadList<3>(level, kLevelJars, "{path index, colour, capacity}", problems,
              [&](const std::array<int, 3>& v, int i) {
                f.jars.push_back({v[0], v[1], v[2], i});
              });
  return f;
}
