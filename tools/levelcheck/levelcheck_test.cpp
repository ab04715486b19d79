/*
 * Tests the level checker on tables from Lua fixtures, on the shipped endless templates and on a
 * whole data folder. The fixture class loads the levels and stands in for the engine data, and its
 * Check runs one table through CheckLevelTable. Most expectations compare the exact text of
 * findings, so a changed message in the rules must be changed here as well. The view and path
 * tests skip the tables' rules and call LevelChecker, FieldView and the path generator directly.
 */
#include "tools/levelcheck/levelcheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/core/field_path.h"

namespace {

// Holds levels.lua for the single-level tests and the subfolder "folder" for the whole-folder
// test.
const std::string kFixtures = LEVELCHECK_FIXTURES;

// One line for each finding, led by its severity. An empty result therefore means neither errors
// nor warnings, and a search for a line also checks its severity.
std::string Texts(const std::vector<Finding>& findings) {
  std::string text;
  for (const Finding& f : findings) text += (f.error ? "error: " : "warning: ") + f.text + "\n";
  return text;
}

// Leaves warnings out of the count.
int Errors(const std::vector<Finding>& findings) {
  int n = 0;
  for (const Finding& f : findings) n += f.error ? 1 : 0;
  return n;
}

// Each test gets a new object, so the Lua state and the data are set up afresh and no test sees
// another's changes.
class LevelCheckTest : public testing::Test {
 protected:
  void SetUp() override {
    lua_.DoFile(kFixtures + "/levels.lua");
    // The only sprites that exist for these tests; "nowhere" is left out on purpose, as the
    // unknown-sprite cases rely on it.
    data_.sprites = {"piece_1", "piece_2", "piece_3", "piece_4", "piece_5", "back"};
    data_.timerWarningTime = 20000;
  }
  std::vector<Finding> Check(const TRV_LuaValue& level, const std::string& name, LevelMode mode,
                             int seeds = 50) {
    std::vector<Finding> out;
    CheckLevelTable(level, name, mode, data_, seeds, out);
    return out;
  }

