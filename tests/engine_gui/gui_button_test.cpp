// The button record driven by synthetic mouse input over frames: its state machine and
// events, the animation holding input back, placement, drawing on the null backend, and the
// loader's handling of broken and surplus entries.
#include "engine/gui/gui_button.h"

#include <array>

#include "engine/media/render_stack.h"
#include "engine/media/video.h"
#include "tests/engine_gui/gui_fixture.h"

namespace {

using gui_fixture::GuiFixture;

// The record's events of the frame: Entered, Left, Pressed, Released (clicked), covered.
std::string Events(const GuiElementRec& r) {
  std::string s;
  if (r.WasEntered()) s += 'E';
  if (r.WasLeft()) s += 'L';
  if (r.WasPressed()) s += 'P';
  if (r.WasClicked()) s += 'R';
  if (r.IsCovered()) s += 'c';
  return s;
}

struct Step {
  bool inside;
  bool down;
  const char* events;
};

struct PointerCase {
  const char* name;
  std::vector<Step> steps;
};

class ButtonTest : public GuiFixture {
 protected:
  // b_top covers (100, 100) to (140, 120).
  void Run(GuiButtonRec& b, const Step& s) {
    Frame(s.inside ? 110 : 10, s.inside ? 110 : 10, s.down);
    b.Update();
  }
};

TEST_F(ButtonTest, PointerPathsRaiseTheirEvents) {
  const PointerCase cases[] = {
      {"click inside",
       {{false, false, ""},
        {true, false, "Ec"},
        {true, true, "Pc"},
        {true, false, "Rc"},
        {true, false, "c"}}},
      {"press outside, move in held, release",
       {{false, true, ""}, {true, true, "Ec"}, {true, true, "c"}, {true, false, "c"}}},
      {"press inside, drag out, release",
       {{true, false, "Ec"}, {true, true, "Pc"}, {false, true, "LR"}, {false, false, ""}}},
      // A press and release elsewhere must not swallow the next click on the button.
      {"click elsewhere, then on the button",
       {{false, true, ""},
        {false, false, ""},
        {true, false, "Ec"},
        {true, true, "Pc"},
        {true, false, "Rc"}}},
      {"leave and come back", {{true, false, "Ec"}, {false, false, "L"}, {true, false, "Ec"}}},
  };
  for (const PointerCase& c : cases) {
    SCOPED_TRACE(c.name);
    GuiButtonRec b;
    b.SetupFromLd("b_top");
    Frame(10, 10, false);
    b.Update();
    for (size_t i = 0; i < c.steps.size(); ++i) {
      Run(b, c.steps[i]);
      EXPECT_EQ(Events(b), c.steps[i].events) << "step " << i;
    }
  }
}

TEST_F(ButtonTest, InputWaitsWhileAnAnimationFrameSteps) {
  GuiButtonRec b;
  b.SetupFromLd("b_top");
  TIME_SetDelta(11);  // one 10 ms step a frame
  Run(b, {true, false, "Ec"});
  // The hover animation climbs to its last frame (2); a press meanwhile waits.
  Run(b, {true, true, ""});
  EXPECT_EQ(b.GetFrame(), 1);
  Run(b, {true, true, ""});
  EXPECT_EQ(b.GetFrame(), 2);
  Run(b, {true, true, "Pc"});
  EXPECT_EQ(b.GetAnimState(), GUI_PRESSING);
  EXPECT_EQ(b.GetFrame(), 0);
  Run(b, {true, true, ""});  // press frame 1, the last
  Run(b, {true, false, "Rc"});
  EXPECT_EQ(b.GetAnimState(), GUI_RELEASING);
  // Releasing falls from frame 1 below 0, back to the last hover frame, where it stays.
  Run(b, {true, false, ""});
  Run(b, {true, false, ""});
  EXPECT_EQ(b.GetAnimState(), GUI_HOVERING);
  EXPECT_EQ(b.GetFrame(), 2);
  // Leaving falls frame by frame to rest.
  Run(b, {false, false, "L"});
  for (int i = 0; i < 3; ++i) Run(b, {false, false, ""});
  EXPECT_EQ(b.GetAnimState(), GUI_REST);
  EXPECT_EQ(b.GetFrame(), 0);
}

TEST_F(ButtonTest, CentredOriginPlacesTheSpriteAroundThePoint) {
  GuiButtonRec b;
  b.SetupFromLd("b_centre");  // 40 x 20 centred on (400, 300)
  EXPECT_EQ(b.GetDrawX(), 380);
  EXPECT_EQ(b.GetDrawY(), 290);
  EXPECT_EQ(b.GetCenterX(), 400);
  EXPECT_EQ(b.GetCenterY(), 300);
  Drawn();
  b.Draw();
  std::vector<platform::RecordedQuad> quads = SpriteQuads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_FLOAT_EQ(quads[0].v[0].x, 380);
  EXPECT_FLOAT_EQ(quads[0].v[0].y, 290);
  // The hot spots go back to the top-left corner after a centred draw.
  EXPECT_FLOAT_EQ(VID_GetHotSpotX(VID_LoadSprite("btn_n")), 0);

  b.SetPos(100, 50);
  EXPECT_EQ(b.GetDrawX(), 80);
  EXPECT_EQ(b.GetDrawY(), 40);
  b.AlignLeft();
  EXPECT_EQ(b.GetDrawX(), 100);
  EXPECT_EQ(b.GetDrawY(), 50);
  // The hit rectangle follows the draw position, edges included.
  Frame(140, 70, false);
  b.Update();
  EXPECT_TRUE(b.IsCovered());
  Frame(141, 70, false);
  b.Update();
  EXPECT_FALSE(b.IsCovered());
}

TEST_F(ButtonTest, DrawsTheLookOfItsStateAndTheCaptionLiterally) {
  GuiButtonRec b;
  b.SetupFromLd("b_top");
  Drawn();
  b.Draw();
  std::vector<platform::RecordedQuad> quads = Drawn();
  ASSERT_GE(quads.size(), 1u);
  EXPECT_EQ(TexelX(quads[0]), 0);   // normal sprite, frame 0
  EXPECT_EQ(GlyphCount(quads), 2);  // "Go"

  Run(b, {true, false, "Ec"});
  Run(b, {true, true, "Pc"});
  b.Draw();
  quads = SpriteQuads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(TexelX(quads[0]), 120);  // pressed sprite, frame 0

  // A caption is never a format: "%%" prints one "%", "%s" prints as it stands.
  b.SetCaption("1%% %s");
  b.Draw();
  EXPECT_EQ(GlyphCount(Drawn()), 5);

  GuiButtonRec hidden;
  hidden.SetupFromLd("b_hidden");
  hidden.Draw();
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(ButtonTest, TintedDrawLeavesTheEnclosingColourInForce) {
  GuiButtonRec b;
  b.SetupFromLd("b_top");
  b.SetColor(200, -1000, -1000, -1000);
  PushColor(TRV_Color(100, 255, 255, 255));
  Drawn();
  b.Draw();
  VID_DrawInt(VID_LoadSprite("knob"), 0, 0, 0);
  std::vector<platform::RecordedQuad> quads = SpriteQuads();
  PopColor();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].v[0].col >> 24, 200u * 100u / 255u);  // its colour under the enclosing
  EXPECT_EQ(quads[1].v[0].col >> 24, 100u);
}

