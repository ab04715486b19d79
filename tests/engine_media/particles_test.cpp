/*
 * Drives particle instances and PSGroup by hand, frame by frame, and checks what they emit, where
 * they draw and when they count as done. The fixture writes one spark record and Lua tables of
 * sprites, sources and originals for the start-up to load; the tests then launch originals by name
 * and work with the int id they get back. Time moves only through TIME_SetDelta and the update
 * calls, so births and lifetimes can be counted in frames. Drawn quads and log lines are read back
 * to judge the result.
 */
#include "engine/media/particles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/timing.h"
#include "platform/hge_particle.h"
#include "tests/engine_media/video_fixture.h"

namespace {

struct Point {
  float x, y;
};

class Particles : public VideoFixture {
 protected:
  void SetUp() override {
    VideoFixture::SetUp();
    RND_Init();  // no 100 ms tick until a test asks for one
    // At 100 births a second, a 20 ms frame gives 2 particles per emitter, the count that several
    // tests expect.
    TIME_SetDelta(20);
  }
  std::string EngineData() override {
    // Still particles of 0.2 s, 100 a second: each frame's births stay at the emitter.
    hgeParticleSystemInfo info;
    info.emission = 100;
    // Equal limits leave no spread: a particle lives 200 ms, so a stopped emitter is empty about
    // ten frames later.
    info.particleLifeMin = info.particleLifeMax = 0.2f;
    unsigned char record[HGE_PARTICLE_RECORD_SIZE];
    hgeParticleSystem::WriteRecord(info, record);
    const std::string bytes(reinterpret_cast<char*>(record), sizeof record);
    WriteText("spark.psi", bytes);
    WriteText("short.psi", bytes.substr(0, 100));
    // An original starts with its default position, its lifetime range in ms (0, 0 is endless),
    // the fade flag, the chance of a random placement (-1 for none) and the width and height of
    // the placing area; its tenth value is the launch delay. After that each source takes three
    // values: name, x offset, y offset. "half" names an unknown source and "unreadable" has a
    // wrong type, so they fail at different stages.
    return R"(
TEXTURES = { sheet = "sheet.png" }
SPRITES = {
  particle_0 = { "sheet", 0, 0, 8, 8, 1, "no_anim", 0, 0, 0, "", -1000, -1000 },
  plain = { "sheet", 8, 0, 8, 8, 1, "no_anim" },
}
FX = { no_fx = {}, no_anim = {}, ended = { stopflags = 1, lifetime = 0 } }
ps = {
  COMMON = { num_sprites = 1 },
  SOURCE_PS = {
    spark = { "spark.psi", "particle_0", 0, 1 },
    cut_short = { "short.psi", "particle_0", 0, 2 },
    gone = { "gone.psi", "particle_0", 0, 2 },
    alien = { "spark.psi", "plain", 0, 2 },
  },
  ORIGINAL_PS = {
    endless = { 10, 20, 0, 0, false, -1, 0, 0, 0, 0, "spark", 0, 0 },
    timed = { 0, 0, 800, 1200, false, -1, 0, 0, 0, 0, "spark", 0, 0 },
    fading = { 0, 0, 100, 100, true, -1, 0, 0, 0, 0, "spark", 0, 0 },
    cut = { 0, 0, 100, 0, false, -1, 0, 0, 0, 0, "spark", 0, 0 },
    pair = { 0, 0, 0, 0, false, 0, 40, 40, 0, 0, "spark", 5, 0, "spark", -5, 0 },
    delayed = { 0, 0, 0, 0, false, -1, 0, 0, 0, 500, "spark", 0, 0 },
    half = { 0, 0, 0, 0, false, -1, 0, 0, 0, 0, "spark", 0, 0, "ghost", 0, 0 },
    inert = { 0, 0, 0, 0, false, -1, 0, 0, 0, 0, "cut_short", 0, 0 },
    unreadable = { "here", 0 },
  },
}
)";
  }

  // Runs frames of the frame time until the instance is no longer live; the ms it took.
  int MsUntilDone(int ps, int limitMs = 5000) {
    int ms = 0;
    // The limit ends the loop for an endless instance; with 3000 and 20 ms frames the result is
    // then exactly 3000.
    while (VID_IsLivePS(ps) && ms < limitMs) {
      VID_UpdatePS(ps);
      ms += TIME_GetDelta();
    }
    return ms;
  }

  // Centres of the particles one render draws.
  std::vector<Point> Rendered(int ps) {
    Drawn();
    VID_RenderPS(ps, -1000, -1000);
    std::vector<Point> centres;
    for (const platform::RecordedQuad& q : Drawn()) {
      centres.push_back({(q.v[0].x + q.v[2].x) / 2, (q.v[0].y + q.v[2].y) / 2});
    }
    return centres;
  }
};

