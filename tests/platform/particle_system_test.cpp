/*
 * Runs particle systems in millisecond steps on the null backend and checks how many particles
 * live and where they are drawn. Positions are read from the quads in the drawing log, since the
 * tests see particles only through rendering. The fixture keeps a scene open for the whole test,
 * and code that needs a clean log closes it, resets the log, renders and opens it again. Minimum
 * and maximum settings are made equal, so the expected numbers follow from rate, speed and time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/hge_particle.h"
#include "platform/hge_sprite.h"
#include "tests/platform/null_scene.h"

namespace {

constexpr float kQuarterTurn = 1.5707963f;

// A long-lived, still particle: it stays where it was born unless a test asks otherwise.
hgeParticleSystemInfo Still(int emission) {
  hgeParticleSystemInfo info;
  info.emission = emission;
  // Ten seconds is longer than any test here runs a system, so particles die only where a test
  // shortens their life.
  info.particleLifeMin = info.particleLifeMax = 10.0f;
  return info;
}

struct Point {
  float x, y;
};

class ParticleSystem : public NullScene {
 protected:
  void SetUp() override {
    NullScene::SetUp();
    // A fixed seed makes any random choice the same in each run.
    hge_->Random_Seed(7);
    sprite_.SetHotSpot(4, 4);  // centred, as the engine sets its particle sprites
    ASSERT_TRUE(hge_->Gfx_BeginScene());
  }
  void TearDown() override {
    hge_->Gfx_EndScene();
    NullScene::TearDown();
  }
  // The centres of the quads drawn by one render.
  std::vector<Point> Rendered(hgeParticleSystem& ps) {
    // Ending the open scene sends out what is still batched, so the reset drops it and the log
    // then holds this render alone.
    hge_->Gfx_EndScene();
    log_->Reset();
    hge_->Gfx_BeginScene();
    ps.Render();
    hge_->Gfx_EndScene();
    std::vector<Point> centres;
    for (const platform::RecordedQuad& q : log_->quads) {
      // Corners 0 and 2 lie opposite each other, so their midpoint is the centre even for a turned
      // quad.
      centres.push_back({(q.v[0].x + q.v[2].x) / 2, (q.v[0].y + q.v[2].y) / 2});
    }
    // Leaves a scene open again, as the next call and TearDown expect.
    hge_->Gfx_BeginScene();
    return centres;
  }

  hgeSprite sprite_{0, 0, 0, 8, 8};
};

// If the fraction were dropped at each step, 0.3 would round down to nothing and no particle would
// ever be born. Carried over, 100 steps give about 30.
TEST_F(ParticleSystem, EmissionCarriesFractionsFromStepToStep) {
  hgeParticleSystemInfo info = Still(30);  // 0.3 particles each 10 ms step
  hgeParticleSystem ps(&info, &sprite_);
  ps.FireAt(0, 0);
  for (int i = 0; i < 100; ++i) ps.Update(10);
  EXPECT_NEAR(ps.GetParticlesAlive(), 30, 1);
}

// At 200 a second each 10 ms step bears 2, so four steps give 8. After 150 ms all are younger than
// their 200 ms life; after 250 ms even those born last are past it.
TEST_F(ParticleSystem, ParticlesDieAtTheirLifeAndTheSystemAtItsLifetime) {
  hgeParticleSystemInfo info = Still(200);
  info.lifetime = 0.05f;
  info.particleLifeMin = info.particleLifeMax = 0.2f;
  hgeParticleSystem ps(&info, &sprite_);
  ps.FireAt(0, 0);
  for (int i = 0; i < 10; ++i) ps.Update(10);
  EXPECT_FALSE(ps.IsEmitting());
  const int born = ps.GetParticlesAlive();
  EXPECT_NEAR(born, 8, 1);  // 40 ms of emission before the 50 ms end
  for (int i = 0; i < 5; ++i) ps.Update(10);
  EXPECT_EQ(ps.GetParticlesAlive(), born);
  for (int i = 0; i < 10; ++i) ps.Update(10);
  EXPECT_EQ(ps.GetParticlesAlive(), 0);
}

TEST_F(ParticleSystem, FixedRateRunsWholeStepsAndKeepsTheRest) {
  hgeParticleSystemInfo info = Still(50);  // one particle a 20 ms step
  hgeParticleSystem ps(&info, &sprite_, 50);
  ps.FireAt(0, 0);
  // 16 ms is less than a step. At 32 ms one step runs and 12 ms remain; at 48 ms 28 are waiting,
  // so one more runs and 8 remain; at 80 ms the rest comes out even.
  const int after[] = {0, 1, 2, 3, 4};  // after 16, 32, 48, 64 and 80 ms
  for (int i = 0; i < 5; ++i) {
    ps.Update(16);
    EXPECT_EQ(ps.GetParticlesAlive(), after[i]) << "after " << 16 * (i + 1) << " ms";
  }
  // 1000 ms would be 50 steps, but only 4 more particles appear.
  ps.Update(1000);  // a stall is not caught up
  EXPECT_EQ(ps.GetParticlesAlive(), 8);
}

TEST_F(ParticleSystem, ParticlesTakeTheirHeadingFromDirectionAndMovement) {
  const struct {
    float direction;
    bool relative;
    float moveX;   // the emitter moves this far right before the step
    float dx, dy;  // sign of the particle's move
  } cases[] = {
      {0, false, 0, 0, -1},             // up
      {kQuarterTurn, false, 0, 1, 0},   // clockwise from up: right
      {0, true, 50, -1, 0},             // against a move to the right
      {kQuarterTurn, true, 50, 0, -1},  // a quarter clockwise from "behind": up
  };
  for (const auto& c : cases) {
    hgeParticleSystemInfo info = Still(100);
    info.direction = c.direction;
    info.relative = c.relative;
    info.speedMin = info.speedMax = 100;
    hgeParticleSystem ps(&info, &sprite_);
    ps.FireAt(0, 0);
    // The move has to come between FireAt and Update, because a relative system takes its heading
    // from it.
    ps.MoveTo(c.moveX, 0);
    ps.Update(20);  // two born; then a still step so nothing new trails
    // With no further births both renders hold the same two particles, so they can be paired by
    // index.
    ps.info.emission = 0;
    const std::vector<Point> before = Rendered(ps);
    ps.Update(100);
    const std::vector<Point> after = Rendered(ps);
    ASSERT_EQ(after.size(), 2u) << c.direction;
    for (size_t i = 0; i < after.size(); ++i) {
      const float dx = after[i].x - before[i].x, dy = after[i].y - before[i].y;
      // 100 px/s over 100 ms is 10 px. Only the difference counts, as the birth places may lie
      // anywhere along the emitter's move.
      EXPECT_NEAR(dx, c.dx * 10, 0.05) << c.direction << " relative " << c.relative;
      EXPECT_NEAR(dy, c.dy * 10, 0.05) << c.direction << " relative " << c.relative;
    }
  }
}

TEST_F(ParticleSystem, GravityPullsDown) {
  hgeParticleSystemInfo info = Still(100);
  info.gravityMin = info.gravityMax = 200;
  hgeParticleSystem ps(&info, &sprite_);
  ps.FireAt(0, 0);
  ps.Update(10);
  ps.info.emission = 0;
  for (int i = 0; i < 10; ++i) ps.Update(10);
  const std::vector<Point> at = Rendered(ps);
  ASSERT_EQ(at.size(), 1u);
  EXPECT_NEAR(at[0].x, 0, 1e-3);
  // Each step adds 200 x 0.01 = 2 px/s and then moves by the new speed. The particle does not move
  // in the step that bears it, so ten steps count, not eleven.
  EXPECT_NEAR(at[0].y, 1.1f, 1e-3);  // 0.01 s x (2 + 4 + ... + 20) px/s
}

TEST_F(ParticleSystem, MovingWithParticlesShiftsThemAndWithoutLeavesATrail) {
  hgeParticleSystemInfo info = Still(100);
  hgeParticleSystem ps(&info, &sprite_);
  ps.FireAt(100, 100);
  ps.Update(50);
  ASSERT_EQ(ps.GetParticlesAlive(), 5);
  ps.MoveTo(150, 120, true);
  for (const Point& p : Rendered(ps)) {
    EXPECT_NEAR(p.x, 150, 1e-3);
    EXPECT_NEAR(p.y, 120, 1e-3);
  }
  ps.MoveTo(250, 120, false);
  ps.Update(100);
  const std::vector<Point> at = Rendered(ps);
  ASSERT_EQ(at.size(), 15u);
  int onTheWay = 0;
  // The first five are the particles born before the move; the ten after them were born during it.
  for (size_t i = 5; i < at.size(); ++i) {
    EXPECT_GE(at[i].x, 150 - 1e-3);
    EXPECT_LE(at[i].x, 250 + 1e-3);
    // The 5 px margins leave out births at either end, so the count proves that some lie between.
    onTheWay += at[i].x > 155 && at[i].x < 245;
  }
  EXPECT_GT(onTheWay, 0);
}

// At 100 a second, 100 ms bears 10. The count stays at 10 after the soft stop, and is 10 again
// after Fire, so the restart begins from nothing.
TEST_F(ParticleSystem, StopEndsEmissionAndKillsOnlyWhenAsked) {
  hgeParticleSystemInfo info = Still(100);
  hgeParticleSystem ps(&info, &sprite_);
  ps.FireAt(0, 0);
  ps.Update(100);
  ps.Stop(false);
  ps.Update(100);
  EXPECT_EQ(ps.GetParticlesAlive(), 10);
  ps.Stop(true);
  EXPECT_EQ(ps.GetParticlesAlive(), 0);
  ps.Fire();
  ps.Update(100);
  EXPECT_EQ(ps.GetParticlesAlive(), 10);
}

TEST_F(ParticleSystem, AtMostFiveHundredLiveAtOnce) {
  hgeParticleSystemInfo info = Still(10000);
  hgeParticleSystem ps(&info, &sprite_);
  ps.FireAt(0, 0);
  // 10000 a second for 200 ms asks for 2000 particles, well over the limit.
  ps.Update(200);
  EXPECT_EQ(ps.GetParticlesAlive(), HGE_MAX_PARTICLES);
}

TEST_F(ParticleSystem, RendersInTheParticleColourWithTheSpriteBlend) {
  hgeParticleSystemInfo info = Still(100);
  info.colorStart = info.colorEnd = {1.0f, 0.0f, 0.0f, 0.5f};
  info.sizeStart = info.sizeEnd = 2.0f;
  sprite_.SetBlendMode(BLEND_COLORMUL | BLEND_ALPHAADD);
  sprite_.SetColor(0xFF00FF00);
  hgeParticleSystem ps(&info, &sprite_);
  ps.FireAt(40, 40);
  ps.Update(10);
  // Done by hand instead of through Rendered, which returns only centres; blend, colours and
  // corners are needed here.
  hge_->Gfx_EndScene();
  log_->Reset();
  hge_->Gfx_BeginScene();
  ps.Render();
  hge_->Gfx_EndScene();
  ASSERT_EQ(log_->quads.size(), 1u);
  const platform::RecordedQuad& q = log_->quads[0];
  EXPECT_EQ(q.blend, BLEND_COLORMUL | BLEND_ALPHAADD);
  // Red with half alpha, which comes out as 0x80; the sprite's own green must not show.
  for (const hgeVertex& v : q.v) EXPECT_EQ(v.col, 0x80FF0000u);
  EXPECT_NEAR(q.v[0].x, 32, 1e-3);  // 8 px scaled by 2 about the centre
  EXPECT_NEAR(q.v[2].x, 48, 1e-3);
  // Rendering in the particle colour must leave the sprite's colour as it was, since other code
  // may share the sprite.
  EXPECT_EQ(sprite_.GetColor(0), 0xFF00FF00u);
  hge_->Gfx_BeginScene();
  // The particle is still alive, but without a sprite nothing is drawn.
  ps.SetSprite(nullptr);
  EXPECT_TRUE(Rendered(ps).empty());
}

}  // namespace
