// The text widget: literal printing, the transform around a turned or scaled print, its
// colour entry through a fade, the backing box, setters and missing descriptions.
#include "engine/gui/trv_gui_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "engine/media/render_stack.h"
#include "tests/engine_gui/widget_fixture.h"

namespace {

// Draws text widgets built from the fixture's Lua tables and checks the recorded quads, the logged
// transforms and the Lua stack they leave behind. Glyphs reduces the quads to font frames and
// Colors to packed colours. Both read through Drawn, which hands out the quads since the last
// call, so one draw can be checked through only one of them. The last test replaces the fixture's
// gui table with the shipped one and checks those entries instead.
class Text : public WidgetFixture {
 protected:
  // The glyph frames drawn since the last call (textured quads only).
  std::vector<int> Glyphs() {
    std::vector<int> out;
    for (const platform::RecordedQuad& q : Drawn()) {
      if (!q.tex) continue;
      // Texture coordinates run from 0 to 1 over a 64 x 32 sheet of 8 x 8 frames, so 8 columns by
      // 4 rows. A "%" starts at tx 0.25, ty 0, giving column 2, row 0 and frame 2. Rounding
      // absorbs float error that a plain cast would turn into the frame before.
      const int col = static_cast<int>(std::lround(q.v[0].tx * 8));
      const int row = static_cast<int>(std::lround(q.v[0].ty * 4));
      out.push_back(row * 8 + col);
    }
    return out;
  }
  std::vector<DWORD> Colors() {
    std::vector<DWORD> out;
    for (const platform::RecordedQuad& q : Drawn()) out.push_back(q.v[0].col);
    return out;
  }
  static bool IsIdentity(const platform::TransformParams& t) {
    // A vertical scale of 0 counts as identity whatever the other fields hold.
    return t.vscale == 0 || (t.x == 0 && t.y == 0 && t.dx == 0 && t.dy == 0 && t.rot == 0 &&
                             t.hscale == 1 && t.vscale == 1);
  }
};

TEST_F(Text, PrintsItsTextLiterally) {
  TRV_GUIText text("label");  // "A%%A"
  text.Draw(TRV_OWN_POS, TRV_OWN_POS, TRV_NOT_GIVEN, TRV_NOT_GIVEN, TRV_NOT_GIVEN);
  // The doubled percent sign comes out as one glyph, so four characters give three frames.
  EXPECT_EQ(Glyphs(), (std::vector<int>{1, 2, 1}));
  text.SetText("%s%n%%");
  text.Draw(TRV_OWN_POS, TRV_OWN_POS, TRV_NOT_GIVEN, TRV_NOT_GIVEN, TRV_NOT_GIVEN);
  EXPECT_EQ(text.GetText(), "%s%n%%");
  // The font maps neither "s" nor "n", so only percent signs show: one each from "%s" and "%n",
  // and one from the closing pair.
  EXPECT_EQ(Glyphs(), (std::vector<int>{2, 2, 2})) << "no conversion is read";
  text.SetNumber(-25);
  EXPECT_EQ(text.GetText(), "-25");
}

TEST_F(Text, WindowDrawSetsAndRestoresATransformAboutItsPosition) {
  TRV_GUIText text("label");
  text.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 0);
  // One entry sets the transform before the print and the other puts back what was there.
  ASSERT_EQ(log_->transforms.size(), 2u);
  const platform::TransformParams& set = log_->transforms[0];
  EXPECT_EQ(set.x, 100);
  EXPECT_EQ(set.y, 50);
  EXPECT_EQ(set.hscale, 1);
  EXPECT_EQ(set.vscale, 1) << "a vertical scale of 0 follows the horizontal one";
  EXPECT_TRUE(IsIdentity(log_->transforms[1]));
  EXPECT_EQ(Glyphs(), (std::vector<int>{1, 2, 1})) << "printed unscaled";
  log_->transforms.clear();

  // With rotation and both scales not given, the draw must leave the transform alone.
  text.Draw(TRV_OWN_POS, TRV_OWN_POS, TRV_NOT_GIVEN, TRV_NOT_GIVEN, TRV_NOT_GIVEN);
  EXPECT_TRUE(log_->transforms.empty());
}

TEST_F(Text, RotationIsInDegreesAndAnEnclosingTransformComesBack) {
  TRV_GUIText text("label");
  PushTransform(400, 300, 0, 0, 0, 2, 2);
  // Drops the entry logged by the push, so index 0 is the one the widget sets.
  log_->transforms.clear();
  text.Draw(30, 40, 90, 2, 0);
  ASSERT_EQ(log_->transforms.size(), 2u);
  EXPECT_EQ(log_->transforms[0].x, 30);
  EXPECT_EQ(log_->transforms[0].y, 40);
  EXPECT_NEAR(log_->transforms[0].rot, std::numbers::pi / 2, 1e-5);
  EXPECT_EQ(log_->transforms[0].vscale, 2);
  // The restore brings back the enclosing transform, not the identity.
  EXPECT_EQ(log_->transforms[1].x, 400);
  EXPECT_EQ(log_->transforms[1].hscale, 2);
  PopTransform();
}

