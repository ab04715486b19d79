/*
 * Drives the comics screen with simulated clicks and keys and checks its page, its state and the
 * commands it queues on leaving. Tests that change the comic number, the return module or the Lua
 * page table do so before the screen is built. A click on a usable button takes the screen from
 * Reading through Turning and back; going past the last page ends in Leaving, and the commands
 * that follow destroy this module and make the return module current.
 */
#include "game/screens/comics_screen.h"

#include <gtest/gtest.h>

#include "game/app/module_dispatcher.h"
#include "tests/game/screen_loop_fixture.h"

namespace {

// The buttons at the bottom corners of a shipped page.
constexpr int kPrevX = 120, kNextX = 680, kButtonsY = 567;

class Comics : public ScreenLoopFixture {
 protected:
  void SetUp() override {
    ScreenLoopFixture::SetUp();
    if (!started_) return;
    profile_->comicNumber = 1;
    profile_->comicReturnModule = MODULE_MAP;
  }

  // The cast is unchecked: screen_ must already hold a ComicsScreen, as it does after Open.
  ComicsScreen& comics() { return static_cast<ComicsScreen&>(*screen_); }
  void Open() {
    screen_.reset();  // the old screen's actions go before the new one binds its own
    screen_ = std::make_unique<ComicsScreen>();
    // A failed assertion here returns from Open alone; the calling test carries on.
    ASSERT_TRUE(RunUntil([&] { return comics().getState() == ComicsScreen::Reading; }));
  }
  // Next clicked, then the turn run to its end.
  void Next() {
    ClickAt(kNextX, kButtonsY);
    // Waits for the end of Turning and not for Reading, since Next on the last page leads to
    // Leaving.
    RunUntil([&] { return comics().getState() != ComicsScreen::Turning; });
  }
  // A key pressed and released through SDL's queue, which the loop drains each frame.
  void Key(SDL_Keycode sym, SDL_Scancode code) {
    int frame = 0;
    RunUntil([&] {
      // Pressed on the second check and released on the fifth; four more checks follow before the
      // run ends on the ninth.
      if (frame == 1 || frame == 4) {
        SDL_Event e = {};
        e.type = frame == 1 ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        e.key.keysym.sym = sym;
        SDL_PushEvent(&e);
      }
      return ++frame > 8;
    });
  }
  // The return module is read at the call, so a test's own choice counts. The order is part of the
  // check: destroy, then set current.
  CommandList Back() const {
    return {{CMD_DESTROY_MODULE, MODULE_COMICS}, {CMD_SET_CURRENT, profile_->comicReturnModule}};
  }
};

TEST_F(Comics, NextAndPreviousTurnThePagesAndPastTheLastTheScreenReturns) {
  RunGameLua("comics[1] = { 'comic_1_1', 'comic_1_2', 'comic_1_3' }");
  profile_->comicReturnModule = MODULE_MAINMENU;
  Open();
  EXPECT_EQ(comics().getPageCount(), 3);
  // On page 1 the previous button neither works nor shows.
  ClickAt(kPrevX, kButtonsY);
  EXPECT_EQ(comics().getPage(), 1);
  Next();
  EXPECT_EQ(comics().getPage(), 2);
  ClickAt(kPrevX, kButtonsY);
  RunUntil([&] { return comics().getState() != ComicsScreen::Turning; });
  EXPECT_EQ(comics().getPage(), 1);
  Next();
  Next();
  EXPECT_EQ(comics().getPage(), 3);
  EXPECT_TRUE(Commands().empty());
  Next();
  EXPECT_TRUE(RunUntilQueued());
  EXPECT_EQ(Commands(), Back());
  RunFrames(3);
  EXPECT_TRUE(Commands().empty());  // queued once
}

TEST_F(Comics, AClickDuringATurnDoesNothing) {
  Open();
  // Hovered and pressed, then released: the turn starts on the release.
  RunFrames(kSettleFrames, kNextX, kButtonsY, false);
  RunFrames(kSettleFrames, kNextX, kButtonsY, true);
  RunFrames(1, kNextX, kButtonsY, false);
  ASSERT_EQ(comics().getState(), ComicsScreen::Turning);
  // A second click at once, well within the turn.
  RunFrames(2, kNextX, kButtonsY, true);
  RunFrames(2, kNextX, kButtonsY, false);
  EXPECT_EQ(comics().getState(), ComicsScreen::Turning);
  RunUntil([&] { return comics().getState() != ComicsScreen::Turning; });
  // A click remembered from the turn would show in these idle frames as a move on to page 3.
  RunFrames(3, kNextX, kButtonsY, false);
  EXPECT_EQ(comics().getPage(), 2);
  EXPECT_EQ(comics().getState(), ComicsScreen::Reading);
}

TEST_F(Comics, EscapeAndReturnWorkAsNextAndAOnePageComicLeavesOnTheFirst) {
  struct Case {
    const char* what;
    SDL_Keycode sym;
    SDL_Scancode code;
  } cases[] = {
      {"Return", SDLK_RETURN, SDL_SCANCODE_RETURN},
      {"Escape", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE},
  };
  RunGameLua("comics[2] = { 'comic_2_1' }");
  profile_->comicNumber = 2;
  profile_->comicReturnModule = MODULE_MAINMENU;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    Key(c.sym, c.code);
    EXPECT_EQ(comics().getState(), ComicsScreen::Leaving);
    EXPECT_TRUE(RunUntilQueued());
    EXPECT_EQ(Commands(), Back());
  }
}

TEST_F(Comics, SwitchedOffTheScreenDrawsNothingAndLeavesOnItsSecondFrame) {
  RunGameLua("COMICS_DISABLED = true");
  screen_ = std::make_unique<ComicsScreen>();
  // Frames are counted one by one here, which Open, running until Reading, would not allow.
  RunFrames(1);
  EXPECT_EQ(quadsDrawn_, 0);
  EXPECT_TRUE(Commands().empty());
  RunFrames(1);
  EXPECT_EQ(quadsDrawn_, 0);
  EXPECT_EQ(Commands(), Back());
}

TEST_F(Comics, TheShippedComicsHaveTheirPages) {
  for (int number = 1; number <= 2; ++number) {
    SCOPED_TRACE(number);
    profile_->comicNumber = number;
    Open();
    EXPECT_GE(comics().getPageCount(), number == 1 ? 5 : 1);
    EXPECT_GT(quadsDrawn_, 0);
  }
}

TEST_F(Comics, TheDispatcherBuildsItAsModuleNine) {
  ModuleDispatcher dispatcher;
  dispatcher.startModule(MODULE_COMICS);
  // The cast gives null both for no module and for one of another class.
  EXPECT_NE(dynamic_cast<ComicsScreen*>(dispatcher.getCurrentModule()), nullptr);
}

}  // namespace
