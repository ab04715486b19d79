// The developer build's keys (Shift with an arrow and a letter), with the game's real
// actions fed real key events.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/input.h"
#include "engine/core/timing.h"
#include "game/core/profile.h"
#include "game/core/profile_manager.h"
#include "game/play/story_game.h"
#include "platform/input.h"
#include "tests/game/shipped_game_fixture.h"
#include "tests/support/synthetic_input.h"

namespace {

class DevKeys : public ShippedGame {
 protected:
  void SetUp() override {
    ShippedGame::SetUp();
    if (!started_) return;
    platform::Input_Reset();
    game_ = std::make_unique<T_StoryGame>();
    game_->getTimer().setMaxTime(100000);
    game_->getTimer().setTime(50000);
    Frame();  // keys are seen released before they count
  }
  void TearDown() override {
    game_.reset();
    ShippedGame::TearDown();
  }

  static void Key(bool down, SDL_Scancode scancode, SDL_Keycode symbol) {
    fixture::Key(down, symbol, scancode);
  }
  void Frame() {
    TIME_SetDelta(16);
    INP_Update();
    platform::Input_FrameDone();
    game_->Process();
  }
  // Shift, an arrow and a letter pressed together for one frame, then let go.
  void Chord(SDL_Scancode arrow, SDL_Keycode arrowSym, SDL_Scancode letter, SDL_Keycode sym) {
    Key(true, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT);
    Key(true, arrow, arrowSym);
    Key(true, letter, sym);
    Frame();
    Key(false, letter, sym);
    Key(false, arrow, arrowSym);
    Key(false, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT);
    Frame();
  }

  std::unique_ptr<T_StoryGame> game_;
};

TEST_F(DevKeys, ShiftWithAnArrowAndALetterActs) {
  GameModeData* record = getActiveProfile()->getModeRecord();
  ASSERT_NE(record, nullptr);
  record->life = 2;

  Chord(SDL_SCANCODE_LEFT, SDLK_LEFT, SDL_SCANCODE_T, SDLK_t);
  EXPECT_EQ(game_->getTimer().getTimeLeft(), 0);
  Chord(SDL_SCANCODE_RIGHT, SDLK_RIGHT, SDL_SCANCODE_T, SDLK_t);
  EXPECT_EQ(game_->getTimer().getTimeLeft(), 100000);

  Chord(SDL_SCANCODE_RIGHT, SDLK_RIGHT, SDL_SCANCODE_L, SDLK_l);
  EXPECT_EQ(record->life, 3);
  for (int i = 0; i < 4; ++i) Chord(SDL_SCANCODE_LEFT, SDLK_LEFT, SDL_SCANCODE_L, SDLK_l);
  EXPECT_EQ(record->life, 0);  // never below 0

  Chord(SDL_SCANCODE_LEFT, SDLK_LEFT, SDL_SCANCODE_M, SDLK_m);
  EXPECT_EQ(game_->getGameState(), GS_TROPHY_PAUSE);
  EXPECT_EQ(game_->getInputMode(), INPUT_NONE);
  EXPECT_EQ(getActiveProfile()->new_trophy, 0);
  EXPECT_EQ(getActiveProfile()->returnModule, 7);
}

TEST_F(DevKeys, F6OpensTheTrophiesWithoutANewOne) {
  getActiveProfile()->new_trophy = 3;
  Key(true, SDL_SCANCODE_F6, SDLK_F6);
  Frame();  // the key is seen down at the frame's start: the pause is asked for
  Frame();
  EXPECT_EQ(game_->getGameState(), GS_TROPHY_PAUSE);
  EXPECT_EQ(getActiveProfile()->new_trophy, -1);
  Key(false, SDL_SCANCODE_F6, SDLK_F6);
}

TEST_F(DevKeys, ALetterWithoutShiftDoesNothing) {
  Key(true, SDL_SCANCODE_LEFT, SDLK_LEFT);
  Key(true, SDL_SCANCODE_T, SDLK_t);
  Frame();
  EXPECT_EQ(game_->getTimer().getTimeLeft(), 50000);
}

}  // namespace
