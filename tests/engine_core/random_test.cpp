/*
 * Covers the random ranges, the chance that can fire only on a tick, and the weighted pick. Time
 * comes from TIME_SetDelta followed by RND_Update, which adds the frame time to an accumulator and
 * makes a tick at each 100 ms boundary. Tests that depend on ticks call RND_Init first, because
 * the accumulator outlives a single test.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/timing.h"
#include "engine/core/weighted_choice.h"

namespace {

// Runs one frame of the random tick with the given frame time.
void TickFrame(int ms) {
  TIME_SetDelta(ms);
  RND_Update();
}

TEST(Random, EmptyRangesAnswerTheirFirstArgument) {
  EXPECT_EQ(RND_Range(5, 5), 5);
  EXPECT_EQ(RND_Range(7, 3), 7);
  EXPECT_EQ(RND_Below(0), 0);
  EXPECT_EQ(RND_Below(-4), 0);
  srand(3);
  for (int i = 0; i < 200; ++i) {
    // The range is half open: -2 can come up, 3 cannot.
    const int v = RND_Range(-2, 3);
    EXPECT_GE(v, -2);
    EXPECT_LT(v, 3);
    EXPECT_LT(RND_Below(4), 4);
  }
}

TEST(Random, ChanceFiresOnlyOnTickFramesAndDrawsNothingElsewhere) {
  RND_Init();
  srand(11);
  const int first = rand();
  srand(11);
  int ticks = 0;
  for (int frame = 0; frame < 60; ++frame) {
    TickFrame(16);
    const bool tick = RND_Chance(1, 0);  // certain on a tick frame
    ticks += tick;
    if (frame == 0) {
      EXPECT_FALSE(tick);
    }
  }
  // 60 frames of 16 ms are 960 ms: nine 100 ms boundaries, about every sixth frame.
  EXPECT_EQ(ticks, 9);

  RND_Init();
  srand(11);
  TickFrame(16);
  EXPECT_FALSE(RND_Chance(1, 0));
  // The seed is the same as when first was drawn, so one hidden draw in RND_Chance would shift the
  // sequence.
  EXPECT_EQ(rand(), first) << "a frame without a tick must not draw";
}

TEST(Random, EachPassedBoundaryIsOneTick) {
  RND_Init();
  TickFrame(99);
  EXPECT_FALSE(RND_Chance(1, 0));
  TickFrame(1);
  // 99 + 1 reaches exactly 100, which already counts as passed.
  EXPECT_TRUE(RND_Chance(1, 0));
  TickFrame(50);  // the accumulator is back at 50
  EXPECT_FALSE(RND_Chance(1, 0));
}

TEST(WeightedChoice, PicksInProportionAndNeverZeroWeights) {
  srand(5);
  TRV_WeightedChoice choice;
  choice.SetWeights({0, 3, 0, 1});
  int counts[4] = {};
  for (int i = 0; i < 8000; ++i) {
    const int pick = choice.Pick();
    ASSERT_GE(pick, 0);
    ASSERT_LT(pick, 4);
    ++counts[pick];
  }
  EXPECT_EQ(counts[0], 0);
  EXPECT_EQ(counts[2], 0);
  // Weights 3 and 1 share 8000 picks as about 6000 and 2000.
  const double ratio = static_cast<double>(counts[1]) / counts[3];
  EXPECT_NEAR(ratio, 3.0, 0.4);
}

TEST(WeightedChoice, NothingToPickAnswersMinusOne) {
  TRV_WeightedChoice choice;
  EXPECT_EQ(choice.Pick(), -1);
  choice.SetWeights({0, 0});
  EXPECT_EQ(choice.Pick(), -1);
}

TEST(WeightedChoice, SetWeightChangesTheNextPick) {
  TRV_WeightedChoice choice;
  choice.SetWeights({0, 5});
  EXPECT_EQ(choice.Pick(), 1);
  choice.SetWeight(1, 0);
  choice.SetWeight(0, 2);
  choice.SetWeight(7, 9);  // out of range: ignored
  choice.SetWeight(-1, 9);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(choice.Pick(), 0);
}

// The sum is 8000000001. In 32 bits it would wrap to 3705032705, which is less than the first
// weight, so index 1 would never be picked.
TEST(WeightedChoice, HugeWeightsDoNotWrapTheSum) {
  srand(9);
  TRV_WeightedChoice choice;
  choice.SetWeights({4000000000u, 4000000000u, 1});
  int seen[3] = {};
  for (int i = 0; i < 400; ++i) ++seen[choice.Pick()];
  EXPECT_GT(seen[0], 100);
  EXPECT_GT(seen[1], 100);
}

}  // namespace
