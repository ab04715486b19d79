// The render-state stacks, seen where they land: the colour of drawn sprites, the clipping
// rectangle and the transform the platform receives.
#include "engine/media/render_stack.h"

#include "engine/media/video.h"
#include "tests/engine_media/video_fixture.h"

namespace {

class RenderStack : public VideoFixture {
 protected:
  std::string EngineData() override {
    return R"(TEXTURES = {}
SPRITES = { white = { "", 4, 4, 255, 255, 255, 255, -1000, -1000, -1000, -1000,
                      -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000 } })";
  }
  void SetUp() override {
    VideoFixture::SetUp();
    white_ = VID_LoadSprite("white");
    ASSERT_GE(white_, 0);
  }
  // The colour a white sprite is drawn with now.
  DWORD DrawnColor() {
    VID_Draw(white_, 0, 0, 0);
    const auto q = Drawn();
    EXPECT_EQ(q.size(), 1u);
    return q.empty() ? 0 : q[0].v[2].col;
  }
  // The clip rectangle set last, or a default ClipRect while none has been recorded.
  platform::ClipRect Clip() {
    return log_->clips.empty() ? platform::ClipRect() : log_->clips.back();
  }

  int white_ = -1;
};

// A pushed colour takes effect only if its alpha is not above that of the current top. The last
// step, alpha 200 over 128, leaves 0x800000FF in force but still takes up a level, so the first
// pop shows the same colour again and four pops are needed to get back to white.
TEST_F(RenderStack, MostTransparentColourWinsAndPopsRestoreTheTint) {
  struct Step {
    TRV_Color push;
    DWORD top;
  } steps[] = {{{255, 255, 0, 0}, 0xFFFF0000},
               {{128, 0, 255, 0}, 0x8000FF00},
               {{128, 0, 0, 255}, 0x800000FF},  // equal alpha: the new colour
               {{200, 1, 2, 3}, 0x800000FF}};
  for (const Step& s : steps) {
    PushColor(s.push);
    EXPECT_EQ(DrawnColor(), s.top);
  }
  for (int i = 3; i > 0; --i) {
    PopColor();
    EXPECT_EQ(DrawnColor(), steps[i - 1].top) << i;
  }
  PopColor();
  EXPECT_EQ(DrawnColor(), 0xFFFFFFFFu);
  // An empty stack leaves a tint set directly alone.
  VID_SetGlobalColor(100, 255, 255, 255);
  PopColor();
  EXPECT_EQ(DrawnColor(), 0x64FFFFFFu);
  VID_ClearGlobalColor();
}

TEST_F(RenderStack, NestedViewportsMapIntoTheirParentAndPopSwitchesClippingOff) {
  // Viewport corners are inclusive, so 100 to 499 is 400 pixels wide and 100 to 399 is 300 high.
  PushViewport({100, 100, 499, 399});
  EXPECT_TRUE(Clip().on);
  EXPECT_EQ(Clip().x, 100);
  EXPECT_EQ(Clip().w, 400);
  EXPECT_EQ(Clip().h, 300);
  // The inner rectangle is given in coordinates of the full 800 by 600 screen and scaled into its
  // parent. The parent is half as wide and high, so 400 by 300 becomes 200 by 150, and the
  // inclusive right edge is 100 + 200 - 1 = 299.
  PushViewport({0, 0, 399, 299});
  const platform::ClipRect inner = Clip();
  EXPECT_EQ(inner.x, 100);
  EXPECT_EQ(inner.y, 100);
  EXPECT_EQ(inner.w, 200);
  EXPECT_EQ(inner.h, 150);
  EXPECT_EQ(MapToViewport({100, 100, 499, 399}, {0, 0, 399, 299}),
            (ViewportRect{100, 100, 299, 249}));
  PopViewport();
  EXPECT_EQ(Clip().w, 400);
  PopViewport();
  EXPECT_FALSE(Clip().on);
  PopViewport();  // empty: still off, nothing breaks
  EXPECT_FALSE(Clip().on);
}

// Transforms on the stack are not multiplied together. If they were, the first sprite would land
// at 2 * (100 - 10) + 15 = 195 instead of 100.
TEST_F(RenderStack, InnerTransformReplacesTheOuterUntilPopped) {
  PushTransform(10, 20, 5, 5, 0, 2, 2);
  PushTransform(0, 0, 100, 0, 0, 1, 1);
  VID_Draw(white_, 0, 0, 0);  // moved only by the inner transform
  PopTransform();
  VID_Draw(white_, 0, 0, 0);  // (0, 0) -> 2 * (0 - 10, 0 - 20) + (15, 25)
  PopTransform();
  ASSERT_FALSE(log_->transforms.empty());
  const platform::TransformParams last = log_->transforms.back();
  EXPECT_FLOAT_EQ(last.hscale, 1);
  EXPECT_FLOAT_EQ(last.vscale, 1);
  EXPECT_FLOAT_EQ(last.dx, 0);
  VID_Draw(white_, 0, 0, 0);
  const auto q = Drawn();
  ASSERT_EQ(q.size(), 3u);
  EXPECT_FLOAT_EQ(q[0].v[0].x, 100);
  EXPECT_FLOAT_EQ(q[0].v[0].y, 0);
  EXPECT_FLOAT_EQ(q[1].v[0].x, -5);
  EXPECT_FLOAT_EQ(q[1].v[0].y, -15);
  EXPECT_FLOAT_EQ(q[2].v[0].x, 0);
  EXPECT_FLOAT_EQ(q[2].v[2].x, 4);
}

TEST_F(RenderStack, ReapplyRestoresTheTopAfterDirectCalls) {
  PushColor({128, 255, 255, 255});
  PushTransform(0, 0, 50, 0, 0, 1, 1);
  // These direct calls change the tint and the transform but not the stacks, so the entries on top
  // are still there for the reapply calls to set again.
  VID_ClearGlobalColor();
  VID_SetTransform(0, 0, 0, 0, 0, 0, 0);
  ReapplyColor();
  ReapplyTransform();
  VID_Draw(white_, 0, 0, 0);
  const auto q = Drawn();
  ASSERT_EQ(q.size(), 1u);
  EXPECT_EQ(q[0].v[0].col, 0x80FFFFFFu);
  EXPECT_FLOAT_EQ(q[0].v[0].x, 50);
  PopTransform();
  PopColor();
}

}  // namespace
