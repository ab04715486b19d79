#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/media/screen_transition.h"
#include "game/core/module_manager.h"
#include "game/dialogs/high_scores.h"
#include "game/play/game_factory.h"
#include "game/play/story_game.h"
#include "tests/game/dialog_fixture.h"

namespace {

// The story game with its level-end and lives parts in reach of the tests.
class StoryGame : public T_StoryGame {
 public:
  using T_Game::bigChainChoice;
  using T_Game::elementRespawners;
  using T_Game::levelSummaryWindow;
};

using Commands = std::vector<std::pair<int, int>>;

Commands TakeCommands() {
  Commands out;
  while (!getModulManager().isEmpty()) out.push_back(getModulManager().popCommand());
  return out;
}

class Story : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    if (!started_) return;
    SCRCONV_Init();
    profile_ = getActiveProfile();
    profile_->setGameMode(GAMETYPE_STORY);
    profile_->trophies.fill(1);  // no trophy interrupts a win unless a test asks
    profile_->wallpapers.fill(1);  // nor a wallpaper
    profile_->timeless = 0;
    record_ = profile_->getModeRecord();
    RunGameLua("story_level[1].award_life = 0; story_level[1].award_wallpaper = 0");
    // Any level missing from the data stands in by the first.
    RunGameLua("for n = 1, 50 do story_level[n] = story_level[n] or story_level[1] end");
    *record_ = {3, 0, 0, 1, 1};
    highScoreEntryPending = false;
    TakeCommands();
  }
  void TearDown() override {
    game_.reset();
    TakeCommands();
    DialogFixture::TearDown();
  }

  void Start(int level) {
    game_ = std::make_unique<StoryGame>();
    game_->startLevel(level);
    RunUntil([] { return true; });  // the level's requests taken up
  }

  // Frames of the real loop, so that the effects run on its measured frame time, with the
  // left button held as given, until done answers true; false when the limit came first.
  bool RunUntil(const std::function<bool()>& done, bool left = false, int limit = 2000) {
    return RunModuleUntil(*game_, done, 400, 300, left, limit);
  }
  bool RunToState(int state, bool clicking = false) {
    // A click is a press seen after a release: the button goes down every other frame.
    int frame = 0;
    return RunUntil([&] { return game_->getGameState() == state; },
                    clicking && (++frame % 2 == 0));
  }
  // Clicks until the game is in the state: the banner waits for a key or a button.
  bool ClickToState(int state) {
    for (int i = 0; i < 400; ++i) {
      if (game_->getGameState() == state) return true;
      RunUntil([] { return true; }, false);
      RunUntil([] { return true; }, true);
    }
    return game_->getGameState() == state;
  }
  // From the level's start to play with line input on.
  void PlayLevel(int level) {
    Start(level);
    ASSERT_TRUE(ClickToState(GS_PLAYING));
    RunUntil([] { return true; });
    ASSERT_EQ(game_->getInputMode(), INPUT_LINE);
    ASSERT_EQ(game_->getViewState(), VIEW_PLAYING);
  }
  // Wins the level being played and runs its end until commands are queued or the next
  // level's banner shows; the summary is closed as soon as it opens.
  void WinAndFinish() {
    game_->levelWon();
    ASSERT_TRUE(RunUntil([&] { return game_->getLevelEndPhase() == 9; }));
    game_->levelSummaryWindow.Close();
    ASSERT_TRUE(RunUntil([&] {
      return !getModulManager().isEmpty() || game_->getGameState() == GS_LEVEL_INTRO;
    }));
  }

  T_TamberlinProfile* profile_ = nullptr;
  GameModeData* record_ = nullptr;
  std::unique_ptr<StoryGame> game_;
};

TEST_F(Story, ALevelStartsFromItsBannerAndPlaysWithLineInput) {
  Start(1);
  EXPECT_EQ(game_->getLevelNumber(), 1);
  ASSERT_NE(game_->getStartInfo(), nullptr);
  EXPECT_EQ(game_->getGameState(), GS_LEVEL_INTRO);
  EXPECT_EQ(game_->getInputMode(), INPUT_NONE);
  // The banner stays until the player presses something.
  RunUntil([] { return false; }, false, 300);
  EXPECT_EQ(game_->getGameState(), GS_LEVEL_INTRO);
  ASSERT_TRUE(ClickToState(GS_FIELD_APPEAR));
  EXPECT_EQ(game_->getViewState(), VIEW_FIELD_APPEAR);
  ASSERT_TRUE(RunToState(GS_PLAYING));
  RunUntil([] { return true; });
  EXPECT_EQ(game_->getInputMode(), INPUT_LINE);
  EXPECT_EQ(game_->getViewState(), VIEW_PLAYING);
  EXPECT_FALSE(game_->getTimer().isPaused());
  EXPECT_GT(game_->getTimer().getTimeLeft(), 0);
  EXPECT_NE(Log().find("T_StoryGame.updateFieldAppear: level 1: playing"), std::string::npos);
}

