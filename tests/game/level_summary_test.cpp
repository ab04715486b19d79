// The level-summary window on the shipped data, driven by synthetic input: which results
// beat the stored bests and what the file holds after, holders' names through the file,
// a broken bests file, the reveal's pacing with and without a skip, Escape, and the texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/lua_util.h"
#include "game/dialogs/level_bests.h"
#include "game/dialogs/level_summary_window.h"
#include "tests/game/dialog_fixture.h"

namespace {

using R = QLevelSummaryWindow;

// One story record in the file's own form, holders "Ann".
std::string Record(int score, int time, int line, int combo, const std::string& who = "Ann") {
  return "{ score = " + std::to_string(score) + ", score_name = \"" + who +
         "\", time = " + std::to_string(time) + ", time_name = \"" + who +
         "\", longest_cluster = " + std::to_string(line) + ", longest_cluster_name = \"" + who +
         "\", combo = " + std::to_string(combo) + ", combo_name = \"" + who + "\", },\n";
}

class LevelSummary : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    if (!started_) return;
    ASSERT_TRUE(createProfile("Bob"));
    ASSERT_TRUE(selectProfile("Bob"));
  }

  // A bests file whose level 3 (the index the game passes) holds the given record.
  void WriteBests(const std::string& level3) {
    std::ofstream out(user_ / "level_bests.lua", std::ios::binary);
    out << "story_bests = {\n"
        << Record(0, BestRecord::NO_TIME, 0, 0, "") << Record(0, BestRecord::NO_TIME, 0, 0, "")
        << Record(0, BestRecord::NO_TIME, 0, 0, "") << level3 << "};\nendless_bests = {\n"
        << Record(800, 120, 6, 2) << "};\n";
  }

  // A story level's summary of the run, opened and run for a few frames.
  void ShowLevel(R& w, int level, int score, int timeMs, int line, int combo) {
    w.setLevel(GAMETYPE_STORY, level);
    w.setResults(score, timeMs, line, combo);
    Show(w);
  }

  // Frames with nothing pressed until the window reaches the phase (at most n frames).
  void RunTo(R& w, int phase, int n = 400) {
    for (int i = 0; i < n && w.getPhase() < phase; ++i) Frame(0, 0, false, false, &w);
  }
  // The frames the window needs to go from its current phase to the next one.
  int FramesToNextPhase(R& w, int limit = 200) {
    const int from = w.getPhase();
    int n = 0;
    while (w.getPhase() == from && n < limit) {
      Frame(0, 0, false, false, &w);
      ++n;
    }
    return n;
  }
  // Clicks OK once it waits for it and lets the close effect end.
  void ClickOk(R& w) {
    RunTo(w, R::kPhaseWaitForOk);
    Click(w, Inside(w.okButton()));
    PassEffectTime(w);
  }

  // The delay of the shipped constants, in frames of the fixture.
  static int DelayFrames() {
    return getGameLua().Get("game_constans").GetField("win_level_summary_delay").ToInt() / kFrameMs;
  }
};