  TRV_LuaScript lua_;
  LevelCheckData data_;
};

// Compares with empty text, so a mere warning on a sound level fails as well.
TEST_F(LevelCheckTest, SoundLevelsPass) {
  EXPECT_EQ(Texts(Check(lua_.Get("good_story"), "story_level[1]", LevelMode::kStory)), "");
  EXPECT_EQ(Texts(Check(lua_.Get("good_endless"), "endless_level[1]", LevelMode::kEndless)), "");
}

// level is the key of the broken copy in its fixture table, and error is the severity expected.
struct BrokenCase {
  const char* level;
  bool error;
  const char* message;  // after the level's name
};

// Every row names a table in the fixture that must raise the given message; a new rule is covered
// by adding a broken copy there and a row here.
TEST_F(LevelCheckTest, EachBrokenLevelFailsWithItsOwnMessage) {
  const BrokenCase story[] = {
      {"path_gap", true, ".path[9]: is not next to the square before it"},
      {"path_turns_back", true, ".path[4]: is a square the path has already crossed"},
      {"path_off_field", true, ".path[17]: lies outside the 12 x 12 field"},
      {"path_short", true, ".path: a path needs at least 4 squares"},
      {"path_not_a_list", true, ".path: a list is needed (use {} for none)"},
      {"size_small", true, ".size: 9 x 12 is not between 10 x 10 and 25 x 25"},
      {"piece_off_field", true, ".predefined_element[1]: (12, 3) lies outside the field"},
      {"piece_kind_unknown", true,
       ".predefined_element[1]: kind 31 is not an element kind (1 to 30)"},
      {"piece_on_door", true,
       ".predefined_element[1]: stands on the door's square and would replace the door"},
      {"piece_jar_kind", true,
       ".predefined_element[1]: kind 6 never leaves and belongs to no jar or path"},
      {"grass_on_path", true, ".predefined_element[1]: grass on path[9] never lets the pet pass"},
      {"stone_above_path", false,
       ".predefined_element[1]: a stone on (9, 2) falls onto path[15] below it"},
      {"colour_zero", true, ".predefined_element[1]: colour 0 is not a basic colour (1 to 5)"},
      {"bonus_kind_unknown", true, ".predefined_bonus[1]: kind 7 is not a bonus kind (1 to 6)"},
      {"bonus_off_field", true, ".predefined_bonus[1]: (-1, 4) lies outside the field"},
      {"jar_on_door", true,
       ".jar[1]: path index 16 is not between the start and the door (1 to 15)"},
      {"jar_twice", true, ".jar[2]: a second jar on path index 8 (also jar[1])"},
      {"jar_colour_not_in_play", true, ".jar[1]: colour 5 never comes (0 any, or 1 to 4)"},
      {"jar_empty", true, ".jar[1]: capacity 0 below 1"},
      {"sprite_unknown", true, ".element_3_sprite: unknown sprite \"nowhere\""},
      {"background_unknown", true, ".background_sprite: unknown sprite \"nowhere\""},
      {"max_time_zero", true, ".max_time: 0 below 1 (the timer divides by it)"},
      {"start_after_max", true, ".start_time: 200000 is not between 1 and max_time"},
      {"cb_capacity_zero", true, ".cb_capacity: 0 below 1 (the combo bar divides by it)"},
      {"music_unknown", true, ".music_number: 4 is not a tune (0 to 3)"},
      {"pet_unknown", true, ".field_animal_type: 2 is neither 1 (dog) nor 0 (cat)"},
      {"wallpaper_unknown", true, ".award_wallpaper: 7 is not a wallpaper (0 none, 1 to 6)"},
      {"figure_small", true, ".special_figure: a figure needs at least 3 cells"},
      {"figure_apart", true, ".special_figure: no line runs through all of its cells"},
      {"figure_unanchored", true,
       ".special_figure: the figure must touch the first row and column"},
      {"respawner_short", true,
       ".element_respawner[1].data: the phase count and five numbers a phase are needed"},
      {"respawner_kind", true, ".bonus_respawner[1]: type 9 is not a bonus kind"},
      {"chain_short", true, ".big_chain: 3 weights; 14 to 17 are read (17: kinds 13 to 29)"},
      {"chain_negative", true, ".gigantic_chain[17]: a weight below 0"},
      {"time_not_a_number", true, ".start_time: a whole number is needed"},
      {"boxed_in", false, ".path[2]: only 5 playable cells join (1, 1) in view; lines may run out"},
  };
  // Each broken copy gives its own finding, of its own severity.
  auto expectEach = [&](const char* table, const char* levels, LevelMode mode, const auto& cases) {
    const TRV_LuaValue broken = lua_.Get(table);
    for (const BrokenCase& c : cases) {
      // The key takes the place of the level number, so path_gap is checked as
      // "story_level[path_gap]" and its full text is that name followed by ".path[9]: is not next
      // to the square before it".
      const std::string name = std::string(levels) + "[" + c.level + "]";
      const std::vector<Finding> found = Check(broken.GetField(c.level), name, mode);
      bool seen = false;
      // Text and severity must both match in the same finding; other findings may stand beside it.
      for (const Finding& f : found) seen |= f.error == c.error && f.text == name + c.message;
      EXPECT_TRUE(seen) << c.level << " gave:\n" << Texts(found);
      // A case marked as a warning must give no error at all, while an error case may give further
      // errors or warnings.
      EXPECT_EQ(Errors(found) > 0, c.error) << c.level << " gave:\n" << Texts(found);
    }
  };
  expectEach("broken_story", "story_level", LevelMode::kStory, story);

  const BrokenCase endless[] = {
      {"runs_zero", true, ".random_path_params[3]: 0 runs; at least 1 (the walk divides by it)"},
      {"shortest_below_four", true, ".random_path_params[1]: the shortest path is 3, below 4"},
      {"grass_anywhere", true, ".predefined_element[1]: kind 11 could stand on a generated path"},
  };
  // Uses Check's default of 50 seeds, so the generated paths of these templates are checked too.
  expectEach("broken_endless", "endless_level", LevelMode::kEndless, endless);
}

TEST_F(LevelCheckTest, TheViewFollowsThePetToEveryNextSquare) {
  // A winding path over a 25 x 25 field in every direction: the view never loses it.
  std::vector<IntPoint> path;
  // The four loops follow the field's border, each starting one square past the last corner so
  // that none repeats: 25 + 24 + 24 + 22 = 95 squares. The path stops at (0, 2), short of touching
  // its start.
  for (int x = 0; x < 25; ++x) path.push_back({x, 0});
  for (int y = 1; y < 25; ++y) path.push_back({24, y});
  for (int x = 23; x >= 0; --x) path.push_back({x, 24});
  for (int y = 23; y >= 2; --y) path.push_back({0, y});
  std::vector<Finding> out;
  LevelChecker check("story_level[9]", out);
  check.views(path, 25, 25, {});
  EXPECT_EQ(Texts(out), "");

  // Column 12 becomes the view's fifth, as 12 - 8 = 4. The same offset would put the top at 3 - 4
  // = -1, but the view may not leave the field, so 0 is expected.
  FieldView view = FieldView::onCell({12, 3}, 25, 25);
  EXPECT_EQ(view.left, 8);
  EXPECT_EQ(view.top, 0);
  // step tells whether the view scrolled, and the new left edge, 9, confirms it moved by one
  // column.
  EXPECT_TRUE(view.step({12, 3}, {13, 3}, 25, 25));  // the pet stood in the fifth column
  EXPECT_EQ(view.left, 9);
  EXPECT_FALSE(view.step({13, 3}, {13, 4}, 25, 25));  // row 3 is the view's fourth row
  // A view from column 15 shows columns 15 to 24, the last of the field. The pet is again in the
  // fifth column, 19 - 15 = 4, but there is nothing further right to scroll to.
  FieldView edge{15, 0};
  EXPECT_FALSE(edge.step({19, 0}, {20, 0}, 25, 25));  // the view is at the field's right edge

  // A square the view cannot show is an error naming the square and where the pet stands.
  out.clear();
  // With the view at column 0, columns 0 to 9 are shown, so the jump to 15 cannot be seen. The
  // third square is named path[3] because messages count from 1 as Lua does. Exactly one finding
  // is wanted, so the two squares before it must raise nothing.
  check.views({{0, 0}, {1, 0}, {15, 0}}, 25, 25, {});
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].text,
            "story_level[9].path[3]: (15, 0) is out of view while the pet stands on (1, 0) (view "
            "from column 0, row 0)");
}

