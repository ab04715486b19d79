/*
 * Checks sprites, animations and rectangles by the numbers they produce: drawing goes to a backend
 * that records quads in a log instead of showing them. The fixture opens a scene, a test draws,
 * and Drawn() closes the scene, takes the recorded quad and opens the next scene. The tests then
 * compare its corners, texture coordinates, colours and blend mode. Exactly one quad has to be
 * drawn before each call to Drawn(), and the rectangle test does without the fixture because it
 * draws nothing.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/hge_animation.h"
#include "platform/hge_rect.h"
#include "platform/hge_sprite.h"
#include "tests/platform/null_scene.h"

namespace {

constexpr float kPi = 3.14159265f;

// Corners run clockwise on screen from the top left: top left, top right, bottom right, bottom
// left, in the order of the quad's vertices.
struct Corners {
  float x[4], y[4];
};

class Sprites : public NullScene {
 protected:
  void SetUp() override {
    NullScene::SetUp();
    tex_ = hge_->Texture_Create(64, 32);
    ASSERT_TRUE(hge_->Gfx_BeginScene());
  }
  // Ends the scene and answers the one quad drawn since the last call.
  const platform::RecordedQuad& Drawn() {
    hge_->Gfx_EndScene();
    EXPECT_EQ(log_->quads.size(), 1u);
    // The quad is copied out before Reset() empties the log. The answer refers to last_, so the
    // next call overwrites it: finish checking one quad before asking for another. An empty log
    // gives a zeroed quad, so a failed count does not read past the end.
    last_ = log_->quads.empty() ? platform::RecordedQuad{} : log_->quads.back();
    log_->Reset();
    hge_->Gfx_BeginScene();
    return last_;
  }
  void ExpectCorners(const platform::RecordedQuad& q, const Corners& c) {
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(q.v[i].x, c.x[i], 1e-3) << "corner " << i;
      EXPECT_NEAR(q.v[i].y, c.y[i], 1e-3) << "corner " << i;
    }
  }

  HTEXTURE tex_ = 0;
  platform::RecordedQuad last_{};
};

TEST_F(Sprites, RenderPlacesTheHotSpotAndMapsTheRectangle) {
  hgeSprite s(tex_, 16, 8, 20, 10);
  s.SetHotSpot(5, 2);
  s.Render(100, 50);
  const platform::RecordedQuad& q = Drawn();
  // The hot spot lands on the given point: left is 100 - 5 = 95, right 95 + 20 = 115, top 50 - 2 =
  // 48 and bottom 48 + 10 = 58.
  ExpectCorners(q, {{95, 115, 115, 95}, {48, 48, 58, 58}});
  EXPECT_EQ(q.tex, tex_);
  EXPECT_EQ(q.blend, BLEND_DEFAULT);
  EXPECT_FLOAT_EQ(q.v[0].tx, 16.0f / 64);
  EXPECT_FLOAT_EQ(q.v[0].ty, 8.0f / 32);
  EXPECT_FLOAT_EQ(q.v[2].tx, 36.0f / 64);
  EXPECT_FLOAT_EQ(q.v[2].ty, 18.0f / 32);
  EXPECT_EQ(q.v[3].col, 0xFFFFFFFFu);
}

TEST_F(Sprites, RenderExTurnsAndScalesAboutTheHotSpot) {
  // Distances from the hot spot are scaled, then turned. At scale 2 the left edge is 100 - 5 * 2 =
  // 90 and the right 100 + 15 * 2 = 130. A quarter turn takes an offset (x, y) to (-y, x), so the
  // top left corner (-5, -2) becomes (2, -5) and lands at (102, 45).
  struct Case {
    float rot, hscale, vscale;
    Corners expected;
  } cases[] = {
      {0, 1, 0, {{95, 115, 115, 95}, {48, 48, 58, 58}}},
      {0, 2, 0, {{90, 130, 130, 90}, {46, 46, 66, 66}}},  // vscale 0 follows hscale
      {0, 2, 0.5f, {{90, 130, 130, 90}, {49, 49, 54, 54}}},
      // A quarter turn clockwise: the top edge becomes the right edge.
      {kPi / 2, 1, 0, {{102, 102, 92, 92}, {45, 65, 65, 45}}},
      {kPi, 1, 1, {{105, 85, 85, 105}, {52, 52, 42, 42}}},
  };
  hgeSprite s(tex_, 16, 8, 20, 10);
  s.SetHotSpot(5, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "rot " << c.rot << " scales " << c.hscale << "," << c.vscale);
    s.RenderEx(100, 50, c.rot, c.hscale, c.vscale);
    ExpectCorners(Drawn(), c.expected);
  }
}

TEST_F(Sprites, FlipsSwapTextureCoordinatesAndMirrorTheHotSpotOnlyWhenAsked) {
  hgeSprite s(tex_, 16, 8, 20, 10);
  s.SetHotSpot(5, 2);
  // Without the third argument only the texture coordinates swap: the left corners now read the
  // right edge, (16 + 20) / 64.
  s.SetFlip(true, false);
  s.Render(100, 50);
  const platform::RecordedQuad& h = Drawn();
  EXPECT_FLOAT_EQ(h.v[0].tx, 36.0f / 64);
  EXPECT_FLOAT_EQ(h.v[1].tx, 16.0f / 64);
  EXPECT_FLOAT_EQ(h.v[0].ty, 8.0f / 32);
  EXPECT_FLOAT_EQ(h.v[0].x, 95);  // the hot spot stayed

  s.SetFlip(true, true, true);  // x already flipped: only y mirrors the hot spot
  float hx = 0, hy = 0;
  s.GetHotSpot(&hx, &hy);
  EXPECT_FLOAT_EQ(hx, 5);
  EXPECT_FLOAT_EQ(hy, 8);
  // Clearing a flip is a change as well, so x mirrors to 20 - 5 = 15, while y keeps its flip and
  // its hot spot. The left edge is then drawn at 100 - 15 = 85.
  s.SetFlip(false, true, true);
  s.GetHotSpot(&hx, &hy);
  EXPECT_FLOAT_EQ(hx, 15);
  bool fx = true, fy = false;
  s.GetFlip(&fx, &fy);
  EXPECT_FALSE(fx);
  EXPECT_TRUE(fy);
  s.Render(100, 50);
  const platform::RecordedQuad& v = Drawn();
  EXPECT_FLOAT_EQ(v.v[0].ty, 18.0f / 32);
  EXPECT_FLOAT_EQ(v.v[3].ty, 8.0f / 32);
  EXPECT_FLOAT_EQ(v.v[0].x, 85);
}

TEST_F(Sprites, CornerColoursBlendAndCopies) {
  hgeSprite s(tex_, 0, 0, 8, 8);
  s.SetColor(0x80FF0000);
  // Without an index SetColor sets all four corners, so it has to come before the call that
  // changes corner 2 alone.
  s.SetColor(0xFF00FF00, 2);
  s.SetBlendMode(BLEND_COLORADD);
  EXPECT_EQ(s.GetColor(0), 0x80FF0000u);
  EXPECT_EQ(s.GetColor(2), 0xFF00FF00u);
  EXPECT_EQ(s.GetBlendMode(), BLEND_COLORADD);
  hgeSprite copy(s);
  s.SetColor(0);  // the copy keeps its own colours
  copy.Render4V(0, 0, 10, 1, 11, 12, 2, 13);
  const platform::RecordedQuad& q = Drawn();
  const DWORD expected[4] = {0x80FF0000, 0x80FF0000, 0xFF00FF00, 0x80FF0000};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(q.v[i].col, expected[i]) << "corner " << i;
  EXPECT_EQ(q.blend, BLEND_COLORADD);
  ExpectCorners(q, {{0, 10, 11, 2}, {0, 1, 12, 13}});
}

TEST_F(Sprites, UntexturedSpriteAndNewRectangle) {
  hgeSprite s(0, 0, 0, 30, 20);
  // The last two arguments are the opposite corner, not a size: the quad ends at x 50, not at 60.
  s.RenderStretch(10, 10, 50, 20);
  const platform::RecordedQuad& q = Drawn();
  EXPECT_EQ(q.tex, 0u);
  ExpectCorners(q, {{10, 50, 50, 10}, {10, 10, 20, 20}});
  s.SetTexture(tex_);
  // A new rectangle also resizes the sprite, so the width and height follow without a separate
  // call.
  s.SetTextureRect(32, 16, 8, 4);
  EXPECT_FLOAT_EQ(s.GetWidth(), 8);
  EXPECT_FLOAT_EQ(s.GetHeight(), 4);
  s.Render(0, 0);
  const platform::RecordedQuad& t = Drawn();
  EXPECT_EQ(t.tex, tex_);
  EXPECT_FLOAT_EQ(t.v[0].tx, 0.5f);
  EXPECT_FLOAT_EQ(t.v[2].ty, 20.0f / 32);
}

TEST_F(Sprites, AnimationFramesRunRightwardsThenWrapToTheLeftEdge) {
  const HTEXTURE strip = hge_->Texture_Create(100, 64);
  hgeAnimation a(strip, 7, 1, 40, 0, 30, 16);
  EXPECT_EQ(a.GetFrames(), 7);
  // Two frames fit right of x 40, then three to a row from the left edge.
  // Counters run far past the frame count, both ways.
  struct Case {
    int frame;
    float x, y;
  } cases[] = {{0, 40, 0},         {1, 70, 0},         {2, 0, 16},       {4, 60, 16},
               {5, 0, 32},         {6, 30, 32},        {-1, 30, 32},     {9, 0, 16},
               {-8, 30, 32},       {1000003, 60, 16},  {INT_MAX, 70, 0}, {INT_MIN, 0, 32},
               {-1000003, 30, 16}, {7 * 300000, 40, 0}};
  // Frame numbers wrap into 0..6, negative ones too: -1 is frame 6, and 1000003 = 7 * 142857 + 4
  // is frame 4. Frames 0 and 1 fill the first row, so frame 4 is the third in the second row, at x
  // 60, y 16.
  for (const Case& c : cases) {
    a.SetFrame(c.frame);
    float x, y, w, h;
    a.GetTextureRect(&x, &y, &w, &h);
    EXPECT_FLOAT_EQ(x, c.x) << "frame " << c.frame;
    EXPECT_FLOAT_EQ(y, c.y) << "frame " << c.frame;
    EXPECT_FLOAT_EQ(w, 30);
    EXPECT_FLOAT_EQ(h, 16);
  }
  a.SetFrame(1);
  a.SetTextureRect(10, 20, 30, 16);  // moves the first frame; frame 1 follows it
  float x, y, w, h;
  a.GetTextureRect(&x, &y, &w, &h);
  EXPECT_FLOAT_EQ(x, 40);
  EXPECT_FLOAT_EQ(y, 20);
  // With the first frame at x 10, three frames fit its row (10, 40, 70, ending at 100), so frame 3
  // opens the next row at x 0, y 20 + 16 = 36.
  a.SetFrame(3);
  a.Render(0, 0);
  const platform::RecordedQuad& q = Drawn();
  EXPECT_FLOAT_EQ(q.v[0].tx, 0);
  EXPECT_FLOAT_EQ(q.v[0].ty, 36.0f / 64);
}

TEST_F(Sprites, AnimationGivenATextureLaterMovesItsFrameToTheTexturesCell) {
  // Without a texture nothing wraps; the strip's row breaks come with the texture.
  hgeAnimation a(0, 7, 1, 40, 0, 30, 16);
  // With no width to wrap at, frame 4 lies at 40 + 4 * 30 = 160.
  a.SetFrame(4);
  float x, y, w, h;
  a.GetTextureRect(&x, &y, &w, &h);
  EXPECT_FLOAT_EQ(x, 160);
  EXPECT_FLOAT_EQ(y, 0);
  // No SetFrame follows, so SetTexture itself has to place the current frame again.
  a.SetTexture(hge_->Texture_Create(100, 64));
  a.GetTextureRect(&x, &y, &w, &h);
  EXPECT_FLOAT_EQ(x, 60);
  EXPECT_FLOAT_EQ(y, 16);
  a.Render(0, 0);
  const platform::RecordedQuad& q = Drawn();
  EXPECT_FLOAT_EQ(q.v[0].tx, 0.6f);
  EXPECT_FLOAT_EQ(q.v[2].ty, 0.5f);
}

TEST_F(Sprites, AnimationsFirstFrameKeepsItsRectanglePastTheRightEdge) {
  hgeAnimation a(tex_, 3, 1, 50, 0, 20, 8);  // 50 + 20 passes the 64 wide texture
  // Going away and back makes SetFrame work out frame 0 again, instead of reading what the
  // constructor left.
  a.SetFrame(1);
  a.SetFrame(0);
  float x, y, w, h;
  a.GetTextureRect(&x, &y, &w, &h);
  EXPECT_FLOAT_EQ(x, 50);
  EXPECT_FLOAT_EQ(y, 0);
  a.SetFrame(2);  // the rows below hold 3 frames from the left edge
  a.GetTextureRect(&x, &y, &w, &h);
  EXPECT_FLOAT_EQ(x, 20);
  EXPECT_FLOAT_EQ(y, 8);
}

TEST_F(Sprites, DrawsAfterChangesUseTheNewRectangleColourAndTurn) {
  hgeSprite s(tex_, 0, 0, 16, 8);
  s.RenderEx(0, 0, kPi / 2);
  // The turned quad is thrown away, but it has to be taken, or the next call would find two quads
  // in the log.
  Drawn();
  // Each change lands in the next quad, the turn included (back to none).
  s.SetTextureRect(16, 8, 16, 8);
  s.SetColor(0x12345678, 3);
  s.SetBlendMode(BLEND_COLORADD);
  s.RenderEx(10, 20, 0);
  const platform::RecordedQuad& q = Drawn();
  ExpectCorners(q, {{10, 26, 26, 10}, {20, 20, 28, 28}});
  EXPECT_FLOAT_EQ(q.v[0].tx, 0.25f);
  EXPECT_FLOAT_EQ(q.v[2].ty, 0.5f);
  EXPECT_EQ(q.v[3].col, 0x12345678u);
  EXPECT_EQ(q.v[0].col, 0xFFFFFFFFu);
  EXPECT_EQ(q.blend, BLEND_COLORADD);
  // A copy draws the same quad.
  hgeSprite copy(tex_, 0, 0, 1, 1);
  // The copy was built with another rectangle, so the matching quad can only come from the
  // assignment.
  copy = s;
  copy.RenderEx(10, 20, 0);
  const platform::RecordedQuad& c = Drawn();
  ExpectCorners(c, {{10, 26, 26, 10}, {20, 20, 28, 28}});
  EXPECT_EQ(c.v[3].col, 0x12345678u);
  EXPECT_FLOAT_EQ(c.v[0].tx, 0.25f);
}

TEST(HgeRect, PointTestIsHalfOpen) {
  hgeRect r;
  r.Set(10, 20, 30, 40);
  struct Case {
    float x, y;
    bool inside;
  } cases[] = {{10, 20, true},  {29.9f, 39.9f, true}, {30, 25, false},
               {15, 40, false}, {9.99f, 25, false},   {15, 19.99f, false}};
  // Left and top edges count as inside, right and bottom as outside, so a point on the edge
  // between two adjoining rectangles belongs to just one of them.
  for (const Case& c : cases) EXPECT_EQ(r.TestPoint(c.x, c.y), c.inside) << c.x << "," << c.y;
}

}  // namespace