TEST_F(LevelSummary, BetterResultsTakeOverTheirBestsUnderThePlayersName) {
  // Stored: score 1500, 75 s, line 9, combo 4. The run: more points, the same time, a
  // shorter line and a better combo.
  WriteBests(Record(1500, 75, 9, 4));
  R w;
  ShowLevel(w, 3, 2000, 75'999, 7, 5);

  EXPECT_TRUE(w.isNewRecord(R::kScore));
  EXPECT_FALSE(w.isNewRecord(R::kTime)) << "75.999 s is 75 s, no better than 75";
  EXPECT_FALSE(w.isNewRecord(R::kLongestLine));
  EXPECT_TRUE(w.isNewRecord(R::kCombo));
  EXPECT_EQ(w.recordText(R::kScore).GetText(), "Best: 2000");
  EXPECT_EQ(w.holderText(R::kScore).GetText(), "Bob");
  EXPECT_EQ(w.recordText(R::kTime).GetText(), "Best: 1:15");
  EXPECT_EQ(w.holderText(R::kTime).GetText(), "Ann");
  EXPECT_EQ(w.recordText(R::kLongestLine).GetText(), "Best: 9");
  EXPECT_EQ(w.holderText(R::kLongestLine).GetText(), "Ann");
  EXPECT_EQ(w.holderText(R::kCombo).GetText(), "Bob");

  // Marks only at the new records, from the phase that shows the last row.
  RunTo(w, 5);
  for (R::Result r : {R::kScore, R::kTime, R::kLongestLine, R::kCombo}) {
    SCOPED_TRACE(r);
    EXPECT_EQ(w.getRecordMark(r, 0) >= 0, w.isNewRecord(r));
    EXPECT_EQ(w.getRecordMark(r, 1) >= 0, w.isNewRecord(r));
  }
  ClickOk(w);
  ASSERT_TRUE(w.IsFinished());

  // The file keeps the old holders where the run did not beat them.
  storyBests.clear();
  loadLevelBests();
  ASSERT_GE(storyBests.size(), 4u);
  const BestRecord& b = storyBests[3];
  EXPECT_EQ(b.score, 2000);
  EXPECT_EQ(b.score_name, "Bob");
  EXPECT_EQ(b.time, 75);
  EXPECT_EQ(b.time_name, "Ann");
  EXPECT_EQ(b.longest_cluster, 9);
  EXPECT_EQ(b.longest_cluster_name, "Ann");
  EXPECT_EQ(b.combo, 5);
  EXPECT_EQ(b.combo_name, "Bob");
  ASSERT_EQ(endlessBests.size(), 1u);
  EXPECT_EQ(endlessBests[0].score, 800) << "the endless table is written back unchanged";
}

TEST_F(LevelSummary, AHoldersNameWithQuotesPercentAndBackslashRoundTrips) {
  const std::string name = "Tom \"T\" 100% C:\\x";
  ASSERT_TRUE(createProfile(name));
  ASSERT_TRUE(selectProfile(name));
  WriteBests(Record(10, 500, 3, 1));
  {
    R w;
    ShowLevel(w, 3, 20, 400'000, 4, 2);
    ClickOk(w);
  }
  ASSERT_TRUE(selectProfile("Bob"));
  // The next summary of the level reads the name back and shows it as it stands.
  R w;
  ShowLevel(w, 3, 0, 900'000, 0, 0);
  for (R::Result r : {R::kScore, R::kTime, R::kLongestLine, R::kCombo}) {
    EXPECT_EQ(w.holderText(r).GetText(), name);
  }
  EXPECT_EQ(w.recordText(R::kTime).GetText(), "Best: 6:40");
  // Printed literally: as wide as the same bytes measured as plain text.
  EXPECT_EQ(FNT_TextWidth("font_small", name.c_str(), FntText::kFinal),
            FNT_GetWidth("font_small", name.c_str()));
}

TEST_F(LevelSummary, ABrokenBestsFileIsKeptAsideAndTheSummaryStillShows) {
  {
    std::ofstream out(user_ / "level_bests.lua", std::ios::binary);
    out << "story_bests = { { score = 12, score_name = \"Ann\" ";  // cut short
  }
  R w;
  ShowLevel(w, 50, 300, 61'000, 5, 3);
  EXPECT_TRUE(std::filesystem::exists(user_ / "level_bests.lua.broken"));
  // The shipped bests are blank, so every result is a record.
  for (R::Result r : {R::kScore, R::kTime, R::kLongestLine, R::kCombo}) {
    EXPECT_TRUE(w.isNewRecord(r));
    EXPECT_EQ(w.holderText(r).GetText(), "Bob");
  }
  EXPECT_EQ(w.valueText(R::kTime).GetText(), "1:01");
  ClickOk(w);
  EXPECT_TRUE(w.IsFinished());
  // Level 50 has its own row in the written file.
  storyBests.clear();
  loadLevelBests();
  ASSERT_GE(storyBests.size(), 51u);
  EXPECT_EQ(storyBests[50].score, 300);
  EXPECT_NE(UserFile("level_bests.lua").find("score_name = \"Bob\""), std::string::npos);
}

TEST_F(LevelSummary, TheRevealWaitsOneDelayARowAndASkipShowsTheRestAFrameEach) {
  const int d = DelayFrames();
  ASSERT_GT(d, 2);
  WriteBests(Record(0, BestRecord::NO_TIME, 0, 0, ""));
  R w;
  w.setLevel(GAMETYPE_STORY, 2);  // level 2 announces a helper: it has a bonus
  w.setResults(100, 30'000, 3, 1);
  ASSERT_TRUE(w.hasBonus());
  w.Open();
  EXPECT_FALSE(w.valueText(R::kScore).IsVisible());
  EXPECT_FALSE(w.okButton().IsVisible());
  EXPECT_EQ(w.valueText(R::kScore).GetText(), "100");
  Frame(0, 0, false, false, &w);
  EXPECT_EQ(w.getPhase(), 1);
  EXPECT_TRUE(w.valueText(R::kScore).IsVisible());
  EXPECT_FALSE(w.valueText(R::kTime).IsVisible());
  // Without a skip: one row a delay.
  const int waited = FramesToNextPhase(w);
  EXPECT_GE(waited, d);
  EXPECT_LE(waited, d + 2);
  EXPECT_TRUE(w.valueText(R::kTime).IsVisible());

  // A click: the remaining phases up to the bonus's one frame each.
  Frame(0, 0, true, false, &w);
  EXPECT_EQ(w.getPhase(), 3);
  Frame(0, 0, true, false, &w);
  EXPECT_EQ(w.getPhase(), 4);
  Frame(0, 0, false, false, &w);
  EXPECT_EQ(w.getPhase(), 5);
  EXPECT_TRUE(w.bonusText().IsVisible());
  EXPECT_FALSE(w.okButton().IsVisible()) << "with a bonus OK comes one phase later";
  Frame(0, 0, false, false, &w);
  EXPECT_EQ(w.getPhase(), 6);
  EXPECT_TRUE(w.okButton().IsVisible());
  // The last wait (the delay less 400 ms) is never cut, and OK does nothing before it ends.
  const auto at = Inside(w.okButton());
  int last = 0;
  while (w.getPhase() == 6 && last < 200) {
    Frame(at.first, at.second, last % 2 == 0, false, &w);
    ++last;
  }
  EXPECT_GE(last, (d * kFrameMs - 400) / kFrameMs);
  EXPECT_FALSE(Answered(w));
  Frames(kSettleFrames, at.first, at.second, false, &w);
  Click(w, at);
  EXPECT_TRUE(Answered(w));
}

TEST_F(LevelSummary, WithoutABonusOkComesWithTheRecordMarksAndWaitsAWholeDelay) {
  WriteBests(Record(0, BestRecord::NO_TIME, 0, 0, ""));
  R w;
  ShowLevel(w, 1, 100, 30'000, 3, 1);
  ASSERT_FALSE(w.hasBonus());
  RunTo(w, 6);
  EXPECT_EQ(w.getPhase(), 6);
  EXPECT_TRUE(w.okButton().IsVisible());
  EXPECT_GE(w.getRecordMark(R::kScore, 0), 0);
  EXPECT_GE(FramesToNextPhase(w), DelayFrames());
}

TEST_F(LevelSummary, EscapeDuringTheRevealCancelsAndStillWritesTheNewRecords) {
  WriteBests(Record(1500, 75, 9, 4));
  R w;
  ShowLevel(w, 3, 1600, 70'000, 9, 4);
  ASSERT_LT(w.getPhase(), 4);
  Escape(w);
  PassEffectTime(w);
  EXPECT_TRUE(w.IsFinished());
  EXPECT_EQ(w.GetResult(nullptr), TRV_WIN_RESULT_CANCEL);
  storyBests.clear();
  loadLevelBests();
  EXPECT_EQ(storyBests[3].score, 1600);
  EXPECT_EQ(storyBests[3].time, 70);
  EXPECT_EQ(storyBests[3].time_name, "Bob");
  EXPECT_EQ(storyBests[3].longest_cluster_name, "Ann");
}

TEST_F(LevelSummary, ABrokenBonusOrDelayInTheGameDataNeitherStopsNorHangsTheWindow) {
  RunGameLua("level_bonuses[4] = 7; game_constans.win_level_summary_delay = 'soon'");
  WriteBests(Record(0, BestRecord::NO_TIME, 0, 0, ""));
  R w;
  ShowLevel(w, 4, 100, 30'000, 3, 1);
  EXPECT_FALSE(w.hasBonus());
  ClickOk(w);
  EXPECT_TRUE(w.IsFinished());
  EXPECT_NE(Log().find("win_level_summary_delay"), std::string::npos);
  EXPECT_NE(Log().find("level_bonuses"), std::string::npos);
}

}  // namespace