TEST_F(ButtonTest, ColourIsTakenOnceUnderTheColourStack) {
  const struct {
    const char* what;
    int colour;  // the button's alpha
    int stack;   // the enclosing push's alpha, -1 for none
    unsigned drawn;
  } cases[] = {
      {"tinted alone", 128, -1, 128},
      {"tinted in a fading window", 128, 100, 128 * 100 / 255},
      {"fading in, inside a window still at 0", 182, 0, 0},
      {"untinted in a window at 0", 255, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GuiButtonRec b;
    b.SetupFromLd("b_top");
    b.SetColor(c.colour, 255, 255, 255);
    if (c.stack >= 0) PushColor(TRV_Color(c.stack, 255, 255, 255));
    Drawn();
    b.Draw();
    const std::vector<platform::RecordedQuad> quads = Drawn();
    if (c.stack >= 0) PopColor();
    ASSERT_EQ(quads.size(), 3u);  // the look and the two glyphs of "Go"
    for (const platform::RecordedQuad& q : quads) EXPECT_EQ(q.v[0].col >> 24, c.drawn);
  }
}

TEST_F(ButtonTest, DeletedGraphicsAreLoadedAgainBeforeDrawing) {
  GuiButtonRec b;
  b.SetupFromLd("b_top");
  EXPECT_EQ(GUI_BUTTON_DeleteGraphics("btn"), 1);
  EXPECT_EQ(GUI_BUTTON_DeleteGraphics("nope"), 0);
  Drawn();
  b.Draw();
  std::vector<platform::RecordedQuad> quads = SpriteQuads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_NE(quads[0].tex, 0u);
}

TEST_F(ButtonTest, UnknownElementIsLoggedOnceAndNeverAsksForInput) {
  GuiButtonRec b;
  b.SetupFromLd("nope");
  for (int i = 0; i < 3; ++i) {
    Frame(110, 110, i == 1);
    b.Update();
    b.Draw();
  }
  EXPECT_FALSE(b.IsSetUp());
  EXPECT_TRUE(Logged("placed button [nope] has not been found"));
  EXPECT_FALSE(Logged("wrong act"));
  EXPECT_EQ(Events(b), "");
}

TEST_F(ButtonTest, PlacedButtonCarriesItsSounds) {
  GuiButtonRec b;
  b.SetupFromLd("b_top");
  EXPECT_STREQ(b.GetSounds().onCover, "menu_move_normal");
  EXPECT_STREQ(b.GetSounds().onClick, "menu_in");
  GuiButtonRec quiet;
  quiet.SetupFromLd("b_centre");
  EXPECT_STREQ(quiet.GetSounds().onCover, "");
}

class ButtonLoader : public GuiFixture {
 protected:
  std::string ExtraData() override {
    return R"(
gui.BUTTONS.zero_ms = { 20, 10, 20, 9, 21, 11,  10, 0, 10, 10,  3, 2,  0, 0, 40, 20,
                        "btn_n", "btn_p" }
gui.BUTTONS.no_pressed = { 20, 10, 20, 9, 21, 11,  10, 10, 10, 10,  3, 2,  0, 0, 40, 20, "btn_n" }
gui_ld.BUTTONS.b_broken = { "btn", 1 }
gui_ld.BUTTONS.b_no_shown = { "btn", 1, 2, 1, "", "tiny", "tiny", "tiny" }
)";
  }
};

