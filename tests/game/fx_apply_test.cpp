/*
 * Checks that an image given an effect's colour is drawn in it: the effect's channels are applied
 * to the widget, the widget is drawn, and the vertices of its single quad are compared channel by
 * channel.
 */
#include "game/core/fx_apply.h"

#include <gtest/gtest.h>

#include "engine/gui/trv_gui_image.h"
#include "engine/media/fx.h"
#include "tests/engine_gui/widget_fixture.h"

namespace {

class FxApplyTest : public WidgetFixture {
 protected:
  // "tint": a steady (128, 64, 32, 16); "slide": 50 px to the right, 20 down.
  std::string EngineData() override {
    return std::string(widget_fixture::kEngineData) + R"(
local function steady(v) return { type = 1, param = 0, data = { 0, v, v, 1, v, v } } end
FX.tint = { color_a = steady(128), color_r = steady(64), color_g = steady(32),
            color_b = steady(16) }
)";
  }
};

TEST_F(FxApplyTest, WidgetIsDrawnInTheEffectsColour) {
  TRV_GUIImage image("plain");
  const CFX fx("tint", FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN);
  applyFxColorToGui(image, fx);
  // This result is dropped, so that the count of one quad below covers the image's draw alone.
  Drawn();
  image.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 0);
  const auto quads = Drawn();
  ASSERT_EQ(quads.size(), 1u);
  for (const hgeVertex& v : quads[0].v) {
    // The four channels have different values, so two of them swapped on the way would fail here.
    EXPECT_EQ(GETA(v.col), 128u);
    EXPECT_EQ(GETR(v.col), 64u);
    EXPECT_EQ(GETG(v.col), 32u);
    EXPECT_EQ(GETB(v.col), 16u);
  }
}

}  // namespace
