// The record widgets driven by synthetic mouse input: events handed out once or answered
// every time, disabled behaviour, sounds, the visibility fade and drawing at a given place.
#include <gtest/gtest.h>

#include "engine/gui/trv_gui_button.h"
#include "engine/gui/trv_gui_check.h"
#include "engine/gui/trv_gui_edit.h"
#include "engine/gui/trv_gui_list.h"
#include "engine/gui/trv_gui_slider.h"
#include "tests/engine_gui/widget_fixture.h"

namespace {

// Feeds synthetic mouse input to the button, check, edit, list and slider widgets and checks their
// answers, logged sounds and recorded quads. Step runs one frame in a fixed order: events are
// queued, Frame takes them in, then the widget's Process reacts, so queries made after Step see
// that frame's state. Drawing tests skip Step and set the frame time themselves, because fades
// advance in Draw. Drawn and DrawnAlphas share one record of quads and empty it on reading, so
// each draw is read before the next one.
class Widgets : public WidgetFixture {
 protected:
  // A frame with the mouse at (x, y), the left button as given, then the widget's Process.
  template <class W>
  void Step(W& w, int x, int y, bool down) {
    MoveMouse(x, y);
    // A button event is sent only when the state changes, so holding for several steps gives one
    // press. held_ belongs to the fixture, so it carries over between widgets in one test.
    if (down != held_) LeftButton(down, x, y);
    held_ = down;
    Frame();
    w.Process();
  }
  bool held_ = false;
};

TEST_F(Widgets, ConstructorsTakeThePlacedPositionAndSounds) {
  TRV_GUIButton button("button");
  TRV_GUICheck check("check");
  TRV_GUIEdit edit("edit");
  TRV_GUIList list("list");
  TRV_GUISlider slider("slider");
  const struct {
    TRV_GUIelement* w;
    float x, y;
  } cases[] = {{&button, 10, 20},
               {&check, 200, 100},
               {&edit, 200, 200},
               {&list, 300, 300},
               {&slider, 400, 400}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.w->GetX(), c.x);
    EXPECT_EQ(c.w->GetY(), c.y);
    EXPECT_EQ(c.w->GetScreenX(), static_cast<int>(c.x));
    EXPECT_EQ(c.w->GetScreenY(), static_cast<int>(c.y));
  }
  EXPECT_TRUE(button.Record().IsSetUp());
  // The value comes from the slider's placed entry, which starts at 50.
  EXPECT_EQ(slider.Record().GetValue(), 50);
  EXPECT_EQ(list.Record().GetSelected(), 0);
}

TEST_F(Widgets, UnknownNameLeavesTheRecordNotSetUp) {
  TRV_GUIButton button("no_such_button");
  EXPECT_FALSE(button.Record().IsSetUp());
  // Process and Draw must still be callable on a record that was not set up, and draw nothing.
  button.Process();
  button.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 0);
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(Widgets, ButtonReportsEnteredPressedClickedAndLeft) {
  TRV_GUIButton button("button");
  // Starts away from the button, so that moving over it later counts as entering.
  Step(button, 0, 0, false);
  EXPECT_FALSE(button.IsCovered());

  bool entered = false, pressed = false, clicked = false, left = false;
  // Over the button (10..30, 20..30); press, release, then away. Events are one frame each,
  // so gather them over a few frames per phase.
  for (int i = 0; i < 3; ++i) {
    Step(button, 15, 25, false);
    entered |= button.WasEntered();
  }
  EXPECT_TRUE(entered);
  EXPECT_TRUE(button.IsCovered());
  for (int i = 0; i < 3; ++i) {
    Step(button, 15, 25, true);
    if (button.WasPressed()) {
      pressed = true;
      // Asked again in the same frame, the query must say no, because the first call used up the
      // press.
      EXPECT_FALSE(button.WasPressed()) << "a press is handed out once";
    }
  }
  for (int i = 0; i < 3; ++i) {
    Step(button, 15, 25, false);
    if (button.WasClicked()) {
      clicked = true;
      EXPECT_FALSE(button.WasClicked()) << "a click is handed out once";
    }
  }
  for (int i = 0; i < 3; ++i) {
    Step(button, 100, 100, false);
    left |= button.WasLeft();
  }
  EXPECT_TRUE(pressed);
  EXPECT_TRUE(clicked);
  EXPECT_TRUE(left);
  EXPECT_FALSE(button.IsCovered());
  // The cursor rested on the button for many frames, yet each sound is played once.
  EXPECT_EQ(Count("sound [snd_cover]"), 1u);
  EXPECT_EQ(Count("sound [snd_click]"), 1u);
}

