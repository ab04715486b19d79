// The options, high-score and level-bests files: what they read from good, partial and
// broken files, and what they write.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <filesystem>
#include <string>

#include "game/core/game_lua.h"
#include "game/dialogs/high_scores.h"
#include "game/dialogs/level_bests.h"
#include "game/dialogs/options_file.h"
#include "tests/support/temp_user_folder.h"

namespace {

// Puts Lua text into a temporary user folder, loads it through the options, high-score and
// level-bests readers, and checks the values in memory and the text saved from them. Globals in
// the Lua state behind getGameLua() outlive a single case, so ClearGlobals sets the named ones to
// nil before a load that must depend on its file alone. The volumes, the cursor flag and the two
// bests tables are program-wide as well, and tests overwrite or empty them first. Round trips
// follow one order: save, wipe memory, load, compare.
void ClearGlobals(std::initializer_list<const char*> names) {
  lua_State* L = getGameLua().GetState();
  for (const char* name : names) {
    lua_pushnil(L);
    lua_setglobal(L, name);
  }
}

// One missing or mistyped field discards the whole table: with custom_cursors absent, the valid 80
// and 30 are dropped for 50 and 50. The cursor flag may be a boolean or a number, but not a
// string.
TEST(OptionsFile, ReadsAllOrNothing) {
  struct Case {
    const char* text;
    int music, sound;
    bool cursors;
  };
  const Case cases[] = {
      {"options = {music_vol = 80; sound_vol = 30; custom_cursors = true;};", 80, 30, true},
      {"options = {music_vol = 80; sound_vol = 30; custom_cursors = 1;};", 80, 30, true},
      {"options = {music_vol = 80; sound_vol = 30; custom_cursors = 0;};", 80, 30, false},
      {"options = {music_vol = 80; sound_vol = 30;};", 50, 50, false},
      {"options = {music_vol = 'x'; sound_vol = 30; custom_cursors = 1;};", 50, 50, false},
      {"options = {music_vol = 80; sound_vol = 30; custom_cursors = 'yes';};", 50, 50, false},
      {"options = 3", 50, 50, false},
      {"options = {music_vol = ", 50, 50, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    fixture::TempUserFolder folder;
    // The last row does not compile, so it assigns nothing; without this, options would still hold
    // the table or value from the row before.
    ClearGlobals({"options"});
    folder.Write(folder.User("options.lua"), c.text);
    // -1 is not an expected result in any row, so a reader that returned without setting the
    // volumes would fail even where the defaults are due.
    musicVolume = soundVolume = -1;
    readOptions();
    EXPECT_EQ(musicVolume, c.music);
    EXPECT_EQ(soundVolume, c.sound);
    EXPECT_EQ(customCursors, c.cursors);
  }
}

TEST(OptionsFile, WritesFiveLinesThatReadBack) {
  fixture::TempUserFolder folder;
  musicVolume = 0;
  soundVolume = 100;
  customCursors = true;
  writeOptions();
  // The flag is written as 1 rather than true, which the reader accepts, and no newline follows
  // the closing brace.
  EXPECT_EQ(folder.Read(folder.User("options.lua")),
            "options = {\nmusic_vol = 0;\nsound_vol = 100;\ncustom_cursors = 1;\n};");
  // Memory now differs from the file in all three values, so the checks below pass only if
  // readOptions brings them back.
  musicVolume = soundVolume = 7;
  customCursors = false;
  ClearGlobals({"options"});
  readOptions();
  EXPECT_EQ(musicVolume, 0);
  EXPECT_EQ(soundVolume, 100);
  EXPECT_TRUE(customCursors);
}

class HighScoresTest : public testing::Test {
 protected:
  // Both globals are cleared first because a file may set only one of them, or none when it does
  // not compile.
  void Load(const std::string& text) {
    ClearGlobals({"HIGHSCORES", "HIGHSCORES_MAX_POSITION"});
    folder_.Write(folder_.User("highscores.lua"), text);
    HighScores::load();
  }
  static std::vector<int> Scores(int list) {
    std::vector<int> scores;
    for (const HighScoreEntry& e : HighScores::read(list)) scores.push_back(e.score);
    return scores;
  }
  fixture::TempUserFolder folder_;
};

TEST_F(HighScoresTest, EqualScoresKeepTheirOrderAndANewOneGoesLast) {
  Load("HIGHSCORES_MAX_POSITION = 10; HIGHSCORES = {{{name='a',score=500},{name='b',score=300},"
       "{name='c',score=300},{name='d',score=100}}}");
  // Places count from 0 while lists count from 1. A score of 300 goes behind b and c, at places 1
  // and 2, so the answer is 3 and d moves down to 4.
  EXPECT_EQ(HighScores::position(1, 300), 3);
  HighScores::insert(1, 300, "new");
  const std::vector<HighScoreEntry> list = HighScores::read(1);
  ASSERT_EQ(list.size(), 10u);  // padded to the number of places
  EXPECT_EQ(list[3].name, "new");
  EXPECT_EQ(list[4].score, 100);
  EXPECT_EQ(list[5].name, "");
  // The places added as padding must not outrank a real entry, or the list would no longer be in
  // descending order.
  EXPECT_LE(list[9].score, 100);
}

TEST_F(HighScoresTest, AScoreBelowAFullListDoesNotEnter) {
  Load("HIGHSCORES_MAX_POSITION = 3; HIGHSCORES = {{{name='a',score=500},{name='b',score=300},"
       "{name='c',score=100}}}");
  // An answer equal to maxPosition(), here 3, means that the score has no place, as the last valid
  // index is 2.
  EXPECT_EQ(HighScores::position(1, 50), HighScores::maxPosition());
  HighScores::insert(1, 50, "late");
  EXPECT_EQ(Scores(1), (std::vector<int>{500, 300, 100}));
}

TEST_F(HighScoresTest, PositionOfAnUnsortedListIsWhereInsertPutsIt) {
  Load("HIGHSCORES_MAX_POSITION = 10; HIGHSCORES = {{{name='a',score=100},{name='b',score=900}}}");
  // Scanning in file order would stop at the 100 and give 0, whereas in descending order 500
  // belongs at 1. The test fixes neither number, only that position and insert agree, so a change
  // to one has to be made to the other.
  const int place = HighScores::position(1, 500);
  HighScores::insert(1, 500, "me");
  EXPECT_EQ(HighScores::read(1)[static_cast<size_t>(place)].name, "me");
}

TEST_F(HighScoresTest, SaveRunsBackToTheSameListsWithHostileNames) {
  Load("HIGHSCORES_MAX_POSITION = 3; HIGHSCORES = {}");
  HighScores::insert(1, 5200, "Ann");
  HighScores::insert(1, 3100, "Tom \"T\"");
  // The saved file is run as Lua, so quotes and newlines in a name must be escaped, or the name
  // would end its string early and the rest would be taken as code. The %s must also come through
  // as plain text.
  HighScores::insert(2, 900, "x\"] = nil; os.exit() --\n%s");
  HighScores::save();
  const std::string text = folder_.Read(folder_.User("highscores.lua"));
  // Only the text ahead of the first list is compared exactly, including the tab after HIGHSCORES.
  // That statement gives the list assignments after it an empty table to fill.
  EXPECT_EQ(text.substr(0, text.find("HIGHSCORES[1]")),
            "HIGHSCORES_MAX_POSITION = 3;\nHIGHSCORES\t= {};");
  const std::vector<HighScoreEntry> one = HighScores::read(1), two = HighScores::read(2);
  // With the globals gone, the lists read below can only come from the saved file.
  ClearGlobals({"HIGHSCORES", "HIGHSCORES_MAX_POSITION"});
  HighScores::load();
  EXPECT_EQ(HighScores::maxPosition(), 3);
  ASSERT_EQ(HighScores::read(1).size(), one.size());
  EXPECT_EQ(HighScores::read(1)[1].name, "Tom \"T\"");
  ASSERT_EQ(HighScores::read(2).size(), two.size());
  EXPECT_EQ(HighScores::read(2)[0].name, "x\"] = nil; os.exit() --\n%s");
}

TEST_F(HighScoresTest, MissingOrBrokenFilesStillTakeAScore) {
  for (const char* text : {"", "HIGHSCORES = {{{name='a'", "HIGHSCORES = 5"}) {
    SCOPED_TRACE(text);
    // The empty string stands for a missing file, which Load cannot produce because it always
    // writes one. Of the other two texts, one does not compile and one runs but leaves a number
    // where the table should be.
    if (*text)
      Load(text);
    else {
      ClearGlobals({"HIGHSCORES", "HIGHSCORES_MAX_POSITION"});
      // The file may already be absent; std::filesystem::remove then returns false instead of
      // throwing.
      std::filesystem::remove(folder_.User("highscores.lua"));
      HighScores::load();
    }
    HighScores::insert(2, 700, "Bob");
    EXPECT_EQ(HighScores::read(2)[0].name, "Bob");
    // A score in list 2 must not create entries in list 1, although list 1 comes before it.
    EXPECT_TRUE(HighScores::read(1).empty());
    HighScores::save();
    EXPECT_NE(folder_.Read(folder_.User("highscores.lua")).find("HIGHSCORES[2] = {{name = \"Bob\""),
              std::string::npos);
  }
}

TEST_F(HighScoresTest, BadNumbersOfPlacesAreRefused) {
  // A valid 7 is accepted first, so the loop can tell a refused value, which leaves 7 in force,
  // from one that resets the number to some default.
  Load("HIGHSCORES_MAX_POSITION = 7; HIGHSCORES = {}");
  ASSERT_EQ(HighScores::maxPosition(), 7);
  for (const char* places : {"0", "-5", "1e12", "'x'", "0/0"}) {
    SCOPED_TRACE(places);
    Load(std::string("HIGHSCORES_MAX_POSITION = ") + places + "; HIGHSCORES = {}");
    EXPECT_EQ(HighScores::maxPosition(), 7);
    HighScores::insert(1, 10, "a");
    // The padding follows the number in force, so one inserted score still gives a list of 7.
    EXPECT_EQ(HighScores::read(1).size(), 7u);
  }
}

// A few bytes of Lua must not become a save the next start cannot read back.
TEST_F(HighScoresTest, TinyFilesThatBuildHugeListsAreCutToWhatTheGameHolds) {
  const std::string longName(300, 'n');
  // The second row stores entries only at index 1 and at the powers of two up to 4194304, which is
  // 23 entries. Lua's length operator may return any index that is followed by nil, so it can
  // report 4194304, and a loop trusting it would run millions of times. HIGHSCORES itself is built
  // with the same gaps.
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"many entries", "HIGHSCORES = {} for l = 1, 3 do HIGHSCORES[l] = {} for i = 1, 20000 do "
                       "HIGHSCORES[l][i] = {name = 'n', score = -i} end end"},
      {"sparse border", "HIGHSCORES = {} local l = {} local i = 2 while i <= 4194304 do "
                        "HIGHSCORES[i] = {} l[i] = {name = 'n', score = 0} i = i * 2 end "
                        "l[1] = {name = 'n', score = 1} HIGHSCORES[1] = l"},
      {"long names", "HIGHSCORES = {{{name = '" + longName + "', score = 1}}}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load("HIGHSCORES_MAX_POSITION = 10; " + c.text);
    HighScores::save();
    const std::string saved = folder_.Read(folder_.User("highscores.lua"));
    EXPECT_LT(saved.size(), 8000u);
    for (int list = 1; list <= HighScores::MAX_LISTS; ++list) {
      EXPECT_LE(HighScores::read(list).size(), 10u);
      // The 300-character name must be cut to 99 or fewer; the other rows have one-letter names
      // and pass easily.
      for (const HighScoreEntry& e : HighScores::read(list)) EXPECT_LE(e.name.size(), 99u);
    }
    EXPECT_EQ(HighScores::read(1)[0].name.substr(0, 1), "n");
    // The written file reads back the same.
    HighScores::load();
    // A second save has to give identical bytes, so cutting must be stable: a list or name already
    // cut is not cut again or padded differently.
    HighScores::save();
    EXPECT_EQ(folder_.Read(folder_.User("highscores.lua")), saved);
  }
}

class LevelBestsTest : public testing::Test {
 protected:
  // The two tables are globals that keep their rows from test to test, and the size checks below
  // count from empty.
  void SetUp() override {
    storyBests.clear();
    endlessBests.clear();
  }
  fixture::TempUserFolder folder_;
};

TEST_F(LevelBestsTest, RoundTripKeepsEveryRecordAndName) {
  for (int i = 0; i < 50; ++i) {
    // The table starts empty, so each call adds the row that it returns; the indices must rise
    // from 0 for the sizes to end at 50 and 20.
    BestRecord& r = levelBest(storyBests, i);
    r.score = 1000 + i;
    r.score_name = "Tom \"T\" " + std::to_string(i);
    r.time = 75;
    r.time_name = "a\\b\nc";
    r.longest_cluster = i % 9;
    r.combo = i % 4;
    r.combo_name = "x\"] = nil; os.exit() --";
  }
  for (int i = 0; i < 20; ++i) levelBest(endlessBests, i).score = 10 * i;
  saveLevelBests();
  const std::string first = folder_.Read(folder_.User("level_bests.lua"));
  storyBests.clear();
  endlessBests.clear();
  loadLevelBests();
  ASSERT_EQ(storyBests.size(), 50u);
  ASSERT_EQ(endlessBests.size(), 20u);
  EXPECT_EQ(storyBests[49].score, 1049);
  EXPECT_EQ(storyBests[7].score_name, "Tom \"T\" 7");
  EXPECT_EQ(storyBests[7].time, 75);
  EXPECT_EQ(storyBests[7].time_name, "a\\b\nc");
  EXPECT_EQ(storyBests[7].combo_name, "x\"] = nil; os.exit() --");
  EXPECT_EQ(endlessBests[19].score, 190);
  saveLevelBests();
  // The field checks above are samples; equal text from a second save covers the remaining rows
  // and fields.
  EXPECT_EQ(folder_.Read(folder_.User("level_bests.lua")), first);
}

TEST_F(LevelBestsTest, PartialRecordsReadAsBlankFields) {
  folder_.Write(folder_.User("level_bests.lua"),
                "story_bests = {{ score = 5, score_name = 'A', time = 'x' }, 7}\n");
  loadLevelBests();
  ASSERT_EQ(storyBests.size(), 2u);
  EXPECT_EQ(storyBests[0].score, 5);
  // A time of the wrong type becomes NO_TIME, while a score that cannot be read becomes 0. The
  // entry 7 is not a record, yet it still takes a row, so rows after it would keep their level
  // index.
  EXPECT_EQ(storyBests[0].time, BestRecord::NO_TIME);
  EXPECT_EQ(storyBests[0].combo_name, "");
  EXPECT_EQ(storyBests[1].score, 0);
  EXPECT_TRUE(endlessBests.empty());
}

TEST_F(LevelBestsTest, BrokenFileIsKeptAndTheDefaultLoads) {
  // Only this shipped text contains 600, so finding it after the load shows that the default was
  // used and not a part of the broken user file.
  folder_.Write(folder_.Shipped("level_bests.lua"),
                "story_bests = {{ score = 0, score_name = '', time = 600, time_name = '', "
                "longest_cluster = 0, longest_cluster_name = '', combo = 0, combo_name = '' }}\n"
                "endless_bests = {}\n");
  folder_.Write(folder_.User("level_bests.lua"), "story_bests = {{ score = 5");
  loadLevelBests();
  ASSERT_EQ(storyBests.size(), 1u);
  EXPECT_EQ(storyBests[0].time, 600);
  // The player's text must survive unchanged under the new name, since a later save writes to
  // level_bests.lua again.
  EXPECT_EQ(folder_.Read(folder_.User("level_bests.lua.broken")), "story_bests = {{ score = 5");
}

TEST_F(LevelBestsTest, LookupPastTheEndGrowsTheTable) {
  storyBests.resize(50);
  // Index 50 is one past the last of 50 rows, so the lookup must add a row before it can return
  // something to write to.
  levelBest(storyBests, 50).score = 9;
  EXPECT_EQ(storyBests.size(), 51u);
  saveLevelBests();
  storyBests.clear();
  loadLevelBests();
  EXPECT_EQ(storyBests.size(), 51u);
  EXPECT_EQ(storyBests[50].score, 9);
}

TEST_F(LevelBestsTest, TinyFilesThatBuildHugeTablesAreCutToTheBound) {
  struct Case {
    const char* name;
    std::string text;
    size_t story, endless;
  } cases[] = {
      // 23 records whose length reads 4,194,304.
      {"sparse border",
       "story_bests = {} local i = 2 while i <= 4194304 do story_bests[i] = {} i = i * 2 end "
       "story_bests[1] = {}",
       LEVEL_BESTS_MAX_ROWS, 0},
      {"many rows", "endless_bests = {} for i = 1, 20000 do endless_bests[i] = {} end", 0,
       LEVEL_BESTS_MAX_ROWS},
      {"long names", "story_bests = {{ score_name = '" + std::string(300, 'n') + "' }}", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row states the size of both tables, with 0 for the one that its text does not fill, so
    // rows from the case before must not remain.
    storyBests.clear();
    endlessBests.clear();
    folder_.Write(folder_.User("level_bests.lua"), c.text);
    loadLevelBests();
    ASSERT_EQ(storyBests.size(), c.story);
    EXPECT_EQ(endlessBests.size(), c.endless);
    // Of the expected sizes, 1 picks out the long-name row; its 300 characters must come back as
    // exactly 99.
    if (c.story == 1) {
      EXPECT_EQ(storyBests[0].score_name, std::string(99, 'n'));
    }
    saveLevelBests();
    const std::string saved = folder_.Read(folder_.User("level_bests.lua"));
    EXPECT_LT(saved.size(), 40000u);
    // The tables are still filled here, so loading must replace rows rather than append them.
    // Appending would turn the single long-name row into two, and the saved text would differ.
    loadLevelBests();
    saveLevelBests();
    EXPECT_EQ(folder_.Read(folder_.User("level_bests.lua")), saved);
  }
  // A lookup past the bound is answered but never saved.
  levelBest(storyBests, 5000).score = 1;
  EXPECT_LE(storyBests.size(), static_cast<size_t>(LEVEL_BESTS_MAX_ROWS));
}

}  // namespace
