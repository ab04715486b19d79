// The profile record: its exact text, reading it back, and reading tables it never wrote.
#include "game/core/profile.h"

#include <gtest/gtest.h>

#include <climits>
#include <lua.hpp>
#include <memory>
#include <string>

namespace {

// Feeds Lua tables to T_TamberlinProfile::readFromLua and checks the fields and the one-line text
// that serialize() gives back. Read() runs a table literal in a new Lua state, loads it into a
// fresh profile and returns that profile, so a test can compare fields or whole texts. Sample()
// supplies a filled-in profile for the exact-text, round-trip and clone tests. The last two tests
// cover what is not in the text: the run-time fields and the record pointer that follows the game
// mode.
class ProfileRecord : public testing::Test {
 protected:
  void SetUp() override { L_ = luaL_newstate(); }
  void TearDown() override { lua_close(L_); }
  // Runs "t = <table text>" and reads t into a fresh profile; the stack must stay as it was.
  std::unique_ptr<T_TamberlinProfile> Read(const std::string& table) {
    const std::string chunk = "t = " + table;
    EXPECT_EQ(luaL_dostring(L_, chunk.c_str()), 0) << chunk;
    // The marker makes stack damage visible: if reading popped one value too many or overwrote a
    // lower slot, index 1 would no longer hold 77.
    lua_pushinteger(L_, 77);  // something below the table
    lua_getglobal(L_, "t");
    auto profile = std::make_unique<T_TamberlinProfile>();
    profile->readFromLua(L_);
    // Two slots are the marker and the table, which readFromLua must leave in place for its caller
    // to pop. A chunk that failed to run also shows up here, because its error message stays on
    // the stack as an extra slot.
    EXPECT_EQ(lua_gettop(L_), 2);
    EXPECT_EQ(lua_tointeger(L_, 1), 77);
    lua_settop(L_, 0);
    return profile;
  }
  lua_State* L_ = nullptr;
};

T_TamberlinProfile Sample() {
  T_TamberlinProfile p;
  p.showTips = true;
  p.td_levels_wo_warning = 2;
  p.td_elements_collected = 1234;
  p.td_special_figures_collected = 3;
  p.wallpapers[0] = 1;
  p.wallpapers[1] = 2;
  p.trophies[0] = 1;
  p.tips[0] = p.tips[1] = p.tips[2] = 1;
  // The values go in by position: life, score, a third field that serialize() does not write, then
  // max_accessible_level and current_level.
  p.records[GAMETYPE_STORY] = {3, 15200, 0, 12, 12};
  p.records[GAMETYPE_ENDLESS] = {1, 0, 0, 1, 1};
  return p;
}

// The text is compared byte for byte, including the trailing comma and two spaces in each array.
// Flags come out as 0 or 1, and new_trophy, which Sample() leaves alone, as -1.
TEST_F(ProfileRecord, SerializeWritesTheExactOneLineTable) {
  EXPECT_EQ(Sample().serialize(),
            "{showHelp = 0;showTips = 1;new_wallpaper = 0;new_trophy = -1;"
            "td_levels_wo_warning = 2;td_levels_wo_helpres = 0;td_elements_collected = 1234;"
            "td_special_figures_collected = 3;wallpapers = { 1, 2, 0, 0, 0, 0,  };"
            "trophies = { 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  };"
            "tips = { 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
            "0, 0, 0, 0, 0, 0, 0, 0,  };"
            "STORY_DATA = { life = 3;score = 15200;max_accessible_level = 12;current_level = 12; };"
            "ENDLESS_DATA = { life = 1;score = 0;max_accessible_level = 1;current_level = 1; };}");
}

TEST_F(ProfileRecord, SerializedTextReadsBackToTheSameValues) {
  T_TamberlinProfile full = Sample();
  full.showHelp = true;
  // 14 and, below, 6 are the highest values that survive reading; the range test shows 15 turning
  // into -1 and 7 into 0.
  full.new_trophy = 14;
  full.new_wallpaper = 6;
  full.td_levels_wo_helpres = -5;
  full.td_elements_collected = INT_MAX;
  full.td_special_figures_collected = INT_MIN;
  full.trophies.fill(1);
  full.wallpapers.fill(2);
  full.tips.fill(1);
  full.records[GAMETYPE_STORY] = {-1, INT_MAX, 0, 50, 50};
  // The cap of 50 levels holds for the story record only, so 123456 has to survive here. A
  // negative life is kept as well.
  full.records[GAMETYPE_ENDLESS] = {INT_MIN, 7, 0, 1, 123456};
  T_TamberlinProfile odd = Sample();
  odd.tips[32] = 1;
  odd.trophies[14] = 1;
  odd.wallpapers[5] = 1;
  odd.new_wallpaper = 1;
  odd.new_trophy = 0;
  for (const T_TamberlinProfile& p : {Sample(), full, odd}) {
    const std::string text = p.serialize();
    // Comparing texts covers each serialized field at once, but says nothing about fields that
    // serialize() leaves out.
    EXPECT_EQ(Read(text)->serialize(), text);
  }
}

TEST_F(ProfileRecord, TablesItNeverWroteReadAsZerosWithinRange) {
  const std::string empty = Read("{}")->serialize();
  // A missing new_trophy reads as 0, not as the -1 that a fresh profile holds, so reading does
  // overwrite the default.
  EXPECT_NE(empty.find("{showHelp = 0;showTips = 0;new_wallpaper = 0;new_trophy = 0;"),
            std::string::npos);
  // Levels are never below the first one.
  EXPECT_NE(empty.find("STORY_DATA = { life = 0;score = 0;max_accessible_level = 1;"
                       "current_level = 1; }"),
            std::string::npos);
  const char* const tables[] = {
      "{wallpapers = {}, trophies = {}, tips = {}, STORY_DATA = {}, ENDLESS_DATA = {}}",
      // Sub-tables that are not tables, and values that are not tables at all.
      "{wallpapers = 5, trophies = 'x', tips = true, STORY_DATA = 1, ENDLESS_DATA = {1, 2}}",
      "42",
      "nil",
      "'a string'",
  };
  for (const char* table : tables) EXPECT_EQ(Read(table)->serialize(), empty) << table;
}

TEST_F(ProfileRecord, BooleansAndNumbersBothReadAsFlags) {
  // The number counts as an integer: 0.5 gives false although it is not zero, while -3 gives true.
  // A numeric string such as '1' is converted first, and 'x' and NaN count as 0.
  struct Case {
    const char* value;
    bool expected;
  } cases[] = {{"true", true}, {"1", true},      {"'1'", true},  {"-3", true},   {"0.5", false},
               {"0", false},   {"false", false}, {"nil", false}, {"'x'", false}, {"0/0", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(Read(std::string("{showHelp = ") + c.value + "}")->showHelp, c.expected) << c.value;
  }
}

TEST_F(ProfileRecord, OutOfRangeNumbersAreBroughtIntoRange) {
  // Converting a double that does not fit an int is undefined in C++, so values such as 1e20 and
  // NaN must be dealt with before the conversion. Array entries are clamped one by one: wallpapers
  // {9, -1, 2} become 2, 0, 2.
  auto p = Read(
      "{td_elements_collected = 1e20, td_special_figures_collected = -1e20,"
      " td_levels_wo_warning = 0/0, new_trophy = 15, new_wallpaper = 7,"
      " wallpapers = {9, -1, 2}, trophies = {5}, tips = {-2, 1e30},"
      " STORY_DATA = {max_accessible_level = 51, current_level = -4, life = 1e300},"
      " ENDLESS_DATA = {current_level = 0, max_accessible_level = 1e12}}");
  EXPECT_EQ(p->td_elements_collected, INT_MAX);
  EXPECT_EQ(p->td_special_figures_collected, INT_MIN);
  EXPECT_EQ(p->td_levels_wo_warning, 0);
  EXPECT_EQ(p->new_trophy, -1);    // no trophy rather than one never won
  EXPECT_EQ(p->new_wallpaper, 0);  // likewise
  EXPECT_EQ(p->wallpapers[0], 2);
  EXPECT_EQ(p->wallpapers[1], 0);
  EXPECT_EQ(p->wallpapers[2], 2);
  EXPECT_EQ(p->trophies[0], 1);
  EXPECT_EQ(p->tips[0], 0);
  EXPECT_EQ(p->tips[1], 1);
  EXPECT_EQ(p->records[GAMETYPE_STORY].max_accessible_level, 50);
  EXPECT_EQ(p->records[GAMETYPE_STORY].current_level, 1);
  EXPECT_EQ(p->records[GAMETYPE_STORY].life, INT_MAX);
  EXPECT_EQ(p->records[GAMETYPE_ENDLESS].current_level, 1);
  EXPECT_EQ(p->records[GAMETYPE_ENDLESS].max_accessible_level, INT_MAX);
}

TEST_F(ProfileRecord, ReadingLeavesRunTimeFieldsAlone) {
  T_TamberlinProfile p;
  p.name = "Ann";
  p.id = 9;
  p.returnModule = 7;
  p.timeless = 1;
  p.setGameMode(GAMETYPE_ENDLESS);
  // An empty table is the strictest case: each saved field falls back, yet the fields set above
  // must not be reset along with them.
  lua_newtable(L_);
  p.readFromLua(L_);
  lua_pop(L_, 1);
  EXPECT_EQ(p.name, "Ann");
  EXPECT_EQ(p.id, 9);
  EXPECT_EQ(p.returnModule, 7);
  EXPECT_EQ(p.timeless, 1);
  EXPECT_EQ(p.gameMode, GAMETYPE_ENDLESS);
  EXPECT_EQ(p.getModeRecord(), &p.records[GAMETYPE_ENDLESS]);
}

TEST_F(ProfileRecord, ModeRecordFollowsTheModeAndBelongsToItsOwnObject) {
  T_TamberlinProfile p = Sample();
  // Filling the records selects none of them; the pointer stays null until setGameMode is called
  // with a known mode.
  EXPECT_EQ(p.getModeRecord(), nullptr);
  p.setGameMode(GAMETYPE_ENDLESS);
  p.getModeRecord()->life = 9;
  EXPECT_NE(p.serialize().find("ENDLESS_DATA = { life = 9;"), std::string::npos);
  // An unknown mode is stored in gameMode but does not move the record pointer, which stays on the
  // endless record.
  p.setGameMode(5);
  EXPECT_EQ(p.gameMode, 5);
  EXPECT_EQ(p.getModeRecord(), &p.records[GAMETYPE_ENDLESS]);

  std::unique_ptr<T_TamberlinProfile> copy(p.clone());
  EXPECT_EQ(copy->serialize(), p.serialize());
  EXPECT_EQ(copy->gameMode, 5);
  // A plain memberwise copy would leave the clone pointing into p.records, and the write below
  // would then change the original's life from 9 to 1.
  ASSERT_EQ(copy->getModeRecord(), &copy->records[GAMETYPE_ENDLESS]);
  copy->getModeRecord()->life = 1;
  EXPECT_EQ(p.records[GAMETYPE_ENDLESS].life, 9);
  // This needs a virtual destructor in BaseProfile, since deleting a derived object through a base
  // without one is undefined.
  std::unique_ptr<BaseProfile> base(p.clone());  // deleted through the base
  EXPECT_EQ(base->serialize(), p.serialize());
}

}  // namespace
