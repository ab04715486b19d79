/*
 * Checks the order in which a HairlineList steps and deletes its flyers, then lets two real flyers
 * run through the platform's frame loop and counts what they hand to the running game. In the list
 * tests each flyer writes its name on a step and "~" plus its name on destruction into one shared
 * log, so a single comparison covers both steps and deletions. The last test registers a fake game
 * first, since the flyers report their arrival there.
 */
#include "game/core/hairline.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/trv_sprite.h"
#include "game/core/running_game.h"
#include "tests/game/shipped_game_fixture.h"

namespace {

// A flyer that logs its steps and finishes after a number of them, acting once if told.
class CountedFlyer : public IHairline {
 public:
  CountedFlyer(std::string name, int steps, std::vector<std::string>& log,
               std::function<void()> onFinish = {})
      : name(std::move(name)), left(steps), log(log), onFinish(std::move(onFinish)) {}
  ~CountedFlyer() override { log.push_back("~" + name); }
  void step() override {
    log.push_back(name);
    // Testing for exactly zero makes the callback run once, even if the flyer were stepped again
    // and the count went negative.
    if (--left == 0 && onFinish) onFinish();
  }
  bool isFinished() override { return left <= 0; }

 private:
  std::string name;
  int left;
  // The destructor writes here too, so the log must outlive the flyer: tests declare it before the
  // list.
  std::vector<std::string>& log;
  std::function<void()> onFinish;
};

using Log = std::vector<std::string>;

TEST(HairlineList, FinishedFlyersGoAndTheOthersKeepTheirOrder) {
  Log log;
  HairlineList list;
  list.add(std::make_unique<CountedFlyer>("a", 3, log));
  list.add(std::make_unique<CountedFlyer>("b", 1, log));
  list.add(std::make_unique<CountedFlyer>("c", 3, log));
  list.update();
  // "~b" stands before "c": a finished flyer is deleted right after its own step, not after the
  // whole pass.
  EXPECT_EQ(log, (Log{"a", "b", "~b", "c"}));
  log.clear();
  list.update();
  EXPECT_EQ(log, (Log{"a", "c"}));
  EXPECT_EQ(list.size(), 2u);
}

TEST(HairlineList, AFlyerAddedDuringAnUpdateIsSteppedFromTheNext) {
  Log log;
  HairlineList list;
  // The callback adds to the list while update() is still walking it.
  list.add(std::make_unique<CountedFlyer>(
      "a", 1, log, [&] { list.add(std::make_unique<CountedFlyer>("late", 2, log)); }));
  list.add(std::make_unique<CountedFlyer>("b", 2, log));
  list.update();
  EXPECT_EQ(log, (Log{"a", "~a", "b"}));
  log.clear();
  list.update();
  EXPECT_EQ(log, (Log{"b", "~b", "late"}));
}

TEST(HairlineList, DestroyingTheListDeletesFlyersWithoutStepping) {
  Log log;
  {
    HairlineList list;
    list.add(std::make_unique<CountedFlyer>("a", 5, log, [&] { log.push_back("arrived"); }));
  }
  EXPECT_EQ(log, (Log{"~a"}));
}

// Counts what the flyers hand to the running game.
class FakeGame : public IRunningGame {
 public:
  void queueSquareAction(int, int, int) override {}
  void cellToScreen(int, int, float out[2]) const override { out[0] = out[1] = 0; }
  void feedJar(int, int) override {}
  HairlineList& elementHairlines() override { return list; }
  PSGroup& elementParticles() override { return *particles; }
  void addBonusScore() override { ++bonusScores; }
  void addTimeFreeze() override { ++freezes; }
  void addComboCharge(int amount) override { charges.push_back(amount); }

  HairlineList list;
  PSGroup* particles = nullptr;
  int bonusScores = 0, freezes = 0;
  std::vector<int> charges;
};

class FlyerArrival : public ShippedGame {
 protected:
  // Runs even when an ASSERT leaves the test early, while the game member still exists.
  void TearDown() override {
    releaseCurrentGame(&game);
    ShippedGame::TearDown();
  }
  FakeGame game;
};

// The frame callback takes no arguments, so these must be set before System_Start.
HGE* g_hge = nullptr;
HairlineList* g_flying = nullptr;
int g_frames = 0;

// Frames of the real loop, so the effects run on the platform's frame delta.
bool StepFlyers() {
  g_hge->Gfx_BeginScene();
  g_flying->update();
  g_hge->Gfx_EndScene();
  // True ends the loop. The frame that empties the list is not counted, while a timeout leaves the
  // count at 601 and fails the limit of 600 below.
  return g_flying->size() == 0 || ++g_frames > 600;
}

TEST_F(FlyerArrival, AFlyerReachesItsTargetAndArrivesOnce) {
  setCurrentGame(&game);
  ASSERT_EQ(luaL_dostring(INI_GetState(), R"(
    FX.test_fly = { stopflags = 2, pos = { 300, 400, 120, 90 }, motion = { type = 1 },
                    velocity = { type = 1, param = 0, data = { 0, 3000, 3000 } } }
  )"),
            0);
  CFX fly("test_fly", -1000, -1000, -1000, -1000);
  auto sprite = std::make_shared<TRV_Sprite>("bomb_highlight");
  HairlineList list;
  list.add(std::make_unique<ScoreFly>(sprite, fly));
  list.add(std::make_unique<CBFFly>(sprite, fly));
  g_flying = &list;
  g_hge = hge_;
  g_frames = 0;
  // StepFlyers opens a scene of its own each frame, so the current one is closed here and reopened
  // after the loop.
  hge_->Gfx_EndScene();
  hge_->System_SetState(HGE_FRAMEFUNC, StepFlyers);
  ASSERT_TRUE(hge_->System_Start());
  // The cast picks the callback overload of System_SetState.
  hge_->System_SetState(HGE_FRAMEFUNC, static_cast<hgeCallback>(nullptr));
  hge_->Gfx_BeginScene();
  EXPECT_GT(g_frames, 1);  // it flew for a while first
  EXPECT_LE(g_frames, 600);
  EXPECT_EQ(game.bonusScores, 1);
  EXPECT_EQ(game.charges, (std::vector<int>{1000000}));
  EXPECT_EQ(game.freezes, 0);
  list.update();
  EXPECT_EQ(game.bonusScores, 1);
}

}  // namespace
