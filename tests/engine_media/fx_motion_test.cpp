/*
 * Builds motion paths from Lua tables, starts them between two points and checks where they go. A
 * path comes from the factory, gets its start and end from Init and is then moved by Advance,
 * which takes seconds and a speed; position, progress and activity are read back after each move.
 * Clone gives a second path with its own position, which several tests use to walk the same route
 * twice.
 */
#include "engine/media/fx_motion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/hge.h"
#include "tests/engine_media/fx_lua_table.h"

namespace {

// The Lua state is gone once this returns, so a path may not depend on it afterwards. An unknown
// type gives a null pointer, which callers check.
std::unique_ptr<CFXMotionModule> Build(const char* table) {
  LuaTable t(table);
  std::unique_ptr<CFXMotionModule> path = FX_GetMotionFactory().FX_CreatePath(t.L());
  EXPECT_TRUE(t.Balanced()) << table;
  return path;
}

// Closest approach to (x, y) while the path is walked in small steps to its end.
float ClosestApproach(CFXMotionModule& path, float x, float y) {
  float best = INFINITY;
  // Each step covers 0.001 * 100 = 0.1 units, fine enough for the callers' tolerance of 0.5. The
  // step limit keeps a path that never ends from hanging the test, and the check after the loop
  // then reports it.
  for (int i = 0; i < 100000 && path.IsActive(); ++i) {
    path.Advance(0.001f, 100.0f);
    best = std::min(best, std::hypot(path.GetX() - x, path.GetY() - y));
  }
  EXPECT_FALSE(path.IsActive());
  return best;
}

TEST(FxMotion, UnknownTypeGivesNoPath) {
  EXPECT_EQ(Build("{type = 9}"), nullptr);
  EXPECT_EQ(Build("{}"), nullptr);
}

TEST(FxMotion, LineRunsToItsEndAndStops) {
  auto line = Build("{type = 1}");
  ASSERT_NE(line, nullptr);
  line->Init(0, 0, 100, 0);
  line->Advance(0.5f, 100.0f);
  EXPECT_FLOAT_EQ(line->GetX(), 50.0f);
  EXPECT_FLOAT_EQ(line->GetProgress(), 0.5f);
  EXPECT_TRUE(line->IsActive());
  // Another full second would carry the line to 150, so this shows that it is held at its end,
  // 100.
  line->Advance(1.0f, 100.0f);
  EXPECT_FLOAT_EQ(line->GetX(), 100.0f);
  EXPECT_FLOAT_EQ(line->GetProgress(), 1.0f);
  EXPECT_FALSE(line->IsActive());
}

TEST(FxMotion, ZeroLengthLineIsInactiveWithProgressZero) {
  auto line = Build("{type = 1}");
  line->Init(5, 5, 5, 5);
  // Start and end coincide, so there is no length to divide by, and progress stays 0 although the
  // path is over.
  line->Advance(1.0f, 100.0f);
  EXPECT_FALSE(line->IsActive());
  EXPECT_EQ(line->GetProgress(), 0.0f);
  EXPECT_EQ(line->GetX(), 5.0f);
}

TEST(FxMotion, HeadingPathMovesAlongItsHeading) {
  // The inner table is a curve that gives the heading in degrees, here a constant 90, which points
  // along positive y. In 0.1 s at speed 100 the path goes 10 units, from y 20 to 30. The end point
  // 999, 999 has no influence.
  auto heading = Build("{type = 2, data = {type = 1, param = 0, data = {0, 90, 90}}}");
  ASSERT_NE(heading, nullptr);
  heading->Init(10, 20, 999, 999);
  heading->Advance(0.1f, 100.0f);
  EXPECT_NEAR(heading->GetX(), 10.0f, 1e-4f);
  EXPECT_NEAR(heading->GetY(), 30.0f, 1e-4f);
  EXPECT_FALSE(heading->IsActive());  // never active: its effects end by lifetime
  EXPECT_EQ(heading->GetProgress(), 0.0f);
}

TEST(FxMotion, StartPathPassesThroughItsOffsets) {
  auto path = Build("{type = 3, data = {start_path = {10, 0, 20, 10}}}");
  ASSERT_NE(path, nullptr);
  path->Init(100, 100, 200, 100);
  // The clone is taken before the walk, because walking uses the path up. The offsets count from
  // the start point, so 10, 0 and 20, 10 become 110, 100 and 120, 110.
  std::unique_ptr<CFXMotionModule> again = path->Clone();
  EXPECT_LT(ClosestApproach(*path, 110, 100), 0.5f);
  EXPECT_LT(ClosestApproach(*again, 120, 110), 0.5f);
  EXPECT_FLOAT_EQ(path->GetX(), 200.0f);
  EXPECT_FLOAT_EQ(path->GetY(), 100.0f);
  EXPECT_EQ(path->GetProgress(), 1.0f);
}

TEST(FxMotion, SplineProgressRisesMonotonically) {
  auto path = Build("{type = 3, data = {start_path = {50, 50}}}");
  path->Init(0, 0, 100, 0);
  float last = path->GetProgress();
  EXPECT_EQ(last, 0.0f);
  while (path->IsActive()) {
    path->Advance(0.01f, 100.0f);
    EXPECT_GE(path->GetProgress(), last);
    last = path->GetProgress();
  }
  EXPECT_EQ(last, 1.0f);
}

TEST(FxMotion, LongStepFinishesSplineInOneAdvance) {
  auto path = Build("{type = 3, data = {start_path = {10, 0, 20, 10}}}");
  path->Init(100, 100, 200, 100);
  // One step of 10000 units is far longer than the path, so it has to pass all the intermediate
  // points and still land exactly on the end.
  path->Advance(1.0f, 10000.0f);
  EXPECT_FALSE(path->IsActive());
  EXPECT_FLOAT_EQ(path->GetX(), 200.0f);
  EXPECT_FLOAT_EQ(path->GetY(), 100.0f);
}

TEST(FxMotion, ZeroLengthSplinesNeverGiveNaN) {
  // With equal end points both splines have zero length, where distance over length would be 0/0.
  for (const char* t : {"{type = 3, data = {}}", "{type = 4, data = {rmin = 0.5, rmax = 1}}"}) {
    auto path = Build(t);
    ASSERT_NE(path, nullptr) << t;
    path->Init(40, 40, 40, 40);
    EXPECT_EQ(path->GetProgress(), 0.0f) << t;
    path->Advance(0.1f, 100.0f);
    EXPECT_FALSE(path->IsActive()) << t;
    EXPECT_FALSE(std::isnan(path->GetProgress())) << t;
    EXPECT_FLOAT_EQ(path->GetX(), 40.0f) << t;
  }
}

TEST(FxMotion, NonFinitePathStandsAtItsEnd) {
  // In Lua 0/0 is NaN, which spoils the length of the path. Such a path is inactive right after
  // Init and jumps to its end point.
  auto path = Build("{type = 3, data = {start_path = {0/0, 0}}}");
  path->Init(0, 0, 100, 0);
  EXPECT_FALSE(path->IsActive());
  path->Advance(0.1f, 100.0f);  // must return
  EXPECT_FLOAT_EQ(path->GetX(), 100.0f);
}

TEST(FxMotion, RandomPathTakesItsDetourPoint) {
  // Distance half the path; angle 90 degrees from the end-to-start direction (180 degrees).
  auto path = Build("{type = 4, data = {rmin = 0.5, rmax = 0.5, angle_dir = 90}}");
  ASSERT_NE(path, nullptr);
  path->Init(0, 0, 100, 0);
  std::unique_ptr<CFXMotionModule> restarted = path->Clone();
  EXPECT_LT(ClosestApproach(*path, 0, -50), 0.5f);
  // The same path initialised again takes the same detour.
  restarted->Init(0, 0, 100, 0);
  EXPECT_LT(ClosestApproach(*restarted, 0, -50), 0.5f);
}

TEST(FxMotion, CloneMovesIndependently) {
  auto line = Build("{type = 1}");
  line->Init(0, 0, 100, 0);
  // Cloning after Init carries the end points over, so the copy stands ready at 0 while the
  // original moves.
  std::unique_ptr<CFXMotionModule> copy = line->Clone();
  line->Advance(0.5f, 100.0f);
  EXPECT_FLOAT_EQ(line->GetX(), 50.0f);
  EXPECT_FLOAT_EQ(copy->GetX(), 0.0f);
}

}  // namespace
