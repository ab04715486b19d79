// The game's constants (`game_constans` of the game data), read and checked whole when a
// game is built, so no later read in play can fail; the long-line records and the HUD
// layouts built from them at the same time.
// A key that is missing or of the wrong form throws GameConstantError naming it.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/data_names.h"

class TRV_LuaValue;

class GameConstantError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct FloatPair {
  float x = 0, y = 0;
};

// A helper button's place and looks, read as the button is described.
struct HelperButtonDesc {
  FloatPair drawCoords;
  std::array<int, 4> activeArea{};  // x1, y1, x2, y2
  std::string sprUnavailable, sprAvailable, sprReady, sprActive;
};

constexpr int kLongLineMask = data_names::kLongLineMaskSize;

struct LongLineBonus {
  int line_length = 0;
  // Column by column: mask[a][b] covers the cell (a - 5, b - 5) from the line's last cell.
  int mask[kLongLineMask][kLongLineMask] = {};
  std::string ps_name, sound_reach, sound_collect;
};

struct T_GameConstants {
  // Reads the whole table from the game's Lua state.
  T_GameConstants();

  int TIME_PATH = 0;
  std::vector<int> TIME_BONUS;
  int MINIMAL_LINE_LENGTH_EMERALD_AWARD = 0;
  int MINIMAL_LINE_LENGTH_SUPEREMERALD_AWARD = 0;
  int FREEZE_DURATION = 0;
  std::vector<int> score_line_size;

  int timer_warning_time = 0, time_to_show_help = 0;
  int super_long_line = 0, score_bonus = 0, score_lock = 0, score_path = 0, score_box = 0;
  int score_bonus_score = 0, squares_affected_by_random_destroyer = 0;
  int PATH_OPENER_DELAY = 0, PATH_OPENER_POWER = 0, show_compplex_path_time = 0;
  int score_jar = 0, jar_effect_delay = 0, bonus_effect_time = 0;
  int cb_shuffle_from_level = 0, cb_change_from_level = 0, cb_pathreveal_from_level = 0;
  int cb_pahtopen_from_level = 0;
  int no_moves_phase0_time = 0, no_moves_phase1_time = 0, no_moves_phase2_time = 0;
  int pause_before_trophy = 0, trophy_chain_length = 0, trophy_combo1 = 0, trophy_combo2 = 0;
  int trophy_elements1 = 0, trophy_elements2 = 0;
  int trophy_special_figure1 = 0, trophy_special_figure2 = 0;
  float score_add_speed = 0;
  int last_level = 0, time_bonus_koef = 0, time_bonus_score_sound = 0;
  int trophy_level_warning1 = 0, trophy_level_warning2 = 0;
  int trophy_level_helper1 = 0, trophy_level_helper2 = 0;
  int endless_last_level = 0;
  int trophy_level_endless1 = 0, trophy_level_endless2 = 0, trophy_level_endless3 = 0;
  int win_level_summary_delay = 0;

  FloatPair delta_lifes_story, delta_lifes_endless, delta_score_story, delta_score_endless;
  FloatPair delta_timer_story, delta_timer_endless;
  FloatPair dog_idle_hotspot, dog_idle_flipped_hotspot, dog_walk_hotspot;
  FloatPair dog_walk_flipped_hotspot, cat_idle_hotspot;

  HelperButtonDesc helper_button_shuffle, helper_button_change, helper_button_path_open;
  HelperButtonDesc helper_button_path_reveal;

  std::vector<LongLineBonus> long_line_bonus;
};

// Where the HUD's panels sit, per game mode.
struct HudLayout {
  FloatPair livesPanelOffset, scorePanelOffset, timerPanelOffset;
};

// The layouts of the story and the endless mode, and the one in use (the active profile's
// mode), set at every game's construction.
HudLayout& storyHudLayout();
HudLayout& endlessHudLayout();
HudLayout& currentHudLayout();
// The long-line records, rebuilt at every game's construction.
std::vector<LongLineBonus>& longLineBonuses();

// Reads the long-line records from a Lua array (exposed for the table's own tests).
std::vector<LongLineBonus> readLongLineBonuses(const TRV_LuaValue& list);
