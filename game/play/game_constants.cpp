/*
 * Fills a T_GameConstants from a table in the game's Lua script, and holds the HUD layouts and the
 * long-line list that callers share. Three tables tie script keys to member pointers; the
 * constructor walks them, then reads the few members of other types by hand. Values pass through
 * small typed readers that meet in one type check, and the readers of nested tables extend a path
 * as they descend, so an error can name the exact entry. The first bad entry throws, so no partly
 * read object reaches a caller.
 */
#include "game/play/game_constants.h"

#include <initializer_list>
#include <utility>

#include "engine/core/lua_script.h"
#include "game/core/game_lua.h"

namespace {

using C = T_GameConstants;

// The strings are the script's keys letter for letter, so respelling one here without the script
// makes construction throw. A new whole-number constant needs a row here, or the constructor never
// reads it.
constexpr std::pair<const char*, int C::*> kInts[] = {
    {"TIME_PATH", &C::TIME_PATH},
    {"MINIMAL_LINE_LENGTH_EMERALD_AWARD", &C::MINIMAL_LINE_LENGTH_EMERALD_AWARD},
    {"MINIMAL_LINE_LENGTH_SUPEREMERALD_AWARD", &C::MINIMAL_LINE_LENGTH_SUPEREMERALD_AWARD},
    {"FREEZE_DURATION", &C::FREEZE_DURATION},
    {"timer_warning_time", &C::timer_warning_time},
    {"time_to_show_help", &C::time_to_show_help},
    {"super_long_line", &C::super_long_line},
    {"score_bonus", &C::score_bonus},
    {"score_lock", &C::score_lock},
    {"score_path", &C::score_path},
    {"score_box", &C::score_box},
    {"score_bonus_score", &C::score_bonus_score},
    {"squares_affected_by_random_destroyer", &C::squares_affected_by_random_destroyer},
    {"PATH_OPENER_DELAY", &C::PATH_OPENER_DELAY},
    {"PATH_OPENER_POWER", &C::PATH_OPENER_POWER},
    {"show_compplex_path_time", &C::show_compplex_path_time},
    {"score_jar", &C::score_jar},
    {"jar_effect_delay", &C::jar_effect_delay},
    {"bonus_effect_time", &C::bonus_effect_time},
    {"cb_shuffle_from_level", &C::cb_shuffle_from_level},
    {"cb_change_from_level", &C::cb_change_from_level},
    {"cb_pathreveal_from_level", &C::cb_pathreveal_from_level},
    {"cb_pahtopen_from_level", &C::cb_pahtopen_from_level},
    {"no_moves_phase0_time", &C::no_moves_phase0_time},
    {"no_moves_phase1_time", &C::no_moves_phase1_time},
    {"no_moves_phase2_time", &C::no_moves_phase2_time},
    {"pause_before_trophy", &C::pause_before_trophy},
    {"trophy_chain_length", &C::trophy_chain_length},
    {"trophy_combo1", &C::trophy_combo1},
    {"trophy_combo2", &C::trophy_combo2},
    {"trophy_elements1", &C::trophy_elements1},
    {"trophy_elements2", &C::trophy_elements2},
    {"trophy_special_figure1", &C::trophy_special_figure1},
    {"trophy_special_figure2", &C::trophy_special_figure2},
    {"last_level", &C::last_level},
    {"time_bonus_koef", &C::time_bonus_koef},
    {"time_bonus_score_sound", &C::time_bonus_score_sound},
    {"trophy_level_warning1", &C::trophy_level_warning1},
    {"trophy_level_warning2", &C::trophy_level_warning2},
    {"trophy_level_helper1", &C::trophy_level_helper1},
    {"trophy_level_helper2", &C::trophy_level_helper2},
    {"endless_last_level", &C::endless_last_level},
    {"trophy_level_endless1", &C::trophy_level_endless1},
    {"trophy_level_endless2", &C::trophy_level_endless2},
    {"trophy_level_endless3", &C::trophy_level_endless3},
    {"win_level_summary_delay", &C::win_level_summary_delay},
};

constexpr std::pair<const char*, FloatPair C::*> kPairs[] = {
    {"delta_lifes_story", &C::delta_lifes_story},
    {"delta_lifes_endless", &C::delta_lifes_endless},
    {"delta_score_story", &C::delta_score_story},
    {"delta_score_endless", &C::delta_score_endless},
    {"delta_timer_story", &C::delta_timer_story},
    {"delta_timer_endless", &C::delta_timer_endless},
    {"dog_idle_hotspot", &C::dog_idle_hotspot},
    {"dog_idle_flipped_hotspot", &C::dog_idle_flipped_hotspot},
    {"dog_walk_hotspot", &C::dog_walk_hotspot},
    {"dog_walk_flipped_hotspot", &C::dog_walk_flipped_hotspot},
    {"cat_idle_hotspot", &C::cat_idle_hotspot},
};

// T_Game builds its four helper buttons from these members, so its constants have to be declared,
// and so read, before the buttons.
constexpr std::pair<const char*, HelperButtonDesc C::*> kButtons[] = {
    {"helper_button_shuffle", &C::helper_button_shuffle},
    {"helper_button_change", &C::helper_button_change},
    {"helper_button_path_open", &C::helper_button_path_open},
    {"helper_button_path_reveal", &C::helper_button_path_reveal},
};

// A string in second place of TIME_BONUS gives, after the table's name and a dot, "TIME_BONUS[2]:
// a number is needed, found string".
[[noreturn]] void Fail(const std::string& path, const char* wanted, const TRV_LuaValue& v) {
  // lua_typename makes no use of its state argument, so null will do.
  const char* found = lua_typename(nullptr, v.Type());
  throw GameConstantError(std::string(data_names::kGameConstants) + "." + path + ": " + wanted +
                          " is needed, found " + found);
}

// Compares the exact Lua type, without Lua's own conversions: the string "5" fails where a number
// is wanted. It hands the value back so that a reader can convert it in the same expression.
TRV_LuaValue Need(const TRV_LuaValue& v, int type, const char* wanted, const std::string& path) {
  if (v.Type() != type) Fail(path, wanted, v);
  return v;
}

// Only the type is checked: a negative, huge or fractional number gets through, and ToInt decides
// what becomes of it.
int Int(const TRV_LuaValue& v, const std::string& path) {
  return Need(v, LUA_TNUMBER, "a number", path).ToInt();
}

float Float(const TRV_LuaValue& v, const std::string& path) {
  return Need(v, LUA_TNUMBER, "a number", path).ToFloat();
}

std::string String(const TRV_LuaValue& v, const std::string& path) {
  return Need(v, LUA_TSTRING, "a string", path).ToString();
}

// The index is Lua's, counted from 1, so loops that count from 0 pass i + 1.
std::string At(const std::string& path, int i) { return path + "[" + std::to_string(i) + "]"; }

FloatPair Pair(const TRV_LuaValue& v, const std::string& path) {
  Need(v, LUA_TTABLE, "an {x, y} table", path);
  return {Float(v.GetIndex(1), At(path, 1)), Float(v.GetIndex(2), At(path, 2))};
}

std::vector<int> IntList(const TRV_LuaValue& v, const std::string& path) {
  Need(v, LUA_TTABLE, "a list of numbers", path);
  std::vector<int> out;
  // Entry i lands at out[i - 1]. An entry that is not a number throws instead of being skipped, so
  // positions never shift.
  for (int i = 1; i <= v.Length(); ++i) out.push_back(Int(v.GetIndex(i), At(path, i)));
  // Play picks entries by line length and always reads one.
  if (out.empty())
    throw GameConstantError(std::string(data_names::kGameConstants) + "." + path +
                            ": a list of at least one number is needed");
  return out;
}

HelperButtonDesc Button(const TRV_LuaValue& v, const std::string& path) {
  Need(v, LUA_TTABLE, "a table", path);
  HelperButtonDesc d;
  d.drawCoords = Pair(v.GetField("draw_coords"), path + ".draw_coords");
  const std::string area = path + ".active_area";
  const TRV_LuaValue a =
      Need(v.GetField("active_area"), LUA_TTABLE, "an {x1, y1, x2, y2} table", area);
  for (int i = 0; i < 4; ++i) d.activeArea[i] = Int(a.GetIndex(i + 1), At(area, i + 1));
  // Pairs by position with kHelperButtonSprites: a change of order in one without the other would
  // put the names in the wrong members.
  std::string* sprites[] = {&d.sprUnavailable, &d.sprAvailable, &d.sprReady, &d.sprActive};
  for (int i = 0; i < 4; ++i) {
    const char* key = data_names::kHelperButtonSprites[i];
    *sprites[i] = String(v.GetField(key), path + "." + key);
  }
  return d;
}

LongLineBonus LongLine(const TRV_LuaValue& v, const std::string& path) {
  Need(v, LUA_TTABLE, "a table", path);
  LongLineBonus b;
  b.line_length = Int(v.GetField("line_length"), path + ".line_length");
  b.ps_name = String(v.GetField("ps_name"), path + ".ps_name");
  b.sound_reach = String(v.GetField("sound_reach"), path + ".sound_reach");
  b.sound_collect = String(v.GetField("sound_collect"), path + ".sound_collect");
  const std::string maskPath = path + ".mask";
  const TRV_LuaValue mask = Need(v.GetField("mask"), LUA_TTABLE, "11 rows of 11 numbers", maskPath);
  // Lua rows are field rows: the record keeps them column by column.
  for (int b_ = 0; b_ < kLongLineMask; ++b_) {
    const std::string rowPath = At(maskPath, b_ + 1);
    const TRV_LuaValue row =
        Need(mask.GetIndex(b_ + 1), LUA_TTABLE, "a row of 11 numbers", rowPath);
    // The first index of the mask is the column and the second the row, both from 0: the third
    // number of the script's first row goes to mask[2][0]. A row that is too short throws at its
    // first absent number; numbers beyond the eleventh are not looked at.
    for (int a = 0; a < kLongLineMask; ++a)
      b.mask[a][b_] = Int(row.GetIndex(a + 1), At(rowPath, a + 1));
  }
  return b;
}

}  // namespace