TEST_F(ButtonLoader, BrokenEntriesAreNamedAndTheOthersLoad) {
  EXPECT_TRUE(Logged("look zero_ms is left out: value [8] must be above 0"));
  EXPECT_TRUE(Logged("look no_pressed is left out: value [18] is not a text"));
  EXPECT_TRUE(Logged("placed b_broken is left out: value [3] is not a whole number"));
  EXPECT_TRUE(Logged("1 gui buttons has been loaded"));
  // A missing shown flag reads as false: the button loads and is never drawn.
  EXPECT_TRUE(Logged("4 gui local buttons has been loaded"));
  EXPECT_EQ(GUI_BUTTON_FindSd("zero_ms"), -1);
  EXPECT_GE(GUI_BUTTON_FindLd("b_top"), 0);
  EXPECT_EQ(GUI_BUTTON_FindLd("b_broken"), -1);
  EXPECT_EQ(GUI_BUTTON_Init(), 0);
}

class ButtonLooksFull : public GuiFixture {
 protected:
  std::string ExtraData() override {
    return "for i = 1, 99 do gui.BUTTONS['extra' .. i] = gui.BUTTONS.btn end\n";
  }
};

TEST_F(ButtonLooksFull, HundredthLookFillsTheTable) {
  EXPECT_TRUE(Logged("sd buttons array overfilled"));
  EXPECT_TRUE(Logged("100 gui buttons has been loaded"));
}

}  // namespace

