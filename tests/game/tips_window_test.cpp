// The tips on the shipped data: which tips may show for the profile's switch and what it
// has seen, where a window stands beside the spot it points at, and a tip answered by its
// button or Escape in one frame.
#include "game/dialogs/tips_window.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/dialog_fixture.h"

namespace {

class Tips : public DialogFixture {
 protected:
  static int Id(const char* key) {
    for (int i = 0; i < TIP_COUNT; ++i)
      if (std::string(TipKeys[i]) == key) return i;
    return -1;
  }
};

TEST_F(Tips, EveryKeyHasAWindowInTheShippedData) {
  for (const char* key : TipKeys) {
    SCOPED_TRACE(key);
    std::shared_ptr<WinTips> tip = WinTips::make(key);
    EXPECT_EQ(tip->widgets().Size(), 5u);
    EXPECT_GE(WinTips::getDelay(Id(key)), 0);
  }
}

TEST_F(Tips, CanShowFollowsTheSwitchTheMarksAndWhatWasSeen) {
  const struct {
    bool tipsOn, always, oneTime, seen, shows;
  } cases[] = {
      {true, false, true, false, true},    {true, false, true, true, false},
      {true, false, false, true, true},    {false, false, true, false, false},
      {false, false, false, false, false}, {false, true, true, false, true},
      {false, true, true, true, false},    {false, true, false, true, true},
  };
  const int id = Id("JAR");
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "tips " << c.tipsOn << " always " << c.always << " one time "
                                    << c.oneTime << " seen " << c.seen);
    RunGameLua(("WinTips.JAR.is_always_show = " + std::string(c.always ? "true" : "false") +
                "; WinTips.JAR.is_show_one_time = " + (c.oneTime ? "true" : "false"))
                   .c_str());
    getActiveProfile()->showTips = c.tipsOn;
    getActiveProfile()->tips[id] = c.seen;
    EXPECT_EQ(WinTips::canShow(id), c.shows);
  }
}

TEST_F(Tips, AOneTimeTipShowsOnceAtItsOwnPointAndCountsAsSeenAtOnce) {
  getActiveProfile()->showTips = true;
  const int id = Id("TIMER");
  ASSERT_TRUE(WinTips::canShow(id));
  std::shared_ptr<WinTips> tip = WinTips::show(id, -10000, -10000);
  EXPECT_FALSE(WinTips::canShow(id)) << "seen before its delay has even run";
  EXPECT_EQ(getActiveProfile()->tips[id], 1);
  // The timer (500, 552) is right of and below the middle: the window stands above left.
  ASSERT_TRUE(tip->hasArrowShown());
  EXPECT_EQ(tip->arrowAngle(), 180.0f);
  const int n = tip->GetWindowNumber();
  EXPECT_EQ(WIN_GetDescX2(n), 500 - 40);
  EXPECT_EQ(WIN_GetDescY2(n), 552 - 40);

  const std::vector<float> before = PlayingVolumes();
  Frame(0, 0, false, false, tip.get());
  EXPECT_GT(PlayingVolumes().size(), before.size()) << "the tip sound on its first frame";
  Click(*tip, Inside(tip->button()));
  EXPECT_TRUE(tip->IsFinished()) << "no closing effect to wait for";
  EXPECT_FALSE(WinTips::canShow(id));
}

TEST_F(Tips, TheWindowStandsInTheQuarterTowardsTheMiddle) {
  std::shared_ptr<WinTips> tip = WinTips::make("PATH");
  const int n = tip->GetWindowNumber();
  const int w = WIN_GetDescX2(n) - WIN_GetDescX(n), h = WIN_GetDescY2(n) - WIN_GetDescY(n);
  constexpr int gap = 40;
  const struct {
    float x, y;
    bool arrow;
    int left, top;
    float angle;
  } cases[] = {
      {500, 400, true, 500 - w - gap, 400 - h - gap, 180},
      {100, 100, true, 100 + gap, 100 + gap, 0},
      {700, 100, true, 700 - w - gap, 100 + gap, 90},
      {100, 500, true, 100 + gap, 500 - h - gap, 270},
      {400, 300, true, 400 + gap, 300 + gap, 0},  // the middle counts as above and left
      {400, 300, false, 400 - w / 2, 300 - h / 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << (c.arrow ? " arrow" : ""));
    tip->pointAt(c.x, c.y, c.arrow);
    EXPECT_EQ(WIN_GetDescX(n), c.left);
    EXPECT_EQ(WIN_GetDescY(n), c.top);
    if (c.arrow) {
      EXPECT_EQ(tip->arrowAngle(), c.angle);
    }
  }
  // A spot so near the edge that the window would leave the screen keeps it inside.
  tip->pointAt(790, 300, false);
  EXPECT_EQ(WIN_GetDescX2(n), 800);
}

TEST_F(Tips, EscapeFinishesATipInTheSameFrame) {
  std::shared_ptr<WinTips> tip = WinTips::show(Id("HELLO"), -10000, -10000);
  Frame(0, 0, false, false, tip.get());
  Frames(2, 0, 0, false, tip.get(), true);
  Frame(0, 0, false, false, tip.get());
  EXPECT_TRUE(tip->IsFinished());
  EXPECT_EQ(tip->GetResult(nullptr), TRV_WIN_RESULT_CANCEL);
}

}  // namespace
