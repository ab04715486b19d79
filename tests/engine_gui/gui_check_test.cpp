// The check-box record over frames of synthetic mouse input: stepping through its states,
// the pointer paths that do and do not count, and what it draws.
#include "engine/gui/gui_check.h"

#include "tests/engine_gui/gui_fixture.h"

namespace {

using gui_fixture::GuiFixture;

class CheckTest : public GuiFixture {
 protected:
  // c_three covers (50, 50) to (66, 66).
  void Step(GuiCheckRec& c, bool inside, bool down) {
    Frame(inside ? 55 : 10, inside ? 55 : 10, down);
    c.Update();
  }
  void Click(GuiCheckRec& c) {
    Step(c, true, false);
    Step(c, true, true);
    Step(c, true, false);
  }
};

TEST_F(CheckTest, ThreeClicksBringTheStateBack) {
  GuiCheckRec c;
  c.SetupFromLd("c_three");
  ASSERT_EQ(c.GetStateCount(), 3);
  EXPECT_EQ(c.GetState(), 0);
  Click(c);
  EXPECT_EQ(c.GetState(), 1);
  EXPECT_TRUE(c.WasClicked());
  Click(c);
  Click(c);
  EXPECT_EQ(c.GetState(), 0);
}

TEST_F(CheckTest, StatesOutsideTheLookGiveStateZero) {
  GuiCheckRec c;
  c.SetupFromLd("c_three");
  c.SetState(2);
  EXPECT_EQ(c.GetState(), 2);
  c.SetState(5);
  EXPECT_EQ(c.GetState(), 0);
  c.SetState(2);
  c.SetState(-1);
  EXPECT_EQ(c.GetState(), 0);
  // A one-state look placed "on" starts in its only state.
  GuiCheckRec one;
  one.SetupFromLd("c_one_on");
  EXPECT_EQ(one.GetState(), 0);
}

TEST_F(CheckTest, PressBegunOutsideCountsAndDraggingOffDoesNot) {
  GuiCheckRec c;
  c.SetupFromLd("c_three");
  Step(c, false, false);  // a record's action counts the button once it has seen it up
  Step(c, false, true);
  Step(c, true, true);
  EXPECT_TRUE(c.WasPressed());
  Step(c, true, false);
  EXPECT_TRUE(c.WasClicked());
  EXPECT_EQ(c.GetState(), 1);

  Step(c, true, true);
  Step(c, false, true);  // dropped: back to rest, no event
  EXPECT_FALSE(c.WasLeft());
  EXPECT_FALSE(c.WasClicked());
  EXPECT_EQ(c.GetAnimState(), GUI_REST);
  EXPECT_EQ(c.GetFrame(), 0);
  Step(c, false, false);
  EXPECT_EQ(c.GetState(), 1);
}

TEST_F(CheckTest, DrawsTheStateSpriteOfTheAnimationAndTheTextLeftAligned) {
  GuiCheckRec c;
  c.SetupFromLd("c_three");
  c.SetState(1);
  Drawn();
  c.Draw();  // rest: state 1's normal sprite, frame 0
  std::vector<platform::RecordedQuad> quads = Drawn();
  ASSERT_EQ(quads.size(), 5u);  // the box and "Show"
  EXPECT_EQ(TexelX(quads[0]), 80);
  EXPECT_FLOAT_EQ(quads[1].v[0].x, 50 + 20);  // rest text offset, left edge
  EXPECT_FLOAT_EQ(quads[1].v[0].y, 50 + 2);

  TIME_SetDelta(11);
  Step(c, true, false);  // hovering, and the animation climbs one frame in the same update
  c.Draw();
  quads = Drawn();
  EXPECT_EQ(TexelX(quads[0]), 80 + 16);      // normal sprite, frame 1
  EXPECT_FLOAT_EQ(quads[1].v[0].y, 50 + 3);  // hover offset
  TIME_SetDelta(0);
  Step(c, true, true);
  c.Draw();
  quads = Drawn();
  EXPECT_EQ(TexelX(quads[0]), 128);  // pressed sprite, frame 0
  EXPECT_FLOAT_EQ(quads[1].v[0].x, 50 + 21);
}

}  // namespace