TEST_F(Widgets, DisabledButtonReportsNothingAndPlaysNothing) {
  TRV_GUIButton button("button");
  // Covers the button before it is disabled, so a cover left over from this frame would show up
  // below.
  Step(button, 15, 25, false);
  ASSERT_TRUE(button.IsCovered());
  button.SetEnabled(false);
  for (int i = 0; i < 3; ++i) {
    // The button is down only in the middle frame, so the three steps make up a full press and
    // release.
    Step(button, 15, 25, i == 1);
    EXPECT_FALSE(button.WasEntered());
    EXPECT_FALSE(button.WasPressed());
    EXPECT_FALSE(button.WasClicked());
    EXPECT_FALSE(button.IsCovered()) << "no stale cover while disabled";
  }
  EXPECT_EQ(Count("sound [snd_click]"), 0u);
  button.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 0);
  EXPECT_EQ(DrawnAlphas(), std::vector<int>{255}) << "no disabled look";
}

TEST_F(Widgets, ButtonResetStateReturnsTheButtonToRest) {
  // Clicked and still hovered, as when the click closed its dialog.
  TRV_GUIButton button("button");
  Step(button, 15, 25, false);
  ASSERT_TRUE(button.WasEntered());
  Step(button, 15, 25, true);
  Step(button, 15, 25, false);
  // Makes sure the click moved the animation on, or the check for rest after the reset would prove
  // nothing.
  ASSERT_NE(button.Record().GetAnimState(), GUI_REST);
  button.ResetState();
  EXPECT_FALSE(button.WasEntered());
  EXPECT_FALSE(button.IsCovered());
  EXPECT_EQ(button.Record().GetAnimState(), GUI_REST);
  EXPECT_EQ(button.Record().GetFrame(), 0);

  // Reopened under the cursor: entered again, with its sound.
  Step(button, 15, 25, false);
  EXPECT_TRUE(button.WasEntered());
  // One sound from the first entry and one from entering again after the reset.
  EXPECT_EQ(Count("sound [snd_cover]"), 2u);

  // Reopened with the cursor elsewhere: no false "left".
  button.ResetState();
  // The reset also forgot the cover, so being elsewhere is no longer a departure.
  Step(button, 100, 100, false);
  EXPECT_FALSE(button.WasLeft());
}

TEST_F(Widgets, CheckBoxAnswersEveryQueryAndStillStepsWhileDisabled) {
  TRV_GUICheck check("check");
  check.SetEnabled(false);
  Step(check, 205, 105, false);
  Step(check, 205, 105, false);
  bool clicked = false;
  for (int i = 0; i < 4; ++i) {
    // Down for two frames, then up for two, which completes a click.
    Step(check, 205, 105, i < 2);
    if (check.WasClicked()) {
      clicked = true;
      EXPECT_TRUE(check.WasClicked()) << "the same answer within the frame";
    }
  }
  EXPECT_TRUE(clicked);
  // The click changes the state even though the check is disabled, unlike the button, which
  // ignores input then.
  EXPECT_EQ(check.Record().GetState(), 1);
  EXPECT_GE(Count("sound [snd_click]"), 1u) << "sounded while disabled";
  check.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 0);
  // Disabled, the check is drawn at half alpha, 255 / 2 cut to 127.
  for (int alpha : DrawnAlphas()) EXPECT_EQ(alpha, 127);
  check.SetEnabled(true);
  check.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 0);
  for (int alpha : DrawnAlphas()) EXPECT_EQ(alpha, 255);
}

TEST_F(Widgets, EditTakesItsTextCutToTheRecordAndPlaysNoSound) {
  TRV_GUIEdit edit("edit");
  edit.SetText("AA");
  EXPECT_EQ(edit.Record().GetText(), "AA");
  edit.SetText(std::string(300, 'A').c_str());
  // Text of 300 characters is cut to the record's limit rather than refused.
  EXPECT_EQ(edit.Record().GetText().size(), GUI_EDIT_MAX_TEXT);
  edit.SetSoundOnClick("snd_click");
  Step(edit, 205, 205, false);
  Step(edit, 205, 205, true);
  Step(edit, 205, 205, false);
  // A sound was set and a full click made, yet the edit stays silent.
  EXPECT_EQ(Count("sound [snd_click]"), 0u);
}

