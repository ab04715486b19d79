// A player's profile: progress and preferences of one player, and its text form in the
// game's Lua state (a one-line Lua table constructor, the shape of "profiles.lua").
// - readFromLua reads the table on the top of the stack with raw access and leaves the
//   stack as it was; a missing key, sub-table or a top that is not a table reads as 0 or
//   false, never as a Lua error. Numbers go through one checked conversion (NaN gives 0,
//   saturated at the int range), and values that index fixed tables (levels, trophies,
//   wallpapers) are brought into their ranges, so a hand-edited file cannot send a screen
//   past the end of one.
// - serialize writes only numbers, so its text never carries anything typed by a player.
// - The mode record is kept as an index, so copies and clones designate their own record.
// The profile manager owns the active and the default profile.
#pragma once

#include <array>
#include <string>

#include "game/core/data_names.h"

struct lua_State;

enum { GAMETYPE_STORY = 0, GAMETYPE_ENDLESS = 1, GAMETYPE_COUNT = 4 };

struct GameModeData {
  int life = 0;
  int score = 0;
  int unused = 0;  // cleared with a new endless run; neither read nor saved
  int max_accessible_level = 0;
  int current_level = 0;
};

class BaseProfile {
 public:
  virtual BaseProfile* clone() const = 0;
  virtual ~BaseProfile() = default;
  virtual void readFromLua(lua_State* L) = 0;
  virtual std::string serialize() const = 0;

  std::string name;
  int id = 0;
};

class T_TamberlinProfile : public BaseProfile {
 public:
  enum { TROPHIES = data_names::kTrophyCount, WALLPAPERS = 6, TIPS = 33 };

  T_TamberlinProfile();

  T_TamberlinProfile* clone() const override;
  void readFromLua(lua_State* L) override;
  std::string serialize() const override;

  // 0..3 select that mode's record; any other mode changes only gameMode.
  void setGameMode(int mode);
  GameModeData* getModeRecord();  // nullptr until setGameMode selects a record

  // Run-time fields, never saved.
  int returnModule = 1;
  int comicNumber = 1;
  int comicReturnModule = 2;
  int timeless = 0;
  // Saved fields.
  int td_levels_wo_warning = 0;
  int td_levels_wo_helpres = 0;
  int td_elements_collected = 0;
  int td_special_figures_collected = 0;
  int new_trophy = -1;    // -1: none
  int new_wallpaper = 0;  // 1..WALLPAPERS; 0: none
  bool showHelp = false;
  bool showTips = false;
  std::array<int, TROPHIES> trophies{};                // 0 not awarded, 1 awarded
  std::array<int, WALLPAPERS> wallpapers{};            // 0 not earned, 1 earned, 2 mosaic solved
  std::array<int, TIPS> tips{};                        // 0 not shown, 1 shown
  std::array<GameModeData, GAMETYPE_COUNT> records{};  // by game mode; 0 and 1 are saved
  int gameMode = GAMETYPE_STORY;

 private:
  int modeRecord_ = -1;  // index into records; -1: none
};
