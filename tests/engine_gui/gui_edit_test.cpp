// The edit-field record over frames of synthetic mouse and key input: what typing adds
// (shift, digits only, the order of keys down together, the width and length limits),
// auto-repeat, backspace with "$" groups, the editing lifecycle, bounded texts and the caret.
#include "engine/gui/gui_edit.h"

#include "tests/engine_gui/gui_fixture.h"

namespace {

using gui_fixture::GuiFixture;
using Keys = std::set<SDL_Keycode>;

class EditTest : public GuiFixture {
 protected:
  std::string ExtraData() override {
    return R"(
gui_ld.EDITS.e_wide = { "edit_left", 10, 200, 1, "", "tiny", "tiny", "tiny", 100000, 0, true }
gui_ld.EDITS.e_bool = { "edit_left", 10, 200, 1, "", "tiny", "tiny", "tiny", 50, true, true }
)";
  }
  // Every field sits at (10, 200), 100 x 20.
  void Step(GuiEditRec& e, bool inside, bool down, const Keys& keys = {}) {
    Frame(inside ? 20 : 300, inside ? 205 : 300, down, keys);
    e.Update();
  }
  void Click(GuiEditRec& e) {
    Step(e, true, false);
    Step(e, true, true);
    Step(e, true, false);
  }
  // Editing from now on; one frame without keys, since the key actions count a key only
  // after they have seen it up.
  void Edit(GuiEditRec& e) {
    e.SetEditing(true);
    Step(e, false, false);
  }
  // Each set of keys held for one frame, then released for one.
  void Type(GuiEditRec& e, const std::vector<Keys>& presses) {
    for (const Keys& k : presses) {
      Step(e, false, false, k);
      Step(e, false, false);
    }
  }
};

struct TypingCase {
  const char* field;
  std::vector<Keys> presses;
  const char* text;
};

TEST_F(EditTest, TypingTakesTheKeysTheFieldAllows) {
  const std::string tenA(10, 'a');
  const TypingCase cases[] = {
      {"e_name", {{SDLK_a}, {SDLK_b}}, "ab"},
      {"e_name", {{SDLK_LSHIFT, SDLK_a}, {SDLK_a}}, "Aa"},
      {"e_name", {{SDLK_RSHIFT, SDLK_q}}, "Q"},
      {"e_name", {{SDLK_SPACE}, {SDLK_MINUS}, {SDLK_0}, {SDLK_9}}, " -09"},
      {"e_digits", {{SDLK_a}, {SDLK_SPACE}, {SDLK_MINUS}, {SDLK_5}}, "-5"},
      // Keys down together: the last in the order digits, minus, letters, space.
      {"e_name", {{SDLK_a, SDLK_1}, {SDLK_MINUS, SDLK_7}, {SDLK_z, SDLK_SPACE}}, "a- "},
      // The width limit (50 pixels, 5 a character) stops typing; backspace still works.
      {"e_name", std::vector<Keys>(12, Keys{SDLK_a}), tenA.c_str()},
      {"e_name", {{SDLK_a}, {SDLK_b}, {SDLK_BACKSPACE}, {SDLK_c}}, "ac"},
  };
  for (const TypingCase& c : cases) {
    SCOPED_TRACE(c.text);
    GuiEditRec e;
    e.SetupFromLd(c.field);
    Click(e);
    ASSERT_TRUE(e.IsEditing());
    Type(e, c.presses);
    EXPECT_EQ(e.GetText(), c.text);
  }
}

TEST_F(EditTest, TextNeverPassesNinetyNineCharacters) {
  GuiEditRec e;
  e.SetupFromLd("e_wide");
  e.SetText(std::string(98, 'x').c_str());
  Edit(e);
  Type(e, {{SDLK_a}, {SDLK_b}});
  EXPECT_EQ(e.GetText(), std::string(98, 'x') + "a");
}

TEST_F(EditTest, HeldKeyRepeatsAfterThreeHundredThenEveryThirtyMs) {
  GuiEditRec e;
  e.SetupFromLd("e_wide");
  Edit(e);
  TIME_SetDelta(10);
  // 40 frames of 10 ms: the press, then at 310 ms, 350 ms and 390 ms.
  for (int i = 0; i < 40; ++i) Step(e, false, false, {SDLK_k});
  EXPECT_EQ(e.GetText(), "kkkk");
}