// An empty list is accepted here, unlike in IntList. The records keep the script's order, and
// their lengths are neither sorted nor checked for duplicates.
std::vector<LongLineBonus> readLongLineBonuses(const TRV_LuaValue& list) {
  const std::string path = data_names::kGameConstantLongLines;
  Need(list, LUA_TTABLE, "a list of tables", path);
  std::vector<LongLineBonus> out;
  out.reserve(static_cast<size_t>(list.Length()));
  for (int i = 1; i <= list.Length(); ++i) out.push_back(LongLine(list.GetIndex(i), At(path, i)));
  return out;
}

T_GameConstants::T_GameConstants() {
  const TRV_LuaValue t = getGameLua().Get(data_names::kGameConstants);
  // Tested directly because Fail would put the table's name in front of a key, and here there is
  // no key yet.
  if (t.Type() != LUA_TTABLE) {
    throw GameConstantError(std::string(data_names::kGameConstants) + " is not a table");
  }
  for (const auto& [key, member] : kInts) this->*member = Int(t.GetField(key), key);
  for (const auto& [key, member] : kPairs) this->*member = Pair(t.GetField(key), key);
  for (const auto& [key, member] : kButtons) this->*member = Button(t.GetField(key), key);
  score_add_speed = Float(t.GetField("score_add_speed"), "score_add_speed");
  TIME_BONUS = IntList(t.GetField("TIME_BONUS"), "TIME_BONUS");
  score_line_size = IntList(t.GetField("score_line_size"), "score_line_size");
  // Fills this object's own member; the list behind longLineBonuses() is a separate one and stays
  // as it was.
  long_line_bonus = readLongLineBonuses(t.GetField(data_names::kGameConstantLongLines));
}

// Made at the first call and kept until the program ends. The reference lets a caller change the
// layout for everyone who asks later.
HudLayout& storyHudLayout() {
  static HudLayout layout;
  return layout;
}

HudLayout& endlessHudLayout() {
  static HudLayout layout;
  return layout;
}

// A third object, not an alias of the story or endless layout: a change to either of those does
// not show here until it is assigned over.
HudLayout& currentHudLayout() {
  static HudLayout layout;
  return layout;
}

// Empty until a caller fills it. Assigning or growing the list invalidates references to its
// entries, so copy a record that must outlast that.
std::vector<LongLineBonus>& longLineBonuses() {
  static std::vector<LongLineBonus> bonuses;
  return bonuses;
}