TEST_F(Widgets, ListAndSliderShowFlagAndSounds) {
  TRV_GUIList list("list");
  TRV_GUISlider slider("slider");
  list.SetShown(false);
  slider.SetShown(false);
  EXPECT_FALSE(list.IsShown());
  EXPECT_FALSE(slider.IsShown());
  // The widget's flag and its record's flag must agree.
  EXPECT_FALSE(list.Record().IsShown());
  list.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 0);
  slider.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 0);
  EXPECT_TRUE(Drawn().empty());
  list.SetShown(true);
  EXPECT_TRUE(list.IsShown());

  // The list's "next" arrow sits at (360, 300); a click there selects the second item.
  for (int i = 0; i < 5; ++i) Step(list, 365, 305, i == 2);
  EXPECT_EQ(list.Record().GetSelected(), 1);
  EXPECT_EQ(Count("sound [snd_cover]"), 1u);
  EXPECT_EQ(Count("sound [snd_click]"), 1u);
}

// The record draws its colour in its own way; a faded draw must look like a draw in that
// colour.
TEST_F(Widgets, FadeOutDrawsWithTheFadedAlphaThenNothing) {
  TRV_GUIButton button("button");
  TRV_GUIButton reference("button");
  button.SetVisible(false, 300);
  // Each 100 ms step takes a third of 255 from the alpha: 170, 85, then 0.
  const int expected[] = {170, 85, 0};
  for (int alpha : expected) {
    TIME_SetDelta(100);
    button.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 0);
    EXPECT_EQ(button.GetAlpha(), alpha);
    // Read before the reference draws, since both widgets record into the same list.
    const std::vector<int> drawn = DrawnAlphas();
    reference.SetColor(alpha, 255, 255, 255);
    reference.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 0);
    EXPECT_EQ(drawn, DrawnAlphas()) << "alpha " << alpha;
  }
  // The step that reached 0 was still compared with a reference draw; from here on the button
  // counts as hidden and records no quads.
  button.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 0);
  EXPECT_TRUE(Drawn().empty());

  button.SetVisible(true, 0);
  button.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 0);
  EXPECT_EQ(DrawnAlphas(), std::vector<int>{255}) << "opaque at once";
}

TEST_F(Widgets, FadeInReturnsToTheWidgetsOwnColour) {
  TRV_GUIButton button("button");
  TRV_GUIButton reference("button");
  button.SetColor(200, 255, 255, 255);
  button.SetVisible(false, 0);
  button.SetVisible(true, 200);
  TIME_SetDelta(100);
  button.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 0);
  // 100 of 200 ms gives 255 / 2. The fade heads for full alpha, not the widget's own 200, and the
  // value is kept unrounded.
  EXPECT_EQ(button.GetAlpha(), 127.5f) << "from hidden, not from the last draw";
  // Throws away the half-faded quads so that the next reading holds one draw only.
  Drawn();
  button.SetVisible(true, 0);
  button.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 0);
  const std::vector<int> drawn = DrawnAlphas();
  // Ending the fade must bring back the alpha of 200 set before hiding, not 255.
  reference.SetColor(200, 255, 255, 255);
  reference.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 0);
  EXPECT_EQ(drawn, DrawnAlphas());
}

TEST_F(Widgets, DrawAtAGivenPlaceLeavesTheWidgetWhereItWas) {
  TRV_GUIButton button("button");
  button.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 0);
  std::vector<platform::RecordedQuad> quads = Drawn();
  // The placed button has an empty caption, so its sprite is the only quad.
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].v[0].x, 10);
  EXPECT_EQ(quads[0].v[0].y, 20);

  button.Draw(300.7f, 400.2f, 0, 1, 0);
  quads = Drawn();
  ASSERT_EQ(quads.size(), 1u);
  // Fractions are dropped, not rounded: 300.7 lands on 300.
  EXPECT_EQ(quads[0].v[0].x, 300);
  EXPECT_EQ(quads[0].v[0].y, 400);
  // The given place holds for that draw alone; both the widget and its record keep the placed
  // position.
  EXPECT_EQ(button.GetScreenX(), 10);
  EXPECT_EQ(button.Record().GetDrawX(), 10);
  EXPECT_EQ(button.Record().GetDrawY(), 20);
}

}  // namespace
