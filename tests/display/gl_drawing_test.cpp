// The OpenGL backend on a real context (Xvfb with Mesa): blend modes, clipping, transforms,
// lines and the windowed switch, checked on the pixels of a snapshot.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/hge.h"
#include "platform/video.h"
#include "tests/support/snapshot_bmp.h"

namespace {

namespace fs = std::filesystem;

using fixture::Rgb;
using Bmp = fixture::SnapshotBmp;

// A 2 x 2 TGA of one colour, top-left origin.
std::vector<uint8_t> SolidTga(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  std::vector<uint8_t> t(18, 0);
  t[2] = 2;
  t[12] = 2;
  t[14] = 2;
  t[16] = 32;
  t[17] = 0x28;
  for (int i = 0; i < 4; ++i)
    for (uint8_t c : {b, g, r, a}) t.push_back(c);
  return t;
}

hgeQuad Rect(HTEXTURE tex, float x1, float y1, float x2, float y2, DWORD col, int blend) {
  hgeQuad q{};
  const float xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
  const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) q.v[i] = {xs[i], ys[i], 0.5f, col, us[i], vs[i]};
  q.tex = tex;
  q.blend = blend;
  return q;
}

class GlDrawing : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (run under xvfb-run)";
    platform::VideoConfig config;
    config.title = "gl drawing test";
    std::string error;
    if (!platform::Video_Open(config, &error)) {
      GTEST_SKIP() << "no OpenGL 3.3 window: " << error;
    }
    hge_ = hgeCreate(HGE_VERSION);
    dir_ = fs::temp_directory_path() / ("tamberlin_gl_" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    if (hge_) hge_->Release();
    platform::Video_Close();
    fs::remove_all(dir_);
  }
  Bmp Snapshot(const char* name) {
    const fs::path path = dir_ / name;
    EXPECT_TRUE(hge_->System_Snapshot(path.c_str())) << hge_->System_GetErrorMessage();
    return Bmp(path);
  }

  HGE* hge_ = nullptr;
  fs::path dir_;
};

void ExpectNear(const Rgb& got, const Rgb& want, const char* what) {
  EXPECT_LE(std::abs(got.r - want.r), 3) << what << " red " << got.r << " want " << want.r;
  EXPECT_LE(std::abs(got.g - want.g), 3) << what << " green " << got.g << " want " << want.g;
  EXPECT_LE(std::abs(got.b - want.b), 3) << what << " blue " << got.b << " want " << want.b;
}

