/*
 * Gathers into one list what the game's level readers and the checker's rules find in a data
 * folder. CheckLevelsInFolder enters the folder, copies the sprite names out of the engine's Lua
 * state, then runs the game script and hands each story level and endless template to
 * CheckLevelTable, where a LevelChecker judges that level alone. Rules that span levels or concern
 * other tables stay here: backgrounds that must match from level to level, list lengths, template
 * sizes, constants and tips. A Lua error ends the game part but keeps the findings made before it.
 */
#include "tools/levelcheck/levelcheck.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <lua.hpp>

#include "engine/core/ini.h"
#include "game/core/data_names.h"

namespace {

// Bare names without a folder: the game script is opened from the current folder, so
// CheckLevelsInFolder must enter the data folder first.
constexpr const char* kEngineData = "q_engine_data.lua";
constexpr const char* kGameData = "q_gamedata.lua";

// Needs a state that INI_Init has filled. Without a state, or without a SPRITES table, the set
// comes back empty.
std::set<std::string> SpriteNames() {
  std::set<std::string> names;
  lua_State* L = INI_GetState();
  if (!L) return names;
  lua_getglobal(L, "SPRITES");
  if (lua_istable(L, -1)) {
    lua_pushnil(L);
    while (lua_next(L, -2)) {
      // The key's type is tested first because lua_tostring turns a number key into a string in
      // place, which would confuse the next lua_next.
      if (lua_type(L, -2) == LUA_TSTRING) names.insert(lua_tostring(L, -2));
      // Drops the value only; the key stays on the stack for lua_next to go on from.
      lua_pop(L, 1);
    }
  }
  // Removes what lua_getglobal pushed, a table or nil, so the stack ends as it began.
  lua_pop(L, 1);
  return names;
}

// A whole-number constant of game_constans: 0 when missing, with the finding given.
int Constant(const TRV_LuaValue& constants, const char* key, bool required,
             std::vector<Finding>& out) {
  if (constants.Type() == LUA_TTABLE) {
    const TRV_LuaValue v = constants.GetField(key);
    if (v.Type() == LUA_TNUMBER) return v.ToInt();
  }
  if (required)
    out.push_back(
        {true, std::string(data_names::kGameConstants) + "." + key + ": a whole number is needed"});
  return 0;
}

// A missing tip passes, but a tip table needs the flag as a real boolean: 1 or "true" fails too.
void CheckTips(TRV_LuaScript& game, std::vector<Finding>& out) {
  const TRV_LuaValue tips = game.Get(data_names::kTipsTable);
  if (tips.Type() != LUA_TTABLE) return;  // no tips yet: nothing is shown in play
  for (const char* key : data_names::kTipKeys) {
    // The names are compared as std::string, since comparing the char pointers would compare
    // addresses.
    const auto& elsewhere = data_names::kTipsNotInPlay;
    if (std::find_if(std::begin(elsewhere), std::end(elsewhere),
                     [&](const char* k) { return std::string(k) == key; }) != std::end(elsewhere))
      continue;
    const TRV_LuaValue tip = tips.GetField(key);
    if (tip.Type() != LUA_TTABLE) continue;
    const TRV_LuaValue once = tip.GetField("is_show_one_time");
    if (once.Type() != LUA_TBOOLEAN || !once.ToBool())
      out.push_back({true, std::string(data_names::kTipsTable) + "." + key +
                               ": a tip shown in play must have is_show_one_time = true"});
  }
}

// The story's tips that wait for the pet on a path square of a given level, and level 5's
// tip about its special figure: a level too short, or without a figure, never shows them.
void CheckTutorialLevels(const TRV_LuaValue& story, std::vector<Finding>& out) {
  // petIndex counts path squares from 0, and one more square, the door, must follow it. For TIMER,
  // petIndex 7 needs a path of at least 9 squares, and the message calls the pet's square 8.
  const struct {
    int level, petIndex;
    const char* tip;
  } waits[] = {
      {2, 7, "TIMER"}, {3, 10, "LONG_LINE"}, {6, 12, "PROGRESS"}, {11, 10, "HELPER_REMINDER"}};
  for (const auto& w : waits) {
    if (w.level > story.Length()) continue;
    // The reader's problems are dropped here because CheckLevelTable has already reported them for
    // the same level.
    std::vector<LevelProblem> ignored;
    const LevelField f = readLevelField(story.GetIndex(w.level), ignored);
    if (static_cast<int>(f.path.size()) < w.petIndex + 2)
      out.push_back({false, levelEntryName(data_names::kStoryLevelTable, w.level) +
                                ".path: the tip " + w.tip + " waits for the pet on square " +
                                std::to_string(w.petIndex + 1) + " before the door"});
  }
  constexpr int kFigureLevel = 5;
  if (story.Length() >= kFigureLevel) {
    std::vector<LevelProblem> ignored;
    const LevelSettings s =
        readLevelSettings(story.GetIndex(kFigureLevel), LevelMode::kStory, ignored);
    if (s.specialFigure.empty())
      out.push_back(
          {false, levelEntryName(data_names::kStoryLevelTable, kFigureLevel) +
                      ".special_figure: the tip SPECIAL_FIGURE shows here; give a figure"});
  }
}

}  // namespace

// Both readers add to one problem list, which is reported before the rules run. The seeds count
// only in endless mode.
void CheckLevelTable(const TRV_LuaValue& level, const std::string& name, LevelMode mode,
                     const LevelCheckData& data, int endlessSeeds, std::vector<Finding>& out) {
  LevelChecker check(name, out);
  std::vector<LevelProblem> problems;
  const LevelField field = readLevelField(level, problems);
  const LevelSettings settings = readLevelSettings(level, mode, problems);
  check.readerProblems(problems);
  check.field(field, settings, mode);
  check.settings(settings, mode, data);
  if (mode == LevelMode::kEndless) check.generatedPaths(field, settings, endlessSeeds);
}