TEST_F(Story, TheCaptionCountsChaptersOfTenLevels) {
  const std::pair<int, const char*> cases[] = {{1, "Chapter 1, level 1"},
                                               {10, "Chapter 1, level 10"},
                                               {11, "Chapter 2, level 1"},
                                               {23, "Chapter 3, level 3"}};
  for (const auto& [level, caption] : cases) {
    Start(level);
    EXPECT_EQ(game_->getMapNumberText().GetText(), caption);
  }
}

// Every level of the data sets up, timeless or not.
TEST_F(Story, EveryShippedLevelSetsUp) {
  Start(1);
  const int last = game_->getConstants().last_level;
  for (int timeless : {0, 1}) {
    profile_->timeless = timeless;
    for (int n = 1; n <= last; ++n) {
      SCOPED_TRACE(n);
      EXPECT_NO_THROW(game_->setupLevel(n));
    }
  }
}

// Time runs out: a life goes and the dialog offers to play on; its first button refills the
// timer on the same field, any other answer starts the level again; the last life ends the
// game without the dialog.
TEST_F(Story, LivesAreLostRefilledAndTheLastOneEndsTheGame) {
  record_->life = 2;
  PlayLevel(1);
  game_->getTimer().setTime(0);
  ASSERT_TRUE(RunToState(GS_LIFE_LOST));
  EXPECT_EQ(record_->life, 1);
  EXPECT_EQ(game_->getViewState(), VIEW_LIFE_LOST);
  ASSERT_TRUE(RunUntil([&] { return game_->getLifeLostPhase() == 2; }));
  game_->getLoseLifeWindow().SetResult(TRV_WIN_RESULT_FIRST);
  game_->getLoseLifeWindow().Close();
  ASSERT_TRUE(RunToState(GS_PLAYING));
  // Full, less the frame that has run since play went on.
  EXPECT_GT(game_->getTimer().getTimeLeft(), game_->getTimer().getMaxTime() - 1000);
  EXPECT_EQ(record_->life, 1);

  // The second answer: the life is spent all the same and the level begins again.
  record_->life = 2;
  game_->getTimer().setTime(0);
  ASSERT_TRUE(RunUntil([&] { return game_->getLifeLostPhase() == 2; }));
  game_->getLoseLifeWindow().SetResult(TRV_WIN_RESULT_SECOND);
  game_->getLoseLifeWindow().Close();
  ASSERT_TRUE(RunToState(GS_LEVEL_INTRO));
  EXPECT_EQ(record_->life, 1);
  EXPECT_EQ(game_->getLevelNumber(), record_->current_level);

  ASSERT_TRUE(ClickToState(GS_PLAYING));
  game_->getTimer().setTime(0);
  ASSERT_TRUE(RunToState(GS_GAME_OVER));
  EXPECT_EQ(record_->life, 0);
  EXPECT_TRUE(highScoreEntryPending);
  EXPECT_EQ(game_->getViewState(), VIEW_GAME_OVER);
  EXPECT_EQ(game_->getLifeLostPhase(), 0);  // the dialog's sequence never began
  ASSERT_TRUE(RunUntil([] { return !getModulManager().isEmpty(); }));
  EXPECT_EQ(TakeCommands(), (Commands{{CMD_DESTROY_MODULE, MODULE_GAME},
                                      {CMD_CREATE_MODULE, MODULE_MAINMENU},
                                      {CMD_SET_CURRENT, MODULE_MAINMENU}}));
}

TEST_F(Story, TimelessPlayNeverLosesTimeAndEndsWithoutTheBonus) {
  profile_->timeless = 1;
  RunGameLua("story_level[1].element_respawner = { { type = 26, data = { 1, 1, 1, 1, 1, 1 } },"
             " { type = 2, data = { 1, 1, 1, 1, 1, 1 } } }");
  PlayLevel(1);
  ASSERT_EQ(game_->elementRespawners.size(), 1u);  // the time element's is gone
  EXPECT_EQ(game_->elementRespawners[0].getType(), 2);
  const int left = game_->getTimer().getTimeLeft();
  RunUntil([] { return false; }, false, 200);
  EXPECT_EQ(game_->getGameState(), GS_PLAYING);
  EXPECT_EQ(game_->getTimer().getTimeLeft(), left);
  EXPECT_EQ(game_->getTimer().getDisplayedTime(), left);
  EXPECT_EQ(game_->bigChainChoice.GetWeight(13), 0u);

  const int score = record_->score;
  game_->levelWon();
  ASSERT_TRUE(RunUntil([&] { return game_->getLevelEndPhase() >= 3; }));
  EXPECT_EQ(game_->getLevelEndPhase(), 9);  // straight to the summary
  EXPECT_EQ(record_->score, score);
}