namespace {

// Looks that cross-fade by effects of constant values: alpha 128 (and green 64), and the
// same at double width.
class ButtonEffects : public GuiFixture {
 protected:
  std::string ExtraData() override {
    return R"(
FX.half = { color_a = { type = 1, param = 0, data = { 0, 128, 128 } },
            color_g = { type = 1, param = 0, data = { 0, 64, 64 } } }
FX.wide = { color_a = { type = 1, param = 0, data = { 0, 128, 128 } },
            hscale = { type = 1, param = 0, data = { 0, 2, 2 } } }
local function look(fx, o21, o22, o23, o24)
  return { 20, 10, 20, 9, 21, 11,  10, 10, 10, 10,  3, 2,  0, 0, 40, 20,  "btn_n", "btn_p",
           fx, fx, o21, o22, o23, o24 }
end
gui.BUTTONS.fx_plain = look("half", false, false, false, false)
gui.BUTTONS.fx_colour = look("half", true, false, true, false)
gui.BUTTONS.fx_scale = look("wide", false, true, false, false)
for _, k in ipairs({ "plain", "colour", "scale" }) do
  gui_ld.BUTTONS["b_" .. k] = { "fx_" .. k, 100, 100, 1, "Go", "tiny", "tiny", "tiny", true }
end
)";
  }
};

struct EffectCase {
  const char* ld;
  bool covered;  // hover effect; else the leave effect after leaving
  // Per sprite quad drawn: texel column (look and frame), alpha, green, width.
  std::vector<std::array<int, 4>> quads;
  int glyphs;
  int alpha = 255;  // the button's own colour
};

TEST_F(ButtonEffects, LooksCrossFadeByTheRunningEffect) {
  const EffectCase cases[] = {
      // Neither option: the hover effect shows the hover look at its last frame, the leave
      // effect the rest look, both plainly.
      {"b_plain", true, {{80, 255, 255, 40}}, 2},
      {"b_plain", false, {{0, 255, 255, 40}}, 2},
      // Colour fade: the rest look, then the active look in the effect's colour; captions at
      // 255 - a and a.
      {"b_colour", true, {{0, 255, 255, 40}, {80, 128, 64, 40}}, 4},
      {"b_colour", false, {{0, 255, 64, 40}, {80, 128, 64, 40}}, 4},
      // Scale fade: both looks with the effect's scales.
      {"b_scale", true, {{0, 255, 255, 80}, {80, 128, 255, 80}}, 2},
      // The button's own colour (alpha 128) multiplies the effect's, once.
      {"b_colour", true, {{0, 128, 255, 40}, {80, 64, 64, 40}}, 4, 128},
  };
  for (const EffectCase& c : cases) {
    SCOPED_TRACE(std::string(c.ld) + (c.covered ? " hovered" : " left"));
    GuiButtonRec b;
    b.SetupFromLd(c.ld);
    b.SetColor(c.alpha, 255, 255, 255);
    Frame(110, 110, false);
    b.Update();
    if (!c.covered) {
      Frame(10, 10, false);
      b.Update();
    }
    Drawn();
    b.Draw();
    std::vector<platform::RecordedQuad> quads = Drawn();
    EXPECT_EQ(GlyphCount(quads), c.glyphs);
    std::vector<std::array<int, 4>> got;
    for (const platform::RecordedQuad& q : quads) {
      if (TexelY(q) == 120) continue;
      got.push_back({TexelX(q), static_cast<int>(q.v[0].col >> 24),
                     static_cast<int>((q.v[0].col >> 8) & 0xFF),
                     static_cast<int>(q.v[1].x - q.v[0].x + 0.5f)});
    }
    EXPECT_EQ(got, c.quads);
  }
}

}  // namespace
