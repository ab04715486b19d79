/*
 * Reads the settings keys of a level table into a LevelSettings and goes on to the next key after
 * a bad value. Reader holds the table and the caller's problem list; its methods fetch a key, test
 * the Lua type before converting and, on a mismatch, add a problem and give 0, an empty string or
 * an empty list. readLevelSettings takes the common keys first and then those of the mode, so
 * problems come in that order.
 */
#include "game/core/level_settings.h"

#include <lua.hpp>

namespace {

// Holds references, not copies, so it must not outlive the table and the problem list.
struct Reader {
  const TRV_LuaValue& level;
  std::vector<LevelProblem>& problems;

  void Problem(const std::string& entry, const std::string& text) {
    problems.push_back({entry, text});
  }

  int Int(const char* key) {
    const TRV_LuaValue v = level.GetField(key);
    if (v.Type() == LUA_TNUMBER) return v.ToInt();
    Problem(key, "a whole number is needed");
    return 0;
  }

  std::string Str(const char* key) {
    const TRV_LuaValue v = level.GetField(key);
    if (v.Type() == LUA_TSTRING) return v.ToString();
    Problem(key, "a name is needed");
    return "";
  }

  // The numbers of a list; false (with a problem) when it is not a list of numbers.
  static bool Numbers(const TRV_LuaValue& list, std::vector<int>& out) {
    if (list.Type() != LUA_TTABLE) return false;
    // An empty table gives n = 0 and passes, so {} is a valid list.
    const int n = list.Length();
    for (int i = 1; i <= n; ++i) {
      const TRV_LuaValue v = list.GetIndex(i);
      // out keeps the numbers before the bad one: {1, 2, "x"} leaves 1 and 2. The callers clear or
      // drop it on false.
      if (v.Type() != LUA_TNUMBER) return false;
      out.push_back(v.ToInt());
    }
    return true;
  }

  std::vector<int> IntList(const char* key) {
    std::vector<int> out;
    if (!Numbers(level.GetField(key), out)) {
      Problem(key, "a list of whole numbers is needed");
      out.clear();
    }
    return out;
  }

  // A list of lists of numbers; each bad entry is a problem of its own.
  std::vector<std::vector<int>> Rows(const char* key) {
    std::vector<std::vector<int>> rows;
    const TRV_LuaValue list = level.GetField(key);
    if (list.Type() != LUA_TTABLE) {
      Problem(key, "a list is needed (use {} for none)");
      return rows;
    }
    const int n = list.Length();
    for (int i = 1; i <= n; ++i) {
      std::vector<int> row;
      if (Numbers(list.GetIndex(i), row)) {
        // A bad row is left out, so later rows move up and an index in rows may differ from the
        // place in the data.
        rows.push_back(std::move(row));
      } else {
        Problem(levelEntryName(key, i), "a list of whole numbers is needed");
      }
    }
    return rows;
  }

  // Only types are tested here. data stays one flat list, so two phases come as 1 + 2 * 5 = 11
  // numbers.
  std::vector<LevelRespawner> Respawners(const char* key) {
    std::vector<LevelRespawner> out;
    const TRV_LuaValue list = level.GetField(key);
    if (list.Type() != LUA_TTABLE) {
      Problem(key, "a list is needed (use {} for none)");
      return out;
    }
    const int n = list.Length();
    for (int i = 1; i <= n; ++i) {
      const TRV_LuaValue e = list.GetIndex(i);
      LevelRespawner r;
      r.entry = i;
      bool ok = e.Type() == LUA_TTABLE;
      if (ok) {
        const TRV_LuaValue type = e.GetField("type");
        // The data is read only once type has proved to be a number; a partly filled r.data goes
        // away with r when the entry is rejected.
        ok = type.Type() == LUA_TNUMBER && Numbers(e.GetField("data"), r.data);
        if (ok) r.type = type.ToInt();
      }
      if (ok) {
        out.push_back(std::move(r));
      } else {
        Problem(levelEntryName(key, i), "is not { type = kind, data = { phases ... } }");
      }
    }
    return out;
  }
};

}  // namespace

LevelSettings readLevelSettings(const TRV_LuaValue& level, LevelMode mode,
                                std::vector<LevelProblem>& problems) {
  LevelSettings s;
  if (level.Type() != LUA_TTABLE) return s;  // the field reader names this
  Reader r{level, problems};
  s.basicElements = r.Int("number_of_basic_elements");
  for (int n = 0; n < 5; ++n) {
    // The keys count from 1 and the array from 0: n = 0 reads element_1_sprite.
    const std::string key = "element_" + std::to_string(n + 1) + "_sprite";
    s.elementSprites[n] = r.Str(key.c_str());
  }
  s.cbCapacity = r.Int("cb_capacity");
  s.musicNumber = r.Int("music_number");
  s.animalType = r.Int("field_animal_type");
  s.maxTime = r.Int("max_time");
  s.startTime = r.Int("start_time");
  s.awardGoldCoins = r.Int("award_gold_coins");
  s.awardPhoto = r.Int("award_photo");
  s.awardWallpaper = r.Int("award_wallpaper");
  s.specialFigure = r.Rows("special_figure");
  s.elementRespawners = r.Respawners("element_respawner");
  s.bonusRespawners = r.Respawners("bonus_respawner");
  s.bigChain = r.IntList("big_chain");
  s.giganticChain = r.IntList("gigantic_chain");
  // Keys of the other mode are not looked up, so their absence is no problem and their fields keep
  // the defaults.
  if (mode == LevelMode::kStory) {
    s.background = r.Str("background_sprite");
    s.nextBackground = r.Str("next_background_sprite");
    s.bonusLevelNumber = r.Int("bonus_level_number");
    s.awardLife = r.Int("award_life");
  } else {
    s.randomPathParams = r.IntList("random_path_params");
    for (const std::vector<int>& row : r.Rows("boxes_accumulation")) {
      std::array<int, 4> group{};
      // A short row is filled with zeros and a long one cut: {1, 2} becomes {1, 2, 0, 0}. Either
      // is reported yet kept, unlike a row with a non-number, which Rows leaves out.
      for (size_t k = 0; k < group.size() && k < row.size(); ++k) group[k] = row[k];
      if (row.size() != group.size())
        r.Problem("boxes_accumulation", "each group is {strength 1, 2, 3, colour boxes}");
      s.boxesAccumulation.push_back(group);
    }
    s.locksAccumulation = r.IntList("locks_accumulation");
  }
  return s;
}