// A won level pays the time left as a bonus, moves the progress on and goes to the next
// level on the same screen; levels 10, 20 ... lead to the map, the last to the final comic.
TEST_F(Story, TheLevelEndPaysTheTimeBonusAndLeadsOn) {
  PlayLevel(1);
  game_->getTimer().setTime(5000);
  const int koef = game_->getConstants().time_bonus_koef;
  game_->levelWon();
  RunUntil([] { return true; });
  EXPECT_EQ(game_->getGameState(), GS_LEVEL_END);
  EXPECT_EQ(record_->current_level, 2);
  EXPECT_EQ(record_->max_accessible_level, 2);
  ASSERT_TRUE(RunUntil([&] { return game_->getLevelEndPhase() == 9; }));
  EXPECT_EQ(record_->score, 5000 / koef);
  EXPECT_EQ(game_->getLevelScore(), 5000 / koef);
  EXPECT_EQ(game_->getTimeBonusText().GetText(), "Time bonus: 50");
  game_->levelSummaryWindow.Close();
  ASSERT_TRUE(RunToState(GS_LEVEL_INTRO));
  EXPECT_EQ(game_->getLevelNumber(), 2);
  EXPECT_TRUE(getModulManager().isEmpty());
}

// An extra life comes as the level end begins; a wallpaper not yet owned shows the
// wallpapers screen over the live game, and the level end goes on when it returns.
TEST_F(Story, TheLevelEndAwardsALifeAndAWallpaper) {
  RunGameLua("story_level[1].award_life = 1; story_level[1].award_wallpaper = 2");
  profile_->wallpapers.fill(0);
  PlayLevel(1);
  game_->levelWon();
  RunUntil([] { return true; });
  RunUntil([] { return true; });
  EXPECT_EQ(record_->life, 4);
  ASSERT_TRUE(RunUntil([] { return !getModulManager().isEmpty(); }));
  EXPECT_EQ(TakeCommands(), (Commands{{CMD_CREATE_MODULE, MODULE_WALLPAPERS},
                                      {CMD_SET_CURRENT, MODULE_WALLPAPERS}}));
  EXPECT_EQ(profile_->new_wallpaper, 2);
  EXPECT_EQ(profile_->returnModule, MODULE_GAME);
  ASSERT_TRUE(RunUntil([&] { return game_->getLevelEndPhase() == 9; }));

  // Owned already: no second visit.
  profile_->wallpapers[1] = 1;
  PlayLevel(1);
  game_->levelWon();
  ASSERT_TRUE(RunUntil([&] { return game_->getLevelEndPhase() == 9; }));
  EXPECT_TRUE(getModulManager().isEmpty());
}

// The first trophy not owned whose condition holds interrupts the win, in the order 8, 9,
// 10, 3, 4; the progress moves only once no trophy is left to give.
TEST_F(Story, AWinAwardsTheFirstTrophyDueAndOnlyThenEnds) {
  Start(1);
  const T_GameConstants c = game_->getConstants();  // a copy: each case builds a new game
  struct Case {
    int current, warning, helper;
    std::vector<int> owned;
    int awarded;  // -1: none, the level ends
  };
  const int last = c.last_level;
  const Case cases[] = {
      {last, 0, 0, {}, 8},
      {1, c.trophy_level_warning1 - 1, c.trophy_level_helper2 - 1, {}, 9},
      {1, c.trophy_level_warning2 - 1, 0, {9}, 10},
      {1, 0, c.trophy_level_helper1 - 1, {}, 3},
      {1, 0, c.trophy_level_helper2 - 1, {3}, 4},
      {1, c.trophy_level_warning1 - 2, c.trophy_level_helper1 - 2, {}, -1},
      {last, 0, 0, {8}, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.awarded);
    profile_->trophies.fill(0);
    for (int t : k.owned) profile_->trophies[t] = 1;
    *record_ = {3, 0, 0, k.current, k.current};
    profile_->td_levels_wo_warning = k.warning;
    profile_->td_levels_wo_helpres = k.helper;
    profile_->new_trophy = -1;
    game_->levelWon();
    RunUntil([] { return true; });
    if (k.awarded >= 0) {
      EXPECT_EQ(game_->getGameState(), GS_TROPHY_PAUSE);
      EXPECT_EQ(profile_->new_trophy, k.awarded);
      EXPECT_EQ(profile_->trophies[k.awarded], 1);
      EXPECT_EQ(record_->current_level, k.current);
      EXPECT_EQ(profile_->td_levels_wo_warning, k.warning);
    } else {
      EXPECT_EQ(game_->getGameState(), GS_LEVEL_END);
      EXPECT_EQ(profile_->new_trophy, -1);
      EXPECT_EQ(profile_->td_levels_wo_warning, k.warning + 1);
      EXPECT_EQ(profile_->td_levels_wo_helpres, k.helper + 1);
    }
    Start(1);
  }
}