// Of nine originals only "unreadable" is left out, so "half" counts as loaded although one of its
// sources is unknown; that shows only when it is created. A source with a cut record stays usable
// too, as the next test launches one.
TEST_F(Particles, StartUpLoadsWhatItCanAndLogsEveryEntryItSkips) {
  for (const char* line : {
           "1 ps sprites has been loaded",
           "source ps \"spark\"[",
           "particle file \"short.psi\" is not a 128-byte settings record",
           "particle file \"gone.psi\" is missing",
           "source ps \"alien\": \"plain\" is not a ps sprite",
           "3 source ps has been loaded",
           "original ps \"unreadable\" cannot be read",
           "original ps \"pair\"[",
           "] has been created with 2 source ps",
           "8 ps has been loaded",
       }) {
    EXPECT_TRUE(Logged(line)) << line << "\n" << LogText();
  }
}

TEST_F(Particles, SourceWithABrokenFileLaunchesAndEmitsNothing) {
  const int ps = VID_LaunchPS("inert", 50, 50);
  ASSERT_GE(ps, 0);
  for (int i = 0; i < 10; ++i) VID_UpdatePS(ps);
  EXPECT_TRUE(VID_IsLivePS(ps));
  EXPECT_EQ(VID_GetParticlesAlivePS(ps), 0);
}

TEST_F(Particles, MissingParticleSpriteEndsStartUp) {
  // SPRITES has only particle_0, so a count of two makes the second lookup fail. This is fatal:
  // besides returning 0, the init clears the running flag and sets the quit flag.
  ASSERT_EQ(luaL_dostring(INI_GetState(), "ps.COMMON.num_sprites = 2"), 0);
  Q_RunningFlag = 1;
  Q_QuitFlag = false;
  EXPECT_EQ(VID_InitPS(), 0);
  EXPECT_EQ(Q_RunningFlag, 0);
  EXPECT_TRUE(Q_QuitFlag);
  Q_QuitFlag = false;
}

TEST_F(Particles, WithoutACommonTableNothingLoadsAndStartUpGoesOn) {
  ASSERT_EQ(luaL_dostring(INI_GetState(), "ps.COMMON = nil"), 0);
  EXPECT_EQ(VID_InitPS(), 1);
  EXPECT_EQ(VID_CreatePS("endless", 0, 0), -1);
  EXPECT_TRUE(Logged("original ps \"endless\" not found"));
}

TEST_F(Particles, LifetimesDecideWhenAnInstanceIsDone) {
  const int endless = VID_LaunchPS("endless", 0, 0);
  EXPECT_EQ(MsUntilDone(endless, 3000), 3000);  // never by itself
  EXPECT_FALSE(VID_IsLifeTimeOverPS(endless));

  const int cut = VID_LaunchPS("cut", 0, 0);  // no fade: done once the 100 ms have passed
  // The age has to exceed the lifetime: after five frames it is 100 and the instance still lives,
  // the sixth makes it 120.
  EXPECT_EQ(MsUntilDone(cut), 120);
  EXPECT_TRUE(VID_IsLifeTimeOverPS(cut));
  EXPECT_GT(VID_GetParticlesAlivePS(cut), 0);

  const int fading = VID_LaunchPS("fading", 0, 0);  // emission stops, the last 0.2 s die out
  for (int ms = 0; ms <= 100; ms += 20) VID_UpdatePS(fading);
  const int atEnd = VID_GetParticlesAlivePS(fading);
  EXPECT_GT(atEnd, 0);
  EXPECT_TRUE(VID_IsLivePS(fading));
  VID_UpdatePS(fading);
  EXPECT_LE(VID_GetParticlesAlivePS(fading), atEnd);
  EXPECT_NEAR(MsUntilDone(fading), 200, 20);
  EXPECT_EQ(VID_GetParticlesAlivePS(fading), 0);

  // Each start draws a new lifetime from 800 to 1200 ms and begins again from age 0.
  const int timed = VID_LaunchPS("timed", 0, 0);
  std::set<int> took;
  for (int run = 0; run < 6; ++run) {
    // In the first run this ages the instance by 200 ms. If the restart kept that age, a lifetime
    // of 800 would be over after 620 ms and break the lower bound.
    for (int i = 0; i < 10; ++i) VID_UpdatePS(timed);
    VID_StartPS(timed, -1000, -1000);
    const int ms = MsUntilDone(timed);
    EXPECT_GE(ms, 800);
    EXPECT_LE(ms, 1220);
    took.insert(ms);
  }
  EXPECT_GT(took.size(), 1u);
}

