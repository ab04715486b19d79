/*
 * Drives the story map through its frame loop with prepared progress records and mouse clicks,
 * then checks the level chosen, the state reached and the module commands queued. A test writes
 * the profile before building the map, because the record decides whether the opening comic comes
 * first. Reading Commands() also empties the queue, so a later check for empty covers only what
 * was queued since.
 */
#include "game/screens/story_map.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/app/module_dispatcher.h"
#include "game/dialogs/tips_window.h"
#include "tests/game/screen_loop_fixture.h"

namespace {

constexpr int kTipNoTime = 30;
// The buttons on the board along the bottom of the shipped map.
constexpr int kMenuX = 130, kTimelessX = 400, kPlayX = 670, kButtonsY = 565;

class StoryMap : public ScreenLoopFixture {
 protected:
  void SetUp() override {
    ScreenLoopFixture::SetUp();
    if (!started_) return;
    profile_->tips[kTipNoTime] = 1;  // the tip is tested on its own
    profile_->timeless = 0;
    Levels(10, 3);
  }

  void Levels(int opened, int current) {
    record().max_accessible_level = opened;
    record().current_level = current;
  }
  GameModeData& record() { return *profile_->getModeRecord(); }
  T_Map& map() { return static_cast<T_Map&>(*screen_); }

