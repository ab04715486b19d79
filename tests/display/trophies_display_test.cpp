// The trophies screen on the real OpenGL path from the shipped data, run by the real frame
// loop: the cabinet with its owned trophies and a hint, a new trophy presented in the middle
// and an owned one enlarged. With TAMBERLIN_TROPHY_SHOTS naming a folder, the snapshots are
// kept there to be looked at.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/input.h"
#include "engine/core/timing.h"
#include "engine/media/cursor.h"
#include "engine/media/screen_transition.h"
#include "engine/media/video.h"
#include "game/core/module_manager.h"
#include "game/core/profile_manager.h"
#include "game/screens/trophies_screen.h"
#include "platform/hge.h"
#include "platform/input.h"
#include "tests/display/shipped_display_fixture.h"
#include "tests/support/snapshot_bmp.h"
#include "tests/support/synthetic_input.h"

namespace {

using State = TTropiesScreen::State;

class TrophiesDisplay : public ShippedDisplay {
 protected:
  TrophiesDisplay()
      : ShippedDisplay("trophy_shots", "engine/trophies.lua", "TAMBERLIN_TROPHY_SHOTS") {}

  void SetUp() override {
    ShippedDisplay::SetUp();
    if (!hge_) return;
    profile_ = getActiveProfile();
    profile_->trophies.fill(0);
    profile_->new_trophy = -1;
  }

  void TearDown() override {
    screen_.reset();
    while (!getModulManager().isEmpty()) getModulManager().popCommand();
    ShippedDisplay::TearDown();
  }

  bool RunUntil(const std::function<bool()>& done, int x, int y, bool left = false) {
    return RunModule(*screen_, done, x, y, left);
  }
  bool RunFrames(int n, int x, int y, bool left = false) {
    return RunUntil([&] { return --n <= 0; }, x, y, left);
  }
  bool RunToState(State wanted, int x, int y) {
    return RunUntil([&] { return screen_->getState() == wanted; }, x, y);
  }

  T_TamberlinProfile* profile_ = nullptr;
  std::unique_ptr<TTropiesScreen> screen_;
};

bool IsParchment(const fixture::Rgb& c) { return c.r > 225 && c.g > 200 && c.b > 150; }
bool IsInk(const fixture::Rgb& c) { return c.r < 140 && c.g < 110 && c.b < 90; }

TEST_F(TrophiesDisplay, TheCabinetShowsTheOwnedTrophiesAndTheHintUnderTheCursor) {
  for (int t : {0, 6, 8, 12}) profile_->trophies[t] = 1;
  screen_ = std::make_unique<TTropiesScreen>();
  // Trophy 6 under the cursor shows its hint in the strip over the back button.
  ASSERT_TRUE(RunToState(State::Normal, 40, 40));
  RunFrames(30, 285, 276);
  const fixture::SnapshotBmp shot = Snapshot("trophies_cabinet");
  ASSERT_TRUE(shot.Valid());
  // An owned niche shows its trophy, an empty one the cabinet's parchment.
  EXPECT_LT(Count(shot, 170, 156, 20, IsParchment), 1000);
  EXPECT_GT(Count(shot, 285, 156, 20, IsParchment), 1500);
  EXPECT_GT(Count(shot, 400, 515, 8, IsInk), 5) << "the hint's words";
}

TEST_F(TrophiesDisplay, ANewTrophyIsPresentedInTheMiddleAndAnOwnedOneEnlarged) {
  profile_->trophies[13] = 1;
  profile_->new_trophy = 13;
  screen_ = std::make_unique<TTropiesScreen>();
  ASSERT_TRUE(RunToState(State::NewTrophyInput, 40, 40));
  RunFrames(20, 40, 40);
  const fixture::SnapshotBmp presented = Snapshot("trophies_new_trophy");
  ASSERT_TRUE(presented.Valid());
  // The lights brighten the middle; the trophy is not yet in its niche.
  EXPECT_LT(Count(presented, 400, 250, 30, IsParchment), 1800);

  RunFrames(3, 40, 40, true);
  RunFrames(3, 40, 40, false);
  ASSERT_TRUE(RunToState(State::Normal, 40, 40));
  RunFrames(3, 515, 396);
  RunFrames(3, 515, 396, true);
  RunFrames(3, 515, 396, false);
  ASSERT_TRUE(RunToState(State::TrophyLargeStay, 515, 396));
  RunFrames(30, 515, 396);
  const fixture::SnapshotBmp enlarged = Snapshot("trophies_enlarged");
  ASSERT_TRUE(enlarged.Valid());
  EXPECT_GT(Count(enlarged, 515, 396, 20, IsParchment), 1000) << "its niche is empty";
  EXPECT_LT(Count(enlarged, 400, 250, 30, IsParchment), 1800) << "it stands in the middle";
}

}  // namespace
