/*
 * Runs the screen fades and checks their states, their drawing and the report to the game's hook.
 * A start call takes a tile index and a guid, updates advance the fade's effect, and the hook
 * receives the guid once the fade is over. Most tests call the updates themselves, with a light
 * fade that ends at once or with SCRCONV_Finish; the last one runs the dark fade in the platform's
 * frame loop to measure its alpha over real frames.
 */
#include "engine/media/screen_transition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "tests/engine_media/video_fixture.h"

namespace {

std::vector<int> g_finished;  // guids handed to the game's hook, in order

class ScreenTransition : public VideoFixture {
 protected:
  void SetUp() override {
    VideoFixture::SetUp();
    g_finished.clear();
    EngineCallbacks hooks = {};
    hooks.transitionFinished = [](int guid) { g_finished.push_back(guid); };
    Q_SetCallbacks(hooks);
    SCRCONV_Init();
  }
  void TearDown() override {
    // Takes the hook away first, so that nothing during the video shutdown can still write to
    // g_finished.
    Q_SetCallbacks(EngineCallbacks{});
    VideoFixture::TearDown();
  }

  // The fade to light ends at once (lifetime 0); the fade to dark runs 200 ms, and only
  // inside the frame loop, where the platform's frame delta is not 0.
  std::string EngineData() override {
    // The curves are triples of time in ms and two alpha values: dark runs from 0 to 255 in 200
    // ms. Each halo row names the dark sprite, the light sprite and their effects. The sprites are
    // 16 and 32 pixels wide so that a test can tell which one was drawn. The second row names a
    // missing sprite, which also keeps the intact third row from being read.
    return R"(
TEXTURES = { sheet = "sheet.png" }
SPRITES = {
  halo_d = { "sheet", 0, 0, 16, 16, 1, "no_anim", 0, 400, 300, "", -1001, -1001 },
  halo_l = { "sheet", 16, 0, 32, 32, 1, "no_anim", 0, 400, 300, "", -1001, -1001 },
}
FX = {
  no_fx = {}, no_anim = {},
  SCRCONV_FADING_DARK = { stopflags = 1, lifetime = 200,
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 200, 255, 255 } } },
  SCRCONV_FADING_LIGHT = { stopflags = 1, lifetime = 0,
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 200, 0, 0 } } },
  glow = { color_a = { type = 1, param = 0, data = { 0, 128, 128 } } },
}
scrconv = { DATA = { halo = {
  { "halo_d", "halo_l", "glow", "glow" },
  { "halo_d", "no_such_sprite", "glow", "glow" },
  { "halo_l", "halo_d", "glow", "glow" },
} } }
)";
  }

  std::vector<platform::RecordedQuad> DrawnFrame() {
    Drawn();
    SCRCONV_Draw();
    return Drawn();
  }
};

TEST_F(ScreenTransition, EndIsReportedOnTheUpdateAfterTheEffectFinished) {
  // Tile 1 is the white one. Its effect has lifetime 0, so the first update ends the effect and
  // the second ends the fade and calls the hook.
  SCRCONV_StartFadingLight(1, 7);
  SCRCONV_Update();  // the effect finishes here
  EXPECT_TRUE(SCRCONV_IsPlaying());
  EXPECT_TRUE(SCRCONV_IsFadingLight());
  EXPECT_FALSE(SCRCONV_IsFadingDark());
  EXPECT_TRUE(g_finished.empty());
  SCRCONV_Update();
  EXPECT_FALSE(SCRCONV_IsPlaying());
  EXPECT_EQ(g_finished, std::vector<int>{7});
  // One more frame at the last alpha, in the tile's colour, over the whole scene.
  const std::vector<platform::RecordedQuad> last = DrawnFrame();
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(last[0].tex, 0u);
  EXPECT_EQ(last[0].v[0].col, 0xFFFFFFFFu);
  EXPECT_NEAR(last[0].v[2].x, 800, 1e-3);
  EXPECT_NEAR(last[0].v[2].y, 600, 1e-3);
  // The extra frame is drawn once only; after it the transition draws nothing until the next
  // start.
  EXPECT_TRUE(DrawnFrame().empty());
  SCRCONV_Update();
  EXPECT_EQ(g_finished.size(), 1u);
}

TEST_F(ScreenTransition, RefusedStartsLeaveTheRunningFadeAlone) {
  SCRCONV_StartFadingDark(0, 1);
  SCRCONV_StartFadingDark(0, 2);
  SCRCONV_StartFadingLight(1, 3);
  EXPECT_TRUE(Logged("SCRCONV_StartFadingDark: scrconv already plays (guid=2)"));
  EXPECT_TRUE(Logged("SCRCONV_StartFadingLight: scrconv already plays (guid=3)"));
  EXPECT_TRUE(SCRCONV_IsFadingDark());
  const std::vector<platform::RecordedQuad> shade = DrawnFrame();
  ASSERT_EQ(shade.size(), 1u);
  EXPECT_EQ(shade[0].v[0].col, 0x00000000u);  // black, at the curve's start
  // Only guid 1 arrives: the refused starts replaced neither the fade nor its guid.
  SCRCONV_Finish();
  EXPECT_EQ(g_finished, std::vector<int>{1});

  SCRCONV_StartFadingDark(2, 4);
  SCRCONV_StartFadingLight(2, 5);
  EXPECT_TRUE(Logged("SCRCONV_StartFadingDark: tile [2] has not been loaded"));
  EXPECT_TRUE(Logged("SCRCONV_StartFadingLight: tile has not been loaded"));
  const std::string before = LogText();
  // An index outside the tile table is refused without a log line, while tile 2 above is a valid
  // index with no sprite behind it and is logged.
  SCRCONV_StartFadingDark(12, 6);
  SCRCONV_StartFadingLight(-1, 6);
  EXPECT_EQ(LogText(), before);
  EXPECT_FALSE(SCRCONV_IsPlaying());
}