TEST_F(Text, ColourEntryColoursItAndAFadeReturnsToIt) {
  TRV_GUIText white("label");
  white.Draw(TRV_OWN_POS, TRV_OWN_POS, TRV_NOT_GIVEN, TRV_NOT_GIVEN, TRV_NOT_GIVEN);
  EXPECT_EQ(Colors(), (std::vector<DWORD>(3, 0xFFFFFFFF)));

  TRV_GUIText tinted("tinted");  // tinted_color = { 200, 10, 20, 30 }
  tinted.Draw(TRV_OWN_POS, TRV_OWN_POS, TRV_NOT_GIVEN, TRV_NOT_GIVEN, TRV_NOT_GIVEN);
  // The entry lists alpha first: 200, 10, 20, 30 pack to C8, 0A, 14, 1E.
  EXPECT_EQ(Colors(), std::vector<DWORD>{0xC80A141E});
  tinted.SetVisible(false, 200);
  TIME_SetDelta(100);
  tinted.Draw(TRV_OWN_POS, TRV_OWN_POS, TRV_NOT_GIVEN, TRV_NOT_GIVEN, TRV_NOT_GIVEN);
  // Halfway through a 200 ms fade the alpha is 255 / 2, cut to 127 (7F). The fade therefore starts
  // from 255 and not from the entry's 200, while red, green and blue stay the entry's.
  EXPECT_EQ(Colors(), std::vector<DWORD>{0x7F0A141E});
  tinted.SetVisible(true, 0);
  tinted.Draw(TRV_OWN_POS, TRV_OWN_POS, TRV_NOT_GIVEN, TRV_NOT_GIVEN, TRV_NOT_GIVEN);
  EXPECT_EQ(Colors(), std::vector<DWORD>{0xC80A141E});

  // Prints without the widget, to show that the tint does not stay on the shared font.
  FNT_Print(0, 0, "tiny", 1, "A");
  EXPECT_EQ(Colors(), std::vector<DWORD>{0xFFFFFFFF}) << "the font's own colour after a draw";
}

TEST_F(Text, BackingBoxTakesTheMatColour) {
  TRV_GUIText text("backed");  // mat_color = { 102, 255, 0, 51 }
  text.Draw(TRV_OWN_POS, TRV_OWN_POS, TRV_NOT_GIVEN, TRV_NOT_GIVEN, TRV_NOT_GIVEN);
  bool box = false;
  for (const platform::RecordedQuad& q : Drawn()) {
    // Glyph quads carry a texture, so what is left is the backing box.
    if (q.tex) continue;
    box = true;
    EXPECT_EQ(q.v[0].col, 0x66FF0033u);
  }
  // Without this the test would pass when no box is drawn, as the loop would check nothing.
  EXPECT_TRUE(box);
}

TEST_F(Text, HiddenTextDrawsNothingUntilShown) {
  TRV_GUIText text("hidden");
  text.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 0);
  EXPECT_TRUE(Glyphs().empty());
  text.SetVisible(true, 0);
  text.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 0);
  EXPECT_EQ(Glyphs(), std::vector<int>{1});
  EXPECT_FALSE(text.WasEntered());
  EXPECT_FALSE(text.IsCovered());
}

TEST_F(Text, MissingDescriptionThrowsWhateverLevelIsMissing) {
  EXPECT_THROW(TRV_GUIText("no_such_text"), QIniError);
  lua_State* L = INI_GetState();
  // "label" exists until here, so the throw comes from the missing table above it.
  ASSERT_EQ(luaL_dostring(L, "gui.TEXTS = nil"), 0);
  EXPECT_THROW(TRV_GUIText("label"), QIniError) << "a numbered series must end";
  ASSERT_EQ(luaL_dostring(L, "gui = nil"), 0);
  EXPECT_THROW(TRV_GUIText("label"), QIniError);
  // The failed constructors must also leave the Lua stack balanced.
  EXPECT_EQ(lua_gettop(L), 0);
}

}  // namespace

namespace {

// The shipped texts: each one constructs, prints in a font the data makes, and is visible
// by a number (a boolean there reads as hidden).
TEST_F(Text, ShippedTextsAreWellFormed) {
  const std::filesystem::path data = std::filesystem::path(TAMBERLIN_TEST_DATA) / "../../data";
  lua_State* L = INI_GetState();
  // Empties the fixture's table first, so that only shipped entries are examined.
  ASSERT_EQ(luaL_dostring(L, "gui = {}"), 0);
  ASSERT_EQ(luaL_dofile(L, (data / "engine/gui_widgets.lua").c_str()), 0) << lua_tostring(L, -1);
  std::vector<std::string> names;
  lua_getglobal(L, "gui");
  lua_getfield(L, -1, "TEXTS");
  // The pop stands in the loop header so that the continue below also drops the value and leaves
  // the key for lua_next.
  for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 1)) {
    const std::string name = lua_tostring(L, -2);
    // Colour tables sit beside the texts under a suffixed key and are not texts themselves.
    if (name.ends_with("_color")) continue;
    names.push_back(name);
    // Field 6 is the visibility.
    lua_rawgeti(L, -1, 6);
    EXPECT_EQ(lua_type(L, -1), LUA_TNUMBER) << name;
    lua_pop(L, 1);
  }
  lua_settop(L, 0);
  // An empty list would let both loops below pass without checking anything.
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    ASSERT_NO_THROW(TRV_GUIText{name}) << name;
  }
  for (const std::string& name : names) {
    INI_PushPath("gui", "TEXTS", name.c_str());
    char font[200];
    // Field 4 is the font name, which must match a file in the fonts folder.
    INI_ItemStr(font, L, 4);
    lua_pop(L, 1);
    EXPECT_TRUE(std::filesystem::exists(data / "fonts" / (std::string(font) + ".font")))
        << name << ": " << font;
  }
}

}  // namespace