std::vector<Finding> CheckLevelsInFolder(const std::string& folder, int endlessSeeds) {
  std::vector<Finding> out;
  std::error_code ec;
  // Remembered before the chdir, which moves the whole process, so that the end of the function
  // can go back.
  const std::filesystem::path before = std::filesystem::current_path(ec);
  const std::string absolute = std::filesystem::absolute(folder, ec).string();
  if (chdir(absolute.c_str()) != 0) return {{true, folder + ": not a folder"}};

  LevelCheckData data;
  if (INI_Init()) {
    // The names are copied into the set before INI_Done is called below, so they do not depend on
    // the engine's state afterwards.
    data.sprites = SpriteNames();
  } else {
    out.push_back({true, std::string(kEngineData) + ": does not run (datacheck tells why)"});
  }
  INI_Done();

  // Errors are turned into findings inside the function, so the way back to the first folder below
  // is still reached.
  try {
    TRV_LuaScript game;
    game.DoFile(kGameData);
    const TRV_LuaValue constants = game.Get(data_names::kGameConstants);
    const int koef = Constant(constants, "time_bonus_koef", true, out);
    // Constant gives 0 both for a missing value and for a real 0. The type test keeps a missing
    // one from being reported twice: only a number below 1 gets this second finding.
    if (constants.Type() == LUA_TTABLE && koef < 1 &&
        constants.GetField("time_bonus_koef").Type() == LUA_TNUMBER)
      out.push_back({true, std::string(data_names::kGameConstants) +
                               ".time_bonus_koef: below 1 (the time bonus divides by it)"});
    // These three may be missing; the 0 they then get turns off the rules that compare with them.
    data.timerWarningTime = Constant(constants, "timer_warning_time", false, out);
    const int endlessLast = Constant(constants, "endless_last_level", false, out);
    const int lastLevel = Constant(constants, "last_level", false, out);

    const TRV_LuaValue story = game.Get(data_names::kStoryLevelTable);
    if (story.Type() != LUA_TTABLE || story.Length() < 1) {
      out.push_back(
          {true, std::string(data_names::kStoryLevelTable) + ": a list of levels is needed"});
    } else {
      std::string nextWanted;  // the previous level's next_background_sprite
      for (int n = 1; n <= story.Length(); ++n) {
        const std::string name = levelEntryName(data_names::kStoryLevelTable, n);
        const TRV_LuaValue level = story.GetIndex(n);
        CheckLevelTable(level, name, LevelMode::kStory, data, endlessSeeds, out);
        // Read a second time because CheckLevelTable keeps its settings to itself; the problems
        // were reported there.
        std::vector<LevelProblem> ignored;
        const LevelSettings s = readLevelSettings(level, LevelMode::kStory, ignored);
        if (n > 1 && s.background != nextWanted)
          out.push_back({false, levelEntryName(data_names::kStoryLevelTable, n - 1) +
                                    ".next_background_sprite: differs from " + name +
                                    ".background_sprite; the picture jumps after the slide"});
        // Set after the comparison, so level n is held against what level n - 1 announced. The
        // last level's value is compared with nothing.
        nextWanted = s.nextBackground;
      }
      if (lastLevel > 0 && story.Length() != lastLevel)
        out.push_back({true, std::string(data_names::kStoryLevelTable) + ": " +
                                 std::to_string(story.Length()) + " levels; " +
                                 data_names::kGameConstants + ".last_level is " +
                                 std::to_string(lastLevel)});
      CheckTutorialLevels(story, out);
    }

    const TRV_LuaValue endless = game.Get(data_names::kEndlessLevelTable);
    // A missing table counts as 0 templates, which gives the finding below and skips the loop. At
    // least one template is needed even when endless_last_level is missing; more than needed are
    // allowed and checked too.
    const int templates = endless.Type() == LUA_TTABLE ? endless.Length() : 0;
    if (templates < std::max(1, endlessLast)) {
      out.push_back({true, std::string(data_names::kEndlessLevelTable) + ": " +
                               std::to_string(templates) +
                               " templates; entries 1 to endless_last_level are needed"});
    }
    // Holds the first template's size for the whole loop, so each later one is compared with the
    // first and not with its neighbour.
    std::pair<int, int> size{-1, -1};
    for (int m = 1; m <= templates; ++m) {
      const std::string name = levelEntryName(data_names::kEndlessLevelTable, m);
      const TRV_LuaValue level = endless.GetIndex(m);
      CheckLevelTable(level, name, LevelMode::kEndless, data, endlessSeeds, out);
      std::vector<LevelProblem> ignored;
      const LevelField f = readLevelField(level, ignored);
      if (m > 1 && std::make_pair(f.width, f.height) != size)
        out.push_back(
            {false, name + ".size: differs from the first template's; the field carries over"});
      if (m == 1) size = {f.width, f.height};
    }
    CheckTips(game, out);
  } catch (const TRVE_LuaDoFileError& e) {
    out.push_back({true, std::string(kGameData) + ": does not run: " + e.GetLuaMessage()});
  } catch (const TRVE_LuaError& e) {
    out.push_back({true, std::string(kGameData) + ": " + e.GetMessage()});
  }
  // A failed return is reported too, since later relative paths in the process would start from
  // the wrong folder.
  if (chdir(before.c_str()) != 0) out.push_back({true, "cannot return to " + before.string()});
  return out;
}