TEST_F(ScreenTransition, HaloIsDrawnWithItsFadeAndClearedAtTheEnd) {
  SCRCONV_SetHalo(1);  // its light sprite did not load: the reading stopped there
  SCRCONV_SetHalo(2);
  SCRCONV_StartFadingDark(0, 0);
  EXPECT_EQ(DrawnFrame().size(), 1u);

  SCRCONV_SetHalo(0);
  std::vector<platform::RecordedQuad> q = DrawnFrame();
  ASSERT_EQ(q.size(), 2u);
  EXPECT_NE(q[1].tex, 0u);
  EXPECT_NEAR(q[1].v[2].x - q[1].v[0].x, 16, 1e-3);  // the dark halo, at the screen centre
  EXPECT_NEAR((q[1].v[0].x + q[1].v[2].x) / 2, 400, 1e-3);
  EXPECT_EQ(q[1].v[0].col >> 24, 128u);  // its line effect's alpha
  SCRCONV_Finish();

  SCRCONV_SetHalo(0);  // callers choose the halo before they start the fade
  SCRCONV_StartFadingLight(0, 0);
  q = DrawnFrame();
  ASSERT_EQ(q.size(), 2u);
  EXPECT_NEAR(q[1].v[2].x - q[1].v[0].x, 32, 1e-3);
  SCRCONV_Update();
  SCRCONV_Update();
  EXPECT_EQ(DrawnFrame().size(), 1u);  // the last frame has no halo
}

TEST_F(ScreenTransition, BlackTileIsTheModalShade) {
  const int shade = SCRCONV_GetShadeSprite();
  ASSERT_GE(shade, 0);
  EXPECT_EQ(VID_GetW(shade), 800);
  EXPECT_EQ(VID_GetH(shade), 600);
}

// The fade's alpha, frame by frame, inside the platform's frame loop.
struct FadeFrame {
  float elapsed;
  int alpha;
};
std::vector<FadeFrame> g_frames;
float g_elapsed = 0;
HGE* g_hge = nullptr;

// One frame of the platform loop; returning true ends the loop. Normally that happens on the first
// frame without a quad, when the fade and its extra frame are over. The limit of about 200 frames
// stops a fade that never ends.
bool FadeFrameFunc() {
  SCRCONV_Update();
  // Added after the update, so the sum includes the same delta that the drawn alpha is based on.
  g_elapsed += g_hge->Timer_GetDelta();
  platform::NullGfxLog* log = platform::NullGfx_Log();
  log->Reset();
  g_hge->Gfx_BeginScene();
  SCRCONV_Draw();
  g_hge->Gfx_EndScene();
  if (log->quads.empty()) return true;
  g_frames.push_back({g_elapsed, static_cast<int>(log->quads[0].v[0].col >> 24)});
  return g_frames.size() > 200;
}

TEST_F(ScreenTransition, FadeAlphaFollowsItsCurveOverTime) {
  // The fixture keeps a scene open, but the frame function begins its own, so it is closed for the
  // loop and opened again afterwards.
  hge_->Gfx_EndScene();
  g_hge = hge_;
  g_frames.clear();
  g_elapsed = 0;
  hge_->System_SetState(HGE_FRAMEFUNC, FadeFrameFunc);
  SCRCONV_StartFadingDark(0, 9);
  ASSERT_TRUE(hge_->System_Start());
  hge_->System_SetState(HGE_FRAMEFUNC, static_cast<hgeCallback>(nullptr));
  hge_->Gfx_BeginScene();
  ASSERT_GE(g_frames.size(), 5u);
  int previous = 0;
  for (const FadeFrame& f : g_frames) {
    // Linear up to 200 ms and then held: at 0.1 s the alpha should be 127.5, at 0.25 s it is 255.
    const float expected = 255.0f * std::min(f.elapsed, 0.2f) / 0.2f;
    EXPECT_NEAR(f.alpha, expected, 2.0f) << "at " << f.elapsed << " s";
    EXPECT_GE(f.alpha, previous);
    previous = f.alpha;
  }
  EXPECT_EQ(g_frames.back().alpha, 255);
  EXPECT_GE(g_frames.back().elapsed, 0.2f);
  EXPECT_EQ(g_finished, std::vector<int>{9});
}

}  // namespace