  // Builds the map and runs it until it takes input.
  void OpenInteractive() {
    screen_ = std::make_unique<T_Map>();
    ASSERT_TRUE(RunUntil([&] { return map().getState() == T_Map::Interactive; }));
    ASSERT_TRUE(Commands().empty());
  }
  void ClickFootprint(int level, float dx = 0) {
    const FootprintRecord& f = map().getFootprint(level);
    ClickAt(static_cast<int>(f.x + dx), static_cast<int>(f.y));
  }
  // A point on the girl's dress, well above her feet.
  void ClickGirl() {
    // girlPosition gives the same point as her level's footprint, so the click is raised 30 pixels
    // to land on her and not on the footprint.
    float at[2];
    map().girlPosition(at);
    ClickAt(static_cast<int>(at[0]), static_cast<int>(at[1]) - 30);
  }
  CommandList LeaveQueued() {
    // The state must already be Leaving when the click is done, before further frames bring the
    // commands out.
    EXPECT_EQ(map().getState(), T_Map::Leaving);
    EXPECT_TRUE(RunUntilQueued());
    return Commands();
  }
};

const ScreenLoopFixture::CommandList kToGame = {{CMD_DESTROY_MODULE, MODULE_MAP},
                                                {CMD_CREATE_MODULE, MODULE_GAME},
                                                {CMD_SET_CURRENT, MODULE_GAME}};

// The comic fields start at 2 and the main menu, values the map must overwrite, so finding 1 and
// MODULE_MAP afterwards shows that it set both.
TEST_F(StoryMap, AtTheFirstLevelTheOpeningComicComesFirstAndTheMapDrawsNothingThatFrame) {
  Levels(1, 1);
  profile_->comicNumber = 2;
  profile_->comicReturnModule = MODULE_MAINMENU;
  screen_ = std::make_unique<T_Map>();
  RunFrames(1);
  EXPECT_EQ(Commands(),
            (CommandList{{CMD_CREATE_MODULE, MODULE_COMICS}, {CMD_SET_CURRENT, MODULE_COMICS}}));
  EXPECT_EQ(quadsDrawn_, 0);
  EXPECT_EQ(profile_->comicNumber, 1);
  EXPECT_EQ(profile_->comicReturnModule, MODULE_MAP);
  // Back from the comics it fades in and takes input, asking for no comic again.
  ASSERT_TRUE(RunUntil([&] { return map().getState() == T_Map::Interactive; }));
  EXPECT_GT(quadsDrawn_, 0);
  EXPECT_TRUE(Commands().empty());
}

TEST_F(StoryMap, BeyondTheFirstLevelTheMapOpensAtOnce) {
  Levels(5, 2);
  screen_ = std::make_unique<T_Map>();
  RunFrames(1);
  EXPECT_TRUE(Commands().empty());
  EXPECT_GT(quadsDrawn_, 0);
}

// The sideways reach ends somewhere between 20 and 30 pixels. The level is put back to 3 before
// each case, or the 7 or 8 left by an earlier hit would spoil the cases that expect no change.
TEST_F(StoryMap, AClickNearAnOpenedFootprintMakesItsLevelCurrent) {
  struct Case {
    const char* what;
    int clicked;
    float dx;
    int expected;
  } cases[] = {
      {"an opened level", 7, 0, 7},
      {"just within reach", 8, 20, 8},
      {"just out of reach", 8, 30, 3},
      {"a level not yet opened", 11, 0, 3},
  };
  OpenInteractive();
  for (const Case& c : cases) {
    record().current_level = 3;
    ClickFootprint(c.clicked, c.dx);
    EXPECT_EQ(record().current_level, c.expected) << c.what;
    EXPECT_EQ(map().getState(), T_Map::Interactive) << c.what;
  }
}

TEST_F(StoryMap, OfTwoFootprintsInReachTheHigherLevelWins) {
  // Level 6's footprint moved next to level 5's.
  RunGameLua(
      "map_data.footprint[6][1] = map_data.footprint[5][1] + 20;"
      "map_data.footprint[6][2] = map_data.footprint[5][2]");
  OpenInteractive();
  // The footprints are 20 pixels apart, so a click 10 to the right of level 5's is equally far
  // from both and distance cannot settle it.
  ClickFootprint(5, 10);
  EXPECT_EQ(record().current_level, 6);
}

// A negative x marks the rows that click the girl. Play starts from timeless 1 and must clear it,
// the timeless button starts from 0 and must set it, and the girl is tried with both because she
// must change neither.
TEST_F(StoryMap, PlayTimelessAndTheGirlStartTheGameAndMenuGoesBack) {
  struct Case {
    const char* what;
    int x, y;
    int timelessBefore, timelessAfter;
    CommandList commands;
  } cases[] = {
      {"play", kPlayX, kButtonsY, 1, 0, kToGame},
      {"timeless", kTimelessX, kButtonsY, 0, 1, kToGame},
      {"the girl, timeless kept", -1, -1, 1, 1, kToGame},
      {"the girl, timed kept", -1, -1, 0, 0, kToGame},
      {"menu",
       kMenuX,
       kButtonsY,
       0,
       0,
       {{CMD_DESTROY_MODULE, MODULE_MAP},
        {CMD_CREATE_MODULE, MODULE_MAINMENU},
        {CMD_SET_CURRENT, MODULE_MAINMENU}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    profile_->timeless = c.timelessBefore;
    OpenInteractive();
    if (c.x < 0) {
      ClickGirl();
    } else {
      ClickAt(c.x, c.y);
    }
    EXPECT_EQ(LeaveQueued(), c.commands);
    EXPECT_EQ(profile_->timeless, c.timelessAfter);
    EXPECT_EQ(record().current_level, 3);
    // Queued once, however long the dispatcher takes.
    RunFrames(3);
    EXPECT_TRUE(Commands().empty());
  }
}

// Opened levels are held to 1 to 50, and the girl's level to 1 up to that result: opened 20 with
// current 99 gives 20 and 20, opened -1 with current 3 gives 1 and 1.
TEST_F(StoryMap, WhateverTheProfileHoldsOnlyTheFiftyFootprintsAreRead) {
  struct Case {
    int opened, current;
    int shownOpened, girlOn;
  } cases[] = {
      {51, 1, 50, 1},  // after the last level
      {51, 51, 50, 50}, {-1, 3, 1, 1}, {0, 0, 1, 1}, {20, 99, 20, 20}, {1000000, -5, 50, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "opened " << c.opened << ", current " << c.current);
    Levels(c.opened, c.current);
    screen_ = std::make_unique<T_Map>();
    ASSERT_TRUE(RunUntil([&] { return map().getState() == T_Map::Interactive; }));
    // A low record may ask for the opening comic, so the queue is emptied unchecked, which
    // OpenInteractive would not allow.
    Commands();
    EXPECT_EQ(map().openedLevels(), c.shownOpened);
    EXPECT_EQ(map().girlLevel(), c.girlOn);
    float at[2];
    map().girlPosition(at);
    EXPECT_FLOAT_EQ(at[0], map().getFootprint(c.girlOn).x);
    EXPECT_FLOAT_EQ(at[1], map().getFootprint(c.girlOn).y);
  }
  // With 51 the last footprint can still be chosen, and nothing past it.
  Levels(51, 10);
  // This is still the map built for the last case; current was just set to 10, so 50 can come only
  // from this click.
  ClickFootprint(50);
  EXPECT_EQ(record().current_level, 50);
}

TEST_F(StoryMap, TheNoTimeTipComesOnlyOnceMoreThanTenLevelsAreOpenAndTakesTheInput) {
  profile_->showTips = true;
  profile_->tips[kTipNoTime] = 0;
  Levels(10, 3);
  OpenInteractive();
  RunFrames(60);
  EXPECT_FALSE(map().tipShown());
  EXPECT_EQ(profile_->tips[kTipNoTime], 0);

  Levels(11, 3);
  OpenInteractive();
  RunFrames(2);
  ASSERT_TRUE(map().tipShown());
  EXPECT_EQ(profile_->tips[kTipNoTime], 1);
  // Once its delay has passed, the map's buttons do nothing under it.
  RunFrames(WinTips::getDelay(kTipNoTime) / kFrameMs + 2);
  // Without the tip this click would move the map to Leaving. The wait before it turns the delay
  // into whole frames and adds two, which covers the remainder lost in the division.
  ClickAt(kPlayX, kButtonsY);
  EXPECT_EQ(map().getState(), T_Map::Interactive);
  EXPECT_TRUE(Commands().empty());
}

TEST_F(StoryMap, ACloseRequestOpensTheExitDialogAndASecondOneIsAnsweredYes) {
  OpenInteractive();
  // False keeps the program running while the dialog asks; true, on the second request, lets it
  // close.
  EXPECT_FALSE(screen_->OnCloseRequest());
  RunFrames(5);
  // The dialog takes the input: the play button does nothing.
  ClickAt(kPlayX, kButtonsY);
  EXPECT_EQ(map().getState(), T_Map::Interactive);
  EXPECT_TRUE(screen_->OnCloseRequest());
}

TEST_F(StoryMap, TheDispatcherBuildsItAsModuleTwo) {
  ModuleDispatcher dispatcher;
  dispatcher.startModule(MODULE_MAP);
  EXPECT_NE(dynamic_cast<T_Map*>(dispatcher.getCurrentModule()), nullptr);
}

}  // namespace
