/*
 * Checks the pure arithmetic behind drawing, without a window or a graphics device: fitting the
 * 800 x 600 scene into a drawable, mapping the mouse back into it, placing sprites, clipping and
 * choosing blend modes. Each test walks a table of inputs with results worked out by hand. The
 * scene's y axis points down, which is why a positive angle turns clockwise.
 */
#include "platform/gfx_math.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/hge.h"

namespace platform {
namespace {

constexpr float kPi = 3.14159265f;

TEST(Letterbox, FitsKeepsAspectAndCentres) {
  struct Case {
    int dw, dh;
    Rect expected;
  } cases[] = {
      {800, 600, {0, 0, 800, 600}},        // same size
      {1920, 1080, {240, 0, 1440, 1080}},  // wide screen: bars left and right
      {800, 800, {0, 100, 800, 600}},      // tall: bars top and bottom
      {1600, 1200, {0, 0, 1600, 1200}},    // HiDPI window of 800 x 600
      {1366, 768, {171, 0, 1024, 768}},   {0, 600, {0, 0, 0, 0}},  // no drawable yet
  };
  // The smaller of the two ratios sets the scale and the rest is split evenly. For 1366 x 768 they
  // are 1.7075 and 1.28, so the picture is 1024 x 768 and starts at (1366 - 1024) / 2 = 171.
  for (const Case& c : cases) {
    EXPECT_EQ(Letterbox(800, 600, c.dw, c.dh), c.expected) << c.dw << "x" << c.dh;
  }
}

TEST(MapWindowToScene, UndoesLetterboxAndHiDpiRatio) {
  struct Case {
    int ww, wh, dw, dh;
    float wx, wy;
    float sx, sy;
    bool inside;
  } cases[] = {
      {800, 600, 800, 600, 10, 20, 10, 20, true},
      {800, 600, 800, 600, 800, 300, 800, 300, false},  // right edge is outside
      {1920, 1080, 1920, 1080, 240, 0, 0, 0, true},     // left corner of the picture
      {1920, 1080, 1920, 1080, 960, 540, 400, 300, true},
      {1920, 1080, 1920, 1080, 100, 540, -77.778f, 300, false},  // on the left bar
      // HiDPI: window coordinates are half the drawable's pixels.
      {800, 600, 1600, 1200, 400, 300, 400, 300, true},
      {960, 540, 1920, 1080, 120, 0, 0, 0, true},
      {960, 540, 1920, 1080, 840, 539, 800, 598.889f, false},
      {800, 800, 800, 800, 400, 50, 400, -50, false},  // on the top bar
  };
  for (const Case& c : cases) {
    float sx = 0, sy = 0;
    // The window point is first scaled to drawable pixels, then the bar is taken off and the scale
    // undone. At 840 in a 960-wide window on a 1920 drawable that is (1680 - 240) / 1.8 = 800,
    // just past the right edge.
    const bool inside = MapWindowToScene(800, 600, c.ww, c.wh, c.dw, c.dh, c.wx, c.wy, &sx, &sy);
    EXPECT_EQ(inside, c.inside) << c.ww << "x" << c.wh << " at " << c.wx << "," << c.wy;
    // The coordinates are checked for points outside too: on a bar they are still computed, and
    // may be negative or beyond the scene.
    EXPECT_NEAR(sx, c.sx, 0.01f) << c.ww << "x" << c.wh << " at " << c.wx << "," << c.wy;
    EXPECT_NEAR(sy, c.sy, 0.01f) << c.ww << "x" << c.wh << " at " << c.wx << "," << c.wy;
  }
}

TEST(MakeTransform, RotatesClockwiseScalesAndShiftsAboutCentre) {
  struct Case {
    TransformParams t;
    float px, py, qx, qy;
  } cases[] = {
      {{100, 100, 5, 5, 1.0f, 2, 0}, 30, 40, 30, 40},          // vscale 0: identity
      {{0, 0, 0, 0, 0, 1, 1}, 30, 40, 30, 40},                 // neutral
      {{100, 100, 10, -5, 0, 1, 1}, 100, 100, 110, 95},        // shift only
      {{100, 100, 0, 0, 0, 2, 3}, 110, 110, 120, 130},         // scale about (100, 100)
      {{100, 100, 0, 0, kPi / 2, 1, 1}, 110, 100, 100, 110},   // right of centre turns below
      {{100, 100, 0, 0, kPi / 2, 1, 1}, 100, 90, 110, 100},    // above turns right
      {{100, 100, 50, 0, kPi / 2, 2, 1}, 110, 100, 150, 120},  // scale before rotation
      {{0, 0, 0, 0, kPi, 1, 1}, 3, 4, -3, -4},
  };
  for (const Case& c : cases) {
    float qx = 0, qy = 0;
    // The order is scale, rotate, then shift. In the row with hscale 2 and a quarter turn, the
    // offset (10, 0) grows to (20, 0), turns to (0, 20) and lands on (150, 120) after the centre
    // and the shift of 50. Turning first would give (150, 110). A vscale of 0 switches the whole
    // transform off, shift and rotation included.
    MakeTransform(c.t).Apply(c.px, c.py, &qx, &qy);
    // The tolerance absorbs the rounding of kPi and of the float sine and cosine.
    EXPECT_NEAR(qx, c.qx, 1e-3f) << c.px << "," << c.py << " rot " << c.t.rot;
    EXPECT_NEAR(qy, c.qy, 1e-3f) << c.px << "," << c.py << " rot " << c.t.rot;
  }
}

TEST(MakeClip, AllZeroIsOffOtherwiseClampedToTarget) {
  struct Case {
    int x, y, w, h;
    ClipRect expected;
  } cases[] = {
      {0, 0, 0, 0, {false, 0, 0, 0, 0}},
      {10, 20, 30, 40, {true, 10, 20, 30, 40}},
      {-10, -20, 50, 60, {true, 0, 0, 40, 40}},
      {700, 500, 300, 300, {true, 700, 500, 100, 100}},
      {900, 10, 50, 50, {true, 800, 10, 0, 50}},  // wholly outside: clips everything
      {0, 0, 800, 600, {true, 0, 0, 800, 600}},
      {10, 10, -5, 20, {true, 10, 10, 0, 20}},
      {0, 0, 2147483647, 2147483647, {true, 0, 0, 800, 600}},
  };
  for (const Case& c : cases) {
    // Edges are clamped, not just sizes: from -10 with width 50 the right edge is 40, so 40
    // columns remain. An active clip of zero width hides everything, unlike the all-zero request,
    // which turns clipping off.
    EXPECT_EQ(MakeClip(c.x, c.y, c.w, c.h, 800, 600), c.expected)
        << c.x << "," << c.y << " " << c.w << "x" << c.h;
  }
}

TEST(BlendStateFor, BitOneColourAddBitTwoAlphaBlend) {
  EXPECT_EQ(BlendStateFor(BLEND_COLORMUL | BLEND_ALPHAADD), (BlendState{false, false}));
  EXPECT_EQ(BlendStateFor(BLEND_COLORADD | BLEND_ALPHAADD), (BlendState{true, false}));
  // The default multiplies colour and blends by alpha. The two flags are independent, so the four
  // checks cover every combination.
  EXPECT_EQ(BlendStateFor(BLEND_DEFAULT), (BlendState{false, true}));
  EXPECT_EQ(BlendStateFor(BLEND_COLORADD | BLEND_ALPHABLEND), (BlendState{true, true}));
}

}  // namespace
}  // namespace platform