// Only the pair -1000, -1000 selects the original's own 10, 20. A single -1000, as in the second
// case, is an ordinary coordinate.
TEST_F(Particles, DefaultPositionOnlyWhenBothCoordinatesAreNotGiven) {
  const struct {
    int x, y;
    float atX, atY;
  } cases[] = {{-1000, -1000, 10, 20}, {-1000, 5, -1000, 5}, {300, 200, 300, 200}};
  for (const auto& c : cases) {
    const int ps = VID_LaunchPS("endless", c.x, c.y);
    VID_UpdatePS(ps);
    Drawn();
    VID_RenderPS(ps, -1000, -1000);
    const std::vector<platform::RecordedQuad> quads = Drawn();
    ASSERT_EQ(quads.size(), 2u) << c.x << ", " << c.y;
    for (const platform::RecordedQuad& q : quads) {
      EXPECT_NEAR((q.v[0].x + q.v[2].x) / 2, c.atX, 1e-3);
      EXPECT_NEAR((q.v[0].y + q.v[2].y) / 2, c.atY, 1e-3);
      EXPECT_EQ(q.blend, BLEND_COLORMUL | BLEND_ALPHAADD);  // the source's blend 1
    }
    VID_DeletePS(ps);
  }
}

// The emitters have x offsets 5 and -5, and a random tick puts each somewhere within 40 by 40 of
// its offset. A move must shift both by the same amount, here 130 - 100 = 30 and 60 - 100 = -40,
// without drawing new places.
TEST_F(Particles, MoveAfterARandomPlacementKeepsTheEmittersOffsets) {
  const int ps = VID_LaunchPS("pair", 100, 100);
  TIME_SetDelta(100);
  RND_Update();  // a tick: chance 0 re-places both emitters
  VID_UpdatePS(ps);
  TIME_SetDelta(20);
  // An update of only 20 ms ends the tick; otherwise each later update would place the emitters
  // anew and spoil the comparison.
  RND_Update();
  // Fired where they are now, each emitter's births mark its place.
  auto places = [&] {
    // Stopping with true drops the old particles, so four quads remain: two fresh births from each
    // emitter.
    VID_StopPS(ps, true);
    VID_StartPS(ps, -1000, -1000);
    VID_UpdatePS(ps);
    return Rendered(ps);
  };
  const std::vector<Point> before = places();
  ASSERT_EQ(before.size(), 4u);
  for (const Point& p : before) {
    const bool right = p.x >= 105;
    EXPECT_GE(p.x, right ? 105 : 95);
    EXPECT_LT(p.x, right ? 145 : 135);
    EXPECT_GE(p.y, 100);
    EXPECT_LT(p.y, 140);
  }
  VID_MovePS(ps, 130, 60, false);
  const std::vector<Point> after = places();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    EXPECT_NEAR(after[i].x - before[i].x, 30, 1e-3);
    EXPECT_NEAR(after[i].y - before[i].y, -40, 1e-3);
  }
}

TEST_F(Particles, RestartAfterAStoppedEmissionEmitsAgain) {
  const int ps = VID_LaunchPS("endless", 0, 0);
  VID_StopEmissionPS(ps);
  for (int i = 0; i < 20; ++i) VID_UpdatePS(ps);
  EXPECT_EQ(VID_GetParticlesAlivePS(ps), 0);
  VID_StartPS(ps, -1000, -1000);
  VID_UpdatePS(ps);
  EXPECT_EQ(VID_GetParticlesAlivePS(ps), 2);
}

TEST_F(Particles, FailedCreationLeavesItsSlotFree) {
  // "spark" is found before "ghost" fails, so creation breaks off half way; the id 0 given next
  // shows that no slot was lost.
  EXPECT_EQ(VID_CreatePS("half", 0, 0), -1);
  EXPECT_TRUE(Logged("source ps \"ghost\" not found"));
  EXPECT_EQ(VID_CreatePS("endless", 0, 0), 0);
  EXPECT_EQ(VID_CreatePS("nowhere", 0, 0), -1);
  EXPECT_TRUE(Logged("original ps \"nowhere\" not found"));
}

TEST_F(Particles, InstanceTableHoldsAThousand) {
  for (int i = 0; i < PS_MAX_INSTANCES; ++i) ASSERT_EQ(VID_CreatePS("endless", 0, 0), i);
  EXPECT_EQ(VID_CreatePS("endless", 0, 0), -1);
  EXPECT_TRUE(Logged("ps array is overfilled"));
}

