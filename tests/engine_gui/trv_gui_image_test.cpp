// The image widget: its half-open hover rectangle from the sprite or an explicit one, its
// drawing with its own rotation and scales, the fade, and descriptions that are missing.
#include "engine/gui/trv_gui_image.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/gui/trv_gui_button.h"
#include "tests/engine_gui/widget_fixture.h"

namespace {

class Image : public WidgetFixture {
 protected:
  // The cursor at (x, y) for one frame, then the image's hover test.
  void Hover(TRV_GUIImage& image, int x, int y) {
    MoveMouse(x, y);
    Frame();
    image.Process();
  }
  bool InsideAt(TRV_GUIImage& image, int x, int y) {
    Hover(image, 700, 500);  // well outside every rectangle below
    Hover(image, x, y);
    return image.IsCovered();
  }
};

// A sprite shared by name with a look or a font outlives an image or sprite object on it:
// the holder still draws its own picture, and a sprite made afterwards takes another slot.
TEST_F(Image, SpriteSharedWithALookOrAFontOutlivesAnObjectOnIt) {
  TRV_GUIButton button("button");  // its look draws "box" (20 x 10) at (10, 20)
  const struct {
    const char* what;
    std::function<void()> draw, makeAndDrop;
    float width;
  } cases[] = {
      {"button look", [&] { button.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 0); },
       [] { TRV_GUIImage image("plain"); }, 20},
      {"font sheet", [] { FNT_Print(0, 0, "tiny", 1, "A"); }, [] { TRV_Sprite sheet("glyphs"); },
       8},
  };
  const int n = -1000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.draw();
    Drawn();
    c.makeAndDrop();
    EXPECT_GE(VID_CreateSprite(7, 7, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n), 0);
    c.draw();
    const std::vector<platform::RecordedQuad> quads = Drawn();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NE(quads[0].tex, 0u);
    EXPECT_FLOAT_EQ(quads[0].v[1].x - quads[0].v[0].x, c.width);
  }
  // Deleting the look's graphics leaves a sprite object on the same sprite drawn.
  TRV_Sprite box("box");
  ASSERT_EQ(GUI_BUTTON_DeleteGraphics("look"), 1);
  EXPECT_EQ(VID_GetSpriteHolders(box.GetId()), 1);
  box.Draw(0, 0, 0, 1, 0);
  const std::vector<platform::RecordedQuad> quads = Drawn();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_NE(quads[0].tex, 0u);
}

TEST_F(Image, HoverRectangleIsHalfOpen) {
  TRV_GUIImage plain("plain");  // 20 x 10 at (100, 50)
  TRV_GUIImage hot("hot");      // hot spot (5, 2), scale 2: 90..130 x 46..66
  const struct {
    TRV_GUIImage* image;
    int x, y;
    bool inside;
  } cases[] = {
      {&plain, 100, 50, true},  {&plain, 119, 59, true}, {&plain, 120, 55, false},
      {&plain, 110, 60, false}, {&plain, 99, 55, false}, {&plain, 110, 49, false},
      {&hot, 90, 46, true},     {&hot, 129, 65, true},   {&hot, 130, 50, false},
      {&hot, 100, 66, false},   {&hot, 89, 50, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InsideAt(*c.image, c.x, c.y), c.inside) << c.x << ", " << c.y;
  }
}

TEST_F(Image, EnteredAndLeftHoldUntilTheNextProcess) {
  TRV_GUIImage image("plain");
  Hover(image, 10, 10);
  EXPECT_FALSE(image.WasEntered());
  Hover(image, 105, 55);
  EXPECT_TRUE(image.WasEntered());
  EXPECT_TRUE(image.WasEntered()) << "asked again in the same frame";
  EXPECT_FALSE(image.WasPressed());
  Hover(image, 106, 55);
  EXPECT_FALSE(image.WasEntered());
  EXPECT_TRUE(image.IsCovered());
  Hover(image, 10, 10);
  EXPECT_TRUE(image.WasLeft());
  EXPECT_FALSE(image.IsCovered());
  Hover(image, 11, 10);
  EXPECT_FALSE(image.WasLeft());
}

