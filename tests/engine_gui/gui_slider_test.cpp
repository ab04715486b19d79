// The slider record: the mapping between value and knob pixel, dragging over frames of
// synthetic mouse input with clamping at both ends, the placed sliders refused for a range
// that would divide by zero, and the filled part of the bar.
#include "engine/gui/gui_slider.h"

#include "tests/engine_gui/gui_fixture.h"

namespace {

using gui_fixture::GuiFixture;

class SliderTest : public GuiFixture {
 protected:
  std::string ExtraData() override {
    return R"(
gui_ld.SLIDERS.s_one = { "sld", 0, 0, 1, 0, 1, 0, true }
gui_ld.SLIDERS.s_outside = { "sld", 0, 0, 1, 0, 11, 11, true }
gui_ld.SLIDERS.s_offset = { "sld", 0, 0, 1, 10, 21, 15, true }
gui_ld.SLIDERS.s_plain = { "sld1", 200, 500, 1, 0, 11, 5, true }
)";
  }
  // s_vol: bar at (200, 500), travel 100, knob 10 x 10 at (200 + knob, 500).
  void Step(GuiSliderRec& s, int x, bool down) {
    Frame(x, 505, down);
    s.Update();
  }
};

TEST_F(SliderTest, ValueAndKnobMapBothWays) {
  GuiSliderRec s;
  s.SetupFromLd("s_vol");  // 0 to 10, starts at 5
  EXPECT_EQ(s.GetValue(), 5);
  EXPECT_EQ(s.GetKnob(), 50);
  s.SetValue(10);
  EXPECT_EQ(s.GetKnob(), 100);
  s.SetValue(11);
  s.SetValue(-1);
  EXPECT_EQ(s.GetValue(), 10);
  EXPECT_EQ(s.GetKnob(), 100);
  s.SetRange(0, 1, 0);  // one value only: refused
  EXPECT_EQ(s.GetValue(), 10);

  // Dragged knob pixels read back rounded, an exact half down: 55 is 5.5, 56 is 5.6.
  const std::pair<int, int> cases[] = {{55, 5}, {56, 6}, {0, 0}, {100, 10}, {4, 0}, {6, 1}};
  for (const auto& [knob, value] : cases) {
    s.SetValue(0);
    Step(s, 205, false);
    Step(s, 205, true);  // the knob at 0 spans 200 to 210; the travel runs 205 to 305
    Step(s, 205 + knob, true);
    Step(s, 205 + knob, false);
    EXPECT_EQ(s.GetKnob(), knob);
    EXPECT_EQ(s.GetValue(), value) << "knob " << knob;
  }
}

TEST_F(SliderTest, DragClampsAtBothEndsAndEndsAtTheReleaseAnywhere) {
  GuiSliderRec s;
  s.SetupFromLd("s_vol");  // knob at 50: covers 250 to 260
  Step(s, 150, false);
  Step(s, 150, true);  // pressed outside the knob
  EXPECT_FALSE(s.IsDragging());
  Step(s, 255, true);  // moved onto it while held: the drag starts
  EXPECT_TRUE(s.IsDragging());
  EXPECT_TRUE(s.WasPressed());
  Step(s, 275, true);
  EXPECT_EQ(s.GetKnob(), 70);
  Step(s, 400, true);  // past the right end (305): pinned at the travel
  EXPECT_EQ(s.GetKnob(), 100);
  EXPECT_EQ(s.GetValue(), 10);
  EXPECT_TRUE(s.IsDragging());
  Step(s, 295, true);  // back inside: moved by the motion from the last anchor (275)
  EXPECT_EQ(s.GetKnob(), 100);
  Step(s, 285, true);
  EXPECT_EQ(s.GetKnob(), 90);
  Step(s, 100, true);  // past the left end (205)
  EXPECT_EQ(s.GetKnob(), 0);
  Step(s, 100, false);  // released far from the knob
  EXPECT_FALSE(s.IsDragging());
  EXPECT_TRUE(s.WasClicked());
  EXPECT_EQ(s.GetValue(), 0);
}

TEST_F(SliderTest, RangesThatWouldDivideByZeroAreRefusedByName) {
  EXPECT_EQ(GUI_SLIDER_FindLd("s_one"), -1);
  EXPECT_TRUE(Logged("placed s_one is left out: value [6] leaves fewer than two values"));
  EXPECT_EQ(GUI_SLIDER_FindLd("s_outside"), -1);
  EXPECT_TRUE(Logged("placed s_outside is left out: value [7] is outside minimum"));
  EXPECT_TRUE(Logged("3 gui local sliders has been loaded"));
}

TEST_F(SliderTest, ValuesCountFromTheMinimum) {
  GuiSliderRec s;
  s.SetupFromLd("s_offset");  // 10 to 20, starts at 15
  EXPECT_EQ(s.GetKnob(), 50);
  s.SetValue(20);
  EXPECT_EQ(s.GetKnob(), 100);
  s.SetValue(9);
  EXPECT_EQ(s.GetValue(), 20);
}

TEST_F(SliderTest, BarFillsUpToTheKnob) {
  GuiSliderRec s;
  s.SetupFromLd("s_vol");
  Drawn();
  s.Draw();
  std::vector<platform::RecordedQuad> quads = SpriteQuads();
  ASSERT_EQ(quads.size(), 3u);       // empty bar, fill, knob
  EXPECT_EQ(TexelX(quads[1]), 110);  // the second frame's place
  EXPECT_FLOAT_EQ(quads[1].v[1].x - quads[1].v[0].x, 50 + 110 - 100 - 1);
  EXPECT_FLOAT_EQ(quads[2].v[0].x, 250);

  s.SetValue(0);
  s.Draw();
  quads = SpriteQuads();
  ASSERT_EQ(quads.size(), 2u);                              // no fill at 0
  EXPECT_FLOAT_EQ(quads[0].v[1].x - quads[0].v[0].x, 110);  // the rectangle came back

  GuiSliderRec plain;
  plain.SetupFromLd("s_plain");  // one-frame bar: the fill is its own left part
  plain.Draw();
  quads = SpriteQuads();
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(TexelX(quads[1]), 0);
}

}  // namespace