TEST_F(LevelCheckTest, GeneratedEndlessPathsOfTheShippedTemplatesPassForAThousandSeeds) {
  // The runner creates endless_level before it runs the shipped file. The stream is a temporary
  // that closes at the end of its statement, so the script is completely written before DoFile
  // reads it.
  const std::string runner = testing::TempDir() + "/endless_runner.lua";
  std::ofstream(runner) << "endless_level = {}\ndofile(\"" << LEVELCHECK_SHIPPED
                        << "/endless.lua\")\n";
  TRV_LuaScript shipped;
  shipped.DoFile(runner);
  const TRV_LuaValue templates = shipped.Get("endless_level");
  // Without this, an empty table would skip the loop and the test would pass having checked
  // nothing.
  ASSERT_GE(templates.Length(), 1);
  for (int m = 1; m <= templates.Length(); ++m) {
    std::vector<LevelProblem> problems;
    const TRV_LuaValue level = templates.GetIndex(m);
    const LevelField f = readLevelField(level, problems);
    const LevelSettings s = readLevelSettings(level, LevelMode::kEndless, problems);
    // Reader problems must be ruled out here, because generatedPaths is given only the values
    // already read.
    ASSERT_TRUE(problems.empty()) << m;
    std::vector<Finding> out;
    LevelChecker check("endless_level[" + std::to_string(m) + "]", out);
    check.generatedPaths(f, s, 1000);
    EXPECT_EQ(Texts(out), "") << m;
    // Each walk is about as long as asked: the runs share out the drawn length.
    srand(7);
    // The generator is also called directly, since the lengths it gives cannot be seen through the
    // findings.
    for (int k = 0; k < 100; ++k) {
      const int length = RND_Range(s.randomPathParams[0], s.randomPathParams[1]);
      // Starts as true so that the check below passes only if the generator itself clears it.
      bool fellBack = true;
      PathFault fault;
      const auto path =
          generateEndlessPath(25, 25, {12, 12}, length, s.randomPathParams[2], fellBack, fault);
      EXPECT_FALSE(fellBack);
      // A walk of n steps covers n + 1 squares, hence the one extra. The lower bound is half of
      // the shortest length allowed, not of the length drawn, which leaves room for walks that
      // come out shorter.
      EXPECT_LE(static_cast<int>(path.size()), length + 1);
      EXPECT_GE(static_cast<int>(path.size()), s.randomPathParams[0] / 2);
    }
  }
}

// Runs the whole folder check with 20 seeds in place of the default 200. The story has two levels,
// so of the waiting tips only TIMER applies; those for levels 3, 6 and 11 are passed over.
TEST(LevelCheckFolder, GlobalRulesNameTheirEntries) {
  const std::vector<Finding> found = CheckLevelsInFolder(kFixtures + "/folder", 20);
  const std::string text = Texts(found);
  for (const char* line : {
           "error: game_constans.time_bonus_koef: below 1 (the time bonus divides by it)",
           "error: endless_level: 1 templates; entries 1 to endless_last_level are needed",
           "error: WinTips.JAR: a tip shown in play must have is_show_one_time = true",
           "warning: story_level[1].next_background_sprite: differs from "
           "story_level[2].background_sprite",
           "error: story_level: 2 levels; game_constans.last_level is 3",
           "warning: story_level[2].path: the tip TIMER waits for the pet on square 8 before the "
           "door",
       }) {
    // Searches for a part of the text, so a line may leave off the end of a long message, as the
    // background one does.
    EXPECT_NE(text.find(line), std::string::npos) << line << "\nin:\n" << text;
  }
  // MOSAIC must appear in no finding of any kind.
  EXPECT_EQ(text.find("MOSAIC"), std::string::npos);
  // Four of the lines above are errors and the rest warnings, so this count proves that the folder
  // raises no other error.
  EXPECT_EQ(Errors(found), 4) << text;
}

}  // namespace