TEST_F(Image, ExplicitHitRectangleReplacesTheSpriteBounds) {
  TRV_GUIImage image("plain");
  image.SetHitRect(0, 0, 10, 10);
  Hover(image, 5, 5);
  EXPECT_TRUE(image.WasEntered()) << "entered on the first frame, outside the sprite";
  Hover(image, 105, 55);
  EXPECT_TRUE(image.WasLeft()) << "the sprite itself no longer counts";
}

TEST_F(Image, WithoutSpriteKeepsItsFlags) {
  TRV_GUIImage image("plain");
  Hover(image, 105, 55);
  ASSERT_TRUE(image.IsCovered());
  image.SetSprite(nullptr);
  Hover(image, 10, 10);
  EXPECT_TRUE(image.IsCovered());
  EXPECT_TRUE(image.WasEntered());
  image.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 0);
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(Image, DrawsWithItsOwnRotationAndScalesAtItsPlaceOrAGivenOne) {
  TRV_GUIImage image("plain");
  image.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 2, 0);  // vertical scale follows: 40 x 20
  std::vector<platform::RecordedQuad> quads = Drawn();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_FLOAT_EQ(quads[0].v[0].x, 100);
  EXPECT_FLOAT_EQ(quads[0].v[0].y, 50);
  EXPECT_FLOAT_EQ(quads[0].v[2].x, 140);
  EXPECT_FLOAT_EQ(quads[0].v[2].y, 70);

  image.Draw(10, 20, 90, 1, 0);  // turned a quarter about (10, 20)
  quads = Drawn();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_NEAR(quads[0].v[1].x, 10, 1e-3);
  EXPECT_NEAR(quads[0].v[1].y, 40, 1e-3);
  EXPECT_EQ(image.GetScreenX(), 100);
}

TEST_F(Image, FadesWhenAskedAndLeavesTheSharedSpriteWhite) {
  TRV_GUIImage image("plain");
  image.SetVisible(false, 300);
  std::vector<int> alphas;
  for (int i = 0; i < 4; ++i) {
    TIME_SetDelta(100);
    image.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 0);
    const std::vector<int> drawn = DrawnAlphas();
    alphas.push_back(drawn.empty() ? -1 : drawn[0]);
  }
  EXPECT_EQ(alphas, (std::vector<int>{170, 85, 0, -1}));

  TRV_GUIImage hidden("hidden");
  hidden.SetVisible(true, 200);
  TIME_SetDelta(100);
  hidden.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 0);
  EXPECT_EQ(DrawnAlphas(), std::vector<int>{127}) << "fades in from hidden";

  TRV_Sprite other("box");
  other.Draw(0, 0, 0, 1, 0);
  EXPECT_EQ(DrawnAlphas(), std::vector<int>{255});
}

TEST_F(Image, MissingPartsOfTheDescription) {
  TRV_GUIImage missing("no_such_image");
  EXPECT_EQ(missing.GetSprite(), nullptr);
  EXPECT_EQ(missing.GetX(), 0);
  missing.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 0);
  EXPECT_TRUE(Drawn().empty());
  EXPECT_NE(LogText().find("image \"no_such_image\" was not found"), std::string::npos);

  TRV_GUIImage unknown("unknown_sprite");  // the factory's red placeholder
  unknown.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 0);
  std::vector<platform::RecordedQuad> quads = Drawn();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].tex, 0u);
  EXPECT_FLOAT_EQ(quads[0].v[2].x - quads[0].v[0].x, 25);

  TRV_GUIImage noColor("no_color");
  noColor.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 0);
  EXPECT_EQ(DrawnAlphas(), std::vector<int>{255}) << "a missing colour keeps white";
}

}  // namespace