TEST_F(Particles, BadIdsAreLoggedAndAnsweredNeutrally) {
  const int created = VID_CreatePS("endless", 0, 0);  // not started: not live
  EXPECT_FALSE(VID_IsLivePS(created));
  // One id below the range, one inside it but unused, and the first one past the end.
  for (int bad : {-1, 7, PS_MAX_INSTANCES}) {
    VID_UpdatePS(bad);
    VID_RenderPS(bad, 0, 0);
    VID_StopPS(bad, true);
    EXPECT_FALSE(VID_IsLivePS(bad));
    EXPECT_EQ(VID_GetParticlesAlivePS(bad), 0);
    EXPECT_TRUE(Logged("VID_UpdatePS: wrong ps [" + std::to_string(bad) + "]"));
    EXPECT_TRUE(Logged("VID_GetParticlesAlivePS: wrong ps [" + std::to_string(bad) + "]"));
  }
  VID_DeleteOriginalPS(PS_MAX_ORIGINALS - 1);
  VID_DeleteSourcePS(-2);
  EXPECT_TRUE(Logged("wrong original ps [499]"));
  EXPECT_TRUE(Logged("wrong source ps [-2]"));
}

TEST_F(Particles, EngineUpdatesOnlyInstancesWithAutomaticUpdate) {
  const int on = VID_LaunchPS("endless", 0, 0), off = VID_LaunchPS("endless", 0, 0);
  VID_AutoUpdatePS(off, false);
  VID_UpdateAutoPS();
  EXPECT_EQ(VID_GetParticlesAlivePS(on), 2);
  EXPECT_EQ(VID_GetParticlesAlivePS(off), 0);
}

TEST_F(Particles, GroupParksADelayedLaunchAndIgnoresCallsUntilThen) {
  PSGroup group;
  const int slot = group.Add("delayed", 40, 30, true);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(group.GetPS(slot), -1);
  // Neither call may leave a trace: the launch still happens later, at 40, 30 and not at 400, 400.
  group.Move(slot, 400, 400, true);
  group.Stop(slot, true);
  TIME_SetDelta(100);
  for (int i = 0; i < 5; ++i) group.Update();  // 500 ms: not yet past the delay
  EXPECT_EQ(group.GetPS(slot), -1);
  group.Update();
  const int ps = group.GetPS(slot);
  ASSERT_GE(ps, 0);
  TIME_SetDelta(20);
  VID_UpdateAutoPS();
  const std::vector<Point> at = Rendered(ps);
  ASSERT_FALSE(at.empty());
  EXPECT_NEAR(at[0].x, 40, 1e-3);
  EXPECT_NEAR(at[0].y, 30, 1e-3);
}

TEST_F(Particles, FullGroupRefusesTheNextAdd) {
  PSGroup group;
  for (int i = 0; i < PSGROUP_SLOTS; ++i) ASSERT_EQ(group.Add("endless", 0, 0, true), i);
  EXPECT_EQ(group.Add("endless", 0, 0, true), -1);
  group.Clear();
  EXPECT_EQ(group.Add("endless", 0, 0, true), 0);
  EXPECT_EQ(group.Add("nowhere", 0, 0, true), -1);
}

TEST_F(Particles, GroupDeletesWhatIsDoneAndKeepsWhatItMayRestart) {
  PSGroup group;
  const int cut = group.Add("cut", 0, 0, false);
  const int stopped = group.Add("endless", 0, 0, false);
  const int followed = group.AddWithFx("endless", "ended", 0, 0, 0, 0, false);
  const int stoppedPs = group.GetPS(stopped);
  group.Stop(stopped, true);  // a hover system: stopped by its owner, started again later
  // These 600 ms are enough for both endings: 120 ms for the lifetime, about 200 ms for the last
  // sparks of the ended effect. VID_UpdateAutoPS is not called, so the group's update has to
  // advance its instances itself.
  for (int i = 0; i < 30; ++i) group.Update();
  EXPECT_EQ(group.GetPS(cut), -1);       // its lifetime was over
  EXPECT_EQ(group.GetPS(followed), -1);  // its effect ended: stopped, then died out
  EXPECT_EQ(group.GetPS(stopped), stoppedPs);
  EXPECT_FALSE(VID_IsLivePS(stoppedPs));
  group.Start(stopped, 5, 5);
  EXPECT_TRUE(VID_IsLivePS(stoppedPs));
  // Has to stand before Clear, because the query after it logs this very text for the deleted id.
  EXPECT_FALSE(Logged("wrong ps"));
  group.Clear();
  EXPECT_FALSE(VID_IsLivePS(stoppedPs));
  EXPECT_TRUE(Logged("VID_IsLivePS: wrong ps [" + std::to_string(stoppedPs) + "]"));
}

TEST_F(Particles, GroupOutlivingTheVideoModuleEndsQuietly) {
  {
    PSGroup group;
    group.Add("endless", 0, 0, true);
    // Deletes the instance behind the group's back. The block's end then runs the group's
    // destructor while it still holds the old id, which must not be logged.
    VID_DeleteAllPS();
  }
  EXPECT_FALSE(Logged("wrong ps"));
}

}  // namespace
