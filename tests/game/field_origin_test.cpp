#include "game/core/field_origin.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Origin {
  float x, y;
};

Origin Read() {
  float out[2] = {-1, -1};
  getGameFieldOrigin(out);
  return {out[0], out[1]};
}

TEST(GameFieldOrigin, FollowsTheRegisteringGameUntilItIsDestroyed) {
  EXPECT_EQ(Read().x, 0.0f);  // no game
  float first[2] = {250, 20};
  auto firstHook = std::make_unique<GameFieldOriginHook>(first);
  first[0] = 262.5f;  // the appear effect moves the field: read live
  EXPECT_EQ(Read().x, 262.5f);
  EXPECT_EQ(Read().y, 20.0f);

  // A newer game takes over; the older one's end leaves the newer registration alone.
  float second[2] = {100, 40};
  auto secondHook = std::make_unique<GameFieldOriginHook>(second);
  firstHook.reset();
  EXPECT_EQ(Read().x, 100.0f);
  EXPECT_EQ(Read().y, 40.0f);
  secondHook.reset();
  EXPECT_EQ(Read().x, 0.0f);
  EXPECT_EQ(Read().y, 0.0f);
}

}  // namespace