TEST_F(EditTest, BackspaceTakesACharacterOrADollarGroup) {
  const std::pair<const char*, const char*> cases[] = {
      {"ab$x$", "ab"},
      {"ab$$", "ab"},
      {"abc$", ""},
      {"abc", "ab"},
      {"", ""},
      {"$", ""},
      // A profile name given through SetText: the whole last character goes, never a byte.
      {"Zo\xC3\xAB", "Zo"},                          // two bytes
      {"\xE6\x97\xA5\xE6\x9C\xAC", "\xE6\x97\xA5"},  // three
      {"a\xF0\x9F\x98\x80", "a"},                    // four
      {"\xC3\xA9$x$", "\xC3\xA9"},                   // a "$" group before a character
      {"ab\xE2\x82", "ab"},                          // a character cut short is one character
  };
  for (const auto& [before, after] : cases) {
    GuiEditRec e;
    e.SetupFromLd("e_wide");
    e.SetText(before);
    Edit(e);
    Type(e, {{SDLK_BACKSPACE}});
    EXPECT_EQ(e.GetText(), after) << before;
  }
  // Two more presses take the rest of a multi-byte name one character at a time.
  GuiEditRec e;
  e.SetupFromLd("e_wide");
  e.SetText("\xC3\xA9t\xC3\xA9");
  Edit(e);
  Type(e, {{SDLK_BACKSPACE}});
  EXPECT_EQ(e.GetText(), "\xC3\xA9t");
  Type(e, {{SDLK_BACKSPACE}, {SDLK_BACKSPACE}});
  EXPECT_EQ(e.GetText(), "");
}

TEST_F(EditTest, EditingStartsOnAReleaseAndEndsOnEscapeOrEnter) {
  GuiEditRec e;
  e.SetupFromLd("e_name");
  Step(e, true, false);
  Step(e, true, true);
  EXPECT_FALSE(e.IsEditing());
  Step(e, true, false);
  EXPECT_TRUE(e.IsEditing());
  EXPECT_TRUE(e.WasClicked());
  Type(e, {{SDLK_h}, {SDLK_i}});
  // A click elsewhere keeps editing.
  Step(e, false, true);
  Step(e, false, false);
  EXPECT_TRUE(e.IsEditing());
  // Escape ends editing at its release and keeps the text.
  Step(e, false, false, {SDLK_ESCAPE});
  EXPECT_TRUE(e.IsEditing());
  Step(e, false, false);
  EXPECT_FALSE(e.IsEditing());
  EXPECT_EQ(e.GetText(), "hi");
  Type(e, {{SDLK_x}});
  EXPECT_EQ(e.GetText(), "hi");

  e.SetEditing(true);
  EXPECT_EQ(e.GetAnimState(), GUI_HOVERING);
  EXPECT_EQ(e.GetFrame(), 1);  // the last hover frame
  Type(e, {{SDLK_KP_ENTER}});
  EXPECT_FALSE(e.IsEditing());
}

TEST_F(EditTest, SetTextKeepsNinetyNineBytesAndWholeCharacters) {
  GuiEditRec e;
  e.SetupFromLd("e_name");
  e.SetText(std::string(150, 'n').c_str());
  EXPECT_EQ(e.GetText().size(), 99u);
  e.SetText((std::string(98, 'n') + "\xC3\xA9").c_str());  // e-acute would be cut in half
  EXPECT_EQ(e.GetText(), std::string(98, 'n'));
  e.SetText(nullptr);
  EXPECT_EQ(e.GetText(), "");
}

TEST_F(EditTest, ABrokenFieldLeavesTypingToTheOthers) {
  EXPECT_TRUE(Logged("placed e_bool is left out: value [10] is not a whole number"));
  EXPECT_EQ(GUI_EDIT_FindLd("e_bool"), -1);
  GuiEditRec e;
  e.SetupFromLd("e_name");
  Edit(e);
  Type(e, {{SDLK_o}, {SDLK_k}});
  EXPECT_EQ(e.GetText(), "ok");
}

TEST_F(EditTest, CaretFollowsTheTextLeftAlignedAndCentred) {
  GuiEditRec left;
  left.SetupFromLd("e_name");
  left.SetText("ab");
  left.SetEditing(true);
  Drawn();
  left.Draw();
  std::vector<platform::RecordedQuad> quads = SpriteQuads();
  ASSERT_EQ(quads.size(), 2u);  // frame and caret
  EXPECT_EQ(TexelX(quads[1]), 200);
  EXPECT_FLOAT_EQ(quads[1].v[0].x, 10 + 4 + 10 + 2);  // editing offset, width, gap
  EXPECT_FLOAT_EQ(quads[1].v[0].y, 200 + 3);

  GuiEditRec mid;
  mid.SetupFromLd("e_mid");  // "abcd", 20 pixels, centred at 50
  mid.SetEditing(true);
  mid.Draw();
  quads = SpriteQuads();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_FLOAT_EQ(quads[1].v[0].x, 10 + 50 + 10 + 2);

  mid.SetEditing(false);
  mid.Draw();
  EXPECT_EQ(SpriteQuads().size(), 1u);  // no caret
}

}  // namespace