TEST_F(Story, AReplayedLevelMovesOnlyTheCurrentLevel) {
  *record_ = {3, 0, 0, 3, 1};
  PlayLevel(1);
  game_->levelWon();
  EXPECT_EQ(record_->current_level, 2);
  EXPECT_EQ(record_->max_accessible_level, 3);
}

TEST_F(Story, TheTenthLevelLeadsToTheMapAndTheLastToTheFinalComic) {
  struct Case {
    int level;
    Commands commands;
    int comic;
  };
  const int last = 50;
  const Case cases[] = {
      {10, {{CMD_DESTROY_MODULE, MODULE_GAME}, {CMD_CREATE_MODULE, MODULE_MAP},
            {CMD_SET_CURRENT, MODULE_MAP}}, 1},
      {last, {{CMD_DESTROY_MODULE, MODULE_GAME}, {CMD_CREATE_MODULE, MODULE_MAINMENU},
              {CMD_CREATE_MODULE, MODULE_COMICS}, {CMD_SET_CURRENT, MODULE_COMICS}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    *record_ = {1, 0, 0, c.level, c.level};
    profile_->comicNumber = 1;
    highScoreEntryPending = false;
    PlayLevel(c.level);
    ASSERT_EQ(game_->getConstants().last_level, last);
    WinAndFinish();
    EXPECT_EQ(TakeCommands(), c.commands);
    EXPECT_EQ(profile_->comicNumber, c.comic);
    const bool lastLevel = c.level == last;
    EXPECT_EQ(highScoreEntryPending, lastLevel);
    EXPECT_EQ(record_->max_accessible_level, lastLevel ? last : c.level + 1);
    EXPECT_EQ(record_->current_level, lastLevel ? 1 : c.level + 1);
    if (lastLevel) {
      EXPECT_EQ(record_->life, getDefaultProfile()->records[GAMETYPE_STORY].life);
    }
  }
}

TEST_F(Story, AProfileOutOfRangeStartsAtAValidLevel) {
  struct Case {
    int current, maxAccessible, start, maxAfter;
  };
  const Case cases[] = {{0, 3, 1, 3}, {51, 3, 3, 3}, {-7, 2, 1, 2}, {51, 51, 50, 50},
                        {-7, -7, 1, 1}, {2, 3, 2, 3}};
  for (const Case& c : cases) {
    GameModeData record{1, 0, 0, c.maxAccessible, c.current};
    EXPECT_EQ(clampStoryProgress(record, 50), c.start) << c.current << " of " << c.maxAccessible;
    EXPECT_EQ(record.current_level, c.start);
    EXPECT_EQ(record.max_accessible_level, c.maxAfter);
  }
  // Through the game module's creation, as the dispatcher builds it.
  for (int current : {0, 51, -7}) {
    *record_ = {3, 0, 0, 3, current};
    std::unique_ptr<TRV_I_Module> module(createGameModule());
    auto* game = dynamic_cast<T_StoryGame*>(module.get());
    ASSERT_NE(game, nullptr) << current;
    EXPECT_EQ(game->getLevelNumber(), current == 51 ? 3 : 1);
  }
}

TEST_F(Story, ALevelThatCannotBeSetUpIsLoggedAndLeavesForTheMainMenu) {
  RunGameLua("story_level[2].max_time = nil");
  *record_ = {3, 0, 0, 3, 2};
  const size_t from = Log().size();
  EXPECT_EQ(createGameModule(), nullptr);
  EXPECT_NE(Log().substr(from).find("story_level[2]: max_time"), std::string::npos)
      << Log().substr(from);
  EXPECT_EQ(TakeCommands(), (Commands{{CMD_CREATE_MODULE, MODULE_MAINMENU},
                                      {CMD_SET_CURRENT, MODULE_MAINMENU}}));

  // Reached from play: level 1 won, level 2 broken.
  *record_ = {3, 0, 0, 1, 1};
  PlayLevel(1);
  WinAndFinish();
  EXPECT_EQ(TakeCommands(), (Commands{{CMD_DESTROY_MODULE, MODULE_GAME},
                                      {CMD_CREATE_MODULE, MODULE_MAINMENU},
                                      {CMD_SET_CURRENT, MODULE_MAINMENU}}));
  EXPECT_NE(Log().find("story_level[2]"), std::string::npos);
}

}  // namespace