TEST_F(GlDrawing, BlendModesClippingTransformAndLinesReachThePixels) {
  const Rgb bg{32, 64, 96};
  const Rgb tex{100, 50, 200};
  const std::vector<uint8_t> tga = SolidTga(tex.r, tex.g, tex.b, 255);
  const HTEXTURE t =
      hge_->Texture_Load(reinterpret_cast<const char*>(tga.data()), static_cast<DWORD>(tga.size()));
  ASSERT_NE(t, 0u) << hge_->System_GetErrorMessage();
  const DWORD vcol = ARGB(128, 100, 100, 50);
  const double a = 128 / 255.0;

  ASSERT_TRUE(hge_->Gfx_BeginScene());
  hge_->Gfx_Clear(ARGB(0, bg.r, bg.g, bg.b));
  for (int blend = 0; blend < 4; ++blend) {
    const hgeQuad q = Rect(t, blend * 200.0f, 0, blend * 200.0f + 100, 100, vcol, blend);
    hge_->Gfx_RenderQuad(&q);
  }
  hge_->Gfx_SetClipping(50, 300, 100, 100);
  const hgeQuad white = Rect(0, 0, 250, 300, 450, 0xFFFFFFFF, BLEND_DEFAULT);
  hge_->Gfx_RenderQuad(&white);
  hge_->Gfx_SetClipping();
  // A bar right of (400, 400), turned a quarter clockwise and moved 50 right.
  hge_->Gfx_SetTransform(400, 400, 50, 0, 3.14159265f / 2, 1, 1);
  const hgeQuad bar = Rect(0, 410, 395, 450, 405, 0xFFFF0000, BLEND_DEFAULT);
  hge_->Gfx_RenderQuad(&bar);
  hge_->Gfx_SetTransform();
  hge_->Gfx_RenderLine(100, 500, 300, 500, 0xFF00FF00);
  hge_->Gfx_EndScene();

  // Mid-scene a snapshot still shows the last complete frame.
  ASSERT_TRUE(hge_->Gfx_BeginScene());
  hge_->Gfx_Clear(0);
  const Bmp shot = Snapshot("frame.bmp");
  hge_->Gfx_EndScene();
  ASSERT_TRUE(shot.Valid());

  auto mul = [](int t, int v) { return t * v / 255.0; };
  auto add = [](int t, int v) { return std::min(255, t + v); };
  struct Expect {
    const char* what;
    int x, y;
    Rgb want;
  } expects[] = {
      // colour multiply, alpha add: dst + src * a
      {"multiply add",
       50,
       50,
       {int(bg.r + mul(tex.r, 100) * a), int(bg.g + mul(tex.g, 100) * a),
        int(bg.b + mul(tex.b, 50) * a)}},
      // colour add, alpha add
      {"add add",
       250,
       50,
       {int(bg.r + add(tex.r, 100) * a), int(bg.g + add(tex.g, 100) * a),
        std::min(255, int(bg.b + add(tex.b, 50) * a))}},
      // colour multiply, alpha blend: src * a + dst * (1 - a)
      {"multiply blend",
       450,
       50,
       {int(mul(tex.r, 100) * a + bg.r * (1 - a)), int(mul(tex.g, 100) * a + bg.g * (1 - a)),
        int(mul(tex.b, 50) * a + bg.b * (1 - a))}},
      {"add blend",
       650,
       50,
       {int(add(tex.r, 100) * a + bg.r * (1 - a)), int(add(tex.g, 100) * a + bg.g * (1 - a)),
        int(add(tex.b, 50) * a + bg.b * (1 - a))}},
      {"between the quads", 150, 50, bg},
      {"inside the clip", 100, 350, {255, 255, 255}},
      {"left of the clip", 25, 350, bg},
      {"right of the clip", 175, 350, bg},
      {"above the clip", 100, 280, bg},
      {"turned bar", 450, 430, {255, 0, 0}},
      {"where the bar was", 430, 400, bg},
      {"line", 200, 500, {0, 255, 0}},
      {"under the line", 200, 501, bg},
      {"above the line", 200, 499, bg},
  };
  for (const Expect& e : expects) ExpectNear(shot.At(e.x, e.y), e.want, e.what);
}

TEST_F(GlDrawing, TexturesSurviveTheSwitchToFullScreenAndBack) {
  const std::vector<uint8_t> tga = SolidTga(10, 200, 30, 255);
  const HTEXTURE t =
      hge_->Texture_Load(reinterpret_cast<const char*>(tga.data()), static_cast<DWORD>(tga.size()));
  ASSERT_NE(t, 0u);
  ASSERT_TRUE(platform::Video_SetWindowed(false));
  ASSERT_TRUE(platform::Video_SetWindowed(true));
  ASSERT_TRUE(hge_->Gfx_BeginScene());
  hge_->Gfx_Clear(0);
  const hgeQuad q = Rect(t, 0, 0, 800, 600, 0xFFFFFFFF, BLEND_DEFAULT);
  hge_->Gfx_RenderQuad(&q);
  hge_->Gfx_EndScene();
  const Bmp shot = Snapshot("switched.bmp");
  ASSERT_TRUE(shot.Valid());
  ExpectNear(shot.At(400, 300), {10, 200, 30}, "texture after the switch");
}

}  // namespace
