// The OpenGL backend on a real context (Xvfb with Mesa): blend modes, clipping, transforms,
// lines and the windowed switch, checked on the pixels of a snapshot; the letterbox and the
// mouse at other window sizes, the last picture after the game stops drawing, and the draw
// calls of a frame, checked on what reaches the window.
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "platform/batcher.h"
#include "platform/hge.h"
#include "platform/video.h"
#include "tests/support/snapshot_bmp.h"

// Every picture the backend sends to the window, read from the back buffer just before its
// swap (the linker routes the backend's swaps here): what the window shows, without reading
// the window, which other tests' windows on the same X server may cover.
struct Presented {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;  // bottom row first
};
Presented g_presented;

extern "C" void __real_SDL_GL_SwapWindow(SDL_Window* window);
extern "C" void __wrap_SDL_GL_SwapWindow(SDL_Window* window) {
  Presented& p = g_presented;
  SDL_GL_GetDrawableSize(window, &p.w, &p.h);
  p.rgba.resize(static_cast<size_t>(p.w) * p.h * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, p.w, p.h, GL_RGBA, GL_UNSIGNED_BYTE, p.rgba.data());
  __real_SDL_GL_SwapWindow(window);
}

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
  // Resizes the window and takes the events that follow, as the loop would.
  void Resize(int w, int h) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_SetWindowSize(window, w, h);
    int dw = 0, dh = 0;
    for (int tries = 0; tries < 200 && (dw != w || dh != h); ++tries) {
      SDL_Delay(5);
      Pump();
      SDL_GL_GetDrawableSize(window, &dw, &dh);
    }
    ASSERT_EQ(dw, w);
    ASSERT_EQ(dh, h);
  }
  void Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) platform::Video_HandleEvent(event);
  }
  void WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    event.window.event = static_cast<Uint8>(id);
    platform::Video_HandleEvent(event);
  }
  // A pixel of the last picture sent to the window, y from the top.
  Rgb WindowPixel(int x, int y) {
    const Presented& p = g_presented;
    if (x < 0 || y < 0 || x >= p.w || y >= p.h) return {-1, -1, -1};
    const uint8_t* px = &p.rgba[(static_cast<size_t>(p.h - 1 - y) * p.w + x) * 4];
    return {px[0], px[1], px[2]};
  }
  HTEXTURE Solid(uint8_t r, uint8_t g, uint8_t b) {
    const std::vector<uint8_t> tga = SolidTga(r, g, b, 255);
    return hge_->Texture_Load(reinterpret_cast<const char*>(tga.data()),
                              static_cast<DWORD>(tga.size()));
  }
  void Fill(HTEXTURE t, float x1, float y1, float x2, float y2) {
    const hgeQuad q = Rect(t, x1, y1, x2, y2, 0xFFFFFFFF, BLEND_DEFAULT);
    hge_->Gfx_RenderQuad(&q);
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

TEST_F(GlDrawing, SceneLetterboxesClipsAndMapsTheMouseAtOtherWindowSizes) {
  const HTEXTURE white = Solid(255, 255, 255), red = Solid(255, 0, 0);
  ASSERT_NE(red, 0u);
  struct Size {
    int w, h;
    platform::Rect box;  // where the scene must land
  } sizes[] = {{1000, 600, {100, 0, 800, 600}}, {400, 600, {0, 150, 400, 300}}};
  for (const Size& size : sizes) {
    SCOPED_TRACE(testing::Message() << size.w << " x " << size.h);
    Resize(size.w, size.h);
    // Mesa's software driver sizes its back buffer anew at a swap: the first frame after a
    // resize is cut to the old size, so the second one is checked.
    for (int frame = 0; frame < 2; ++frame) {
      ASSERT_TRUE(hge_->Gfx_BeginScene());
      hge_->Gfx_Clear(ARGB(0, 0, 0, 255));
      Fill(white, 0, 0, 100, 100);
      hge_->Gfx_SetClipping(700, 500, 100, 100);
      Fill(red, 0, 0, 800, 600);
      hge_->Gfx_SetClipping();
      hge_->Gfx_EndScene();
    }

    const platform::Rect& b = size.box;
    auto at = [&](float sx, float sy) {
      return WindowPixel(b.x + static_cast<int>(sx * b.w / 800),
                         b.y + static_cast<int>(sy * b.h / 600));
    };
    ExpectNear(at(50, 50), {255, 255, 255}, "the white corner");
    ExpectNear(at(400, 300), {0, 0, 255}, "the cleared middle");
    ExpectNear(at(750, 550), {255, 0, 0}, "inside the clip");
    ExpectNear(at(680, 550), {0, 0, 255}, "left of the clip");
    ExpectNear(at(750, 480), {0, 0, 255}, "above the clip");
    // The bars: left of the box, or above it.
    ExpectNear(b.x > 0 ? WindowPixel(b.x / 2, 300) : WindowPixel(200, b.y / 2), {0, 0, 0}, "bar");

    float sx = 0, sy = 0;
    EXPECT_TRUE(platform::Video_WindowToScene(b.x + b.w / 8.0f, b.y + b.h / 12.0f, &sx, &sy));
    EXPECT_NEAR(sx, 100, 0.01);
    EXPECT_NEAR(sy, 50, 0.01);
    EXPECT_FALSE(platform::Video_WindowToScene(b.x - 5.0f, b.y - 5.0f, &sx, &sy)) << "in a bar";

    // The snapshot is the scene at its own size, whatever the window's.
    const Bmp shot = Snapshot("resized.bmp");
    ASSERT_TRUE(shot.Valid());
    ExpectNear(shot.At(50, 50), {255, 255, 255}, "snapshot: the white corner");
    ExpectNear(shot.At(750, 550), {255, 0, 0}, "snapshot: inside the clip");
    ExpectNear(shot.At(690, 550), {0, 0, 255}, "snapshot: left of the clip");
  }
}

TEST_F(GlDrawing, TheLastPictureStaysAfterTheGameStopsDrawing) {
  const HTEXTURE green = Solid(0, 200, 0), grey = Solid(90, 90, 90);
  ASSERT_NE(grey, 0u);
  ASSERT_TRUE(hge_->Gfx_BeginScene());
  hge_->Gfx_Clear(ARGB(0, 255, 0, 255));
  hge_->Gfx_EndScene();
  // Focus goes; the still frame follows, clipped to its lower half, and is the last one.
  WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  ASSERT_TRUE(hge_->Gfx_BeginScene());
  hge_->Gfx_Clear(ARGB(0, 0, 0, 128));
  Fill(green, 0, 0, 400, 600);
  hge_->Gfx_SetClipping(0, 300, 800, 300);
  Fill(grey, 400, 0, 800, 600);
  hge_->Gfx_EndScene();
  hge_->Gfx_SetClipping();
  // The screen that drew it goes away with its textures.
  hge_->Texture_Free(green);
  hge_->Texture_Free(grey);

  struct Spot {
    const char* what;
    int x, y;
    Rgb want;
  } spots[] = {{"green half", 200, 300, {0, 200, 0}},
               {"grey, inside the clip", 780, 450, {90, 90, 90}},
               {"blue, above the clip", 780, 150, {0, 0, 128}}};

  // Something else covered the window: the expose draws the last picture again.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(1, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  WindowEvent(SDL_WINDOWEVENT_EXPOSED);
  for (const Spot& s : spots) ExpectNear(WindowPixel(s.x, s.y), s.want, s.what);

  const Bmp shot = Snapshot("still.bmp");
  ASSERT_TRUE(shot.Valid());
  for (const Spot& s : spots) ExpectNear(shot.At(s.x, s.y), s.want, s.what);

  // A resize while no frames run shows it letterboxed in the new size (drawn again on the
  // expose that follows a resize, as Mesa's software driver sizes its buffer at a swap).
  Resize(1000, 600);
  WindowEvent(SDL_WINDOWEVENT_EXPOSED);
  for (const Spot& s : spots) ExpectNear(WindowPixel(s.x + 100, s.y), s.want, s.what);
  ExpectNear(WindowPixel(50, 300), {0, 0, 0}, "the left bar");
  ExpectNear(WindowPixel(950, 300), {0, 0, 0}, "the right bar");

  // Mid-scene, before and after the next frame's clear, a snapshot shows the last picture.
  WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  ASSERT_TRUE(hge_->Gfx_BeginScene());
  hge_->Gfx_Clear(0xFFFFFFFF);
  const Bmp mid = Snapshot("mid.bmp");
  hge_->Gfx_EndScene();
  ASSERT_TRUE(mid.Valid());
  for (const Spot& s : spots) ExpectNear(mid.At(s.x, s.y), s.want, s.what);
}

TEST_F(GlDrawing, CountsTheDrawCallsOfTheLastFrame) {
  const HTEXTURE a = Solid(1, 2, 3), b = Solid(4, 5, 6);
  ASSERT_NE(b, 0u);
  struct Case {
    const char* what;
    std::function<void()> draw;
    int draw_calls;
  } cases[] = {
      {"nothing", [] {}, 0},
      {"runs of two textures, a line splitting the second",
       [&] {
         Fill(a, 0, 0, 10, 10);
         Fill(a, 20, 0, 30, 10);
         Fill(b, 0, 20, 10, 30);
         hge_->Gfx_RenderLine(0, 50, 100, 50, 0xFFFFFFFF);
         Fill(b, 40, 0, 50, 10);
       },
       4},
      {"one batch more than fits",
       [&] {
         for (int i = 0; i <= platform::Batcher::kMaxQuads; ++i) Fill(a, 0, 0, 1, 1);
       },
       2},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(hge_->Gfx_BeginScene());
    c.draw();
    hge_->Gfx_EndScene();
    EXPECT_EQ(platform::Video_DrawCalls(), c.draw_calls) << c.what;
  }
}

}  // namespace
