// The GUI's start-up: every element module loads whatever another one fails on, the
// statics are named and counted as loaded, and records inside a window follow its start.
#include "engine/gui/gui.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_list.h"
#include "tests/engine_gui/gui_fixture.h"

namespace {

using gui_fixture::GuiFixture;

class GuiInit : public GuiFixture {
 protected:
  std::string ExtraData() override {
    return R"(
gui_ld.CHECKS.c_broken = { "chk3", 1, 2 }
gui_static_text = { DATA = {
  hints = { { 10, 20, 0, "first line", "second line" }, { "one", "two" } },
  cut = { { 1, 2 } },
} }
gui_static_long = { STATIC = { a = { { 5, 6 } }, b = { { 7 } } } }
gui_static_double = { STATIC = { speeds = { { 0.5, 1.25 } } } }
)";
  }
};

TEST_F(GuiInit, ABrokenModuleDoesNotStopTheOthers) {
  EXPECT_TRUE(Logged("placed c_broken is left out"));
  EXPECT_TRUE(Logged("2 gui checks has been loaded"));
  EXPECT_TRUE(Logged("2 gui sliders has been loaded"));
  EXPECT_TRUE(Logged("2 gui local checks has been loaded"));
  EXPECT_TRUE(Logged("1 gui local sliders has been loaded"));
  EXPECT_TRUE(Logged("1 gui lists has been loaded"));
  EXPECT_TRUE(Logged("1 gui local lists has been loaded"));
  EXPECT_TRUE(Logged("2 gui edits has been loaded"));
  EXPECT_TRUE(Logged("3 gui local edits has been loaded"));
  EXPECT_TRUE(Logged("3 gui local buttons has been loaded"));
}

TEST_F(GuiInit, StaticsAreNamedByKeyAndPosition) {
  // A full entry cut short stops the statics at once, with a line naming it.
  EXPECT_TRUE(Logged("static text cut entry 1 is cut short"));
  EXPECT_FALSE(Logged("gui static longs has been loaded"));

  // Without it, every table loads.
  lua_State* L = INI_GetState();
  luaL_dostring(L, "gui_static_text.DATA.cut = nil");
  EXPECT_EQ(GUI_STATIC_Init(), 1);
  EXPECT_TRUE(Logged("3 (1 different) simple gui static texts has been loaded"));
  EXPECT_TRUE(Logged("3 (2 different) gui static longs has been loaded"));
  EXPECT_TRUE(Logged("2 (1 different) gui static doubles has been loaded"));
  GuiStaticText t;
  ASSERT_TRUE(GUI_STATIC_GetText("hints_0", &t));
  EXPECT_EQ(t.v[1], 20);
  EXPECT_STREQ(t.text[1], "second line");
  ASSERT_TRUE(GUI_STATIC_GetText("hints_2", &t));
  EXPECT_STREQ(t.text[0], "two");
  EXPECT_EQ(t.v[0], 0);
  EXPECT_FALSE(GUI_STATIC_GetText("hints_3", &t));
  int v = 0;
  for (const auto& [name, value] : {std::pair{"a_0", 5}, {"a_1", 6}, {"b_0", 7}}) {
    ASSERT_TRUE(GUI_STATIC_GetLong(name, &v)) << name;
    EXPECT_EQ(v, value);
  }
  double d = 0;
  ASSERT_TRUE(GUI_STATIC_GetDouble("speeds_1", &d));
  EXPECT_DOUBLE_EQ(d, 1.25);
}

void FakeWindowStart(int window, int* x, int* y) {
  *x = 100 * window;
  *y = 10;
}

TEST_F(GuiInit, RecordsInAWindowAddItsStart) {
  GUI_SetWindowStartSource(FakeWindowStart);
  GuiButtonRec b;
  b.SetupFromLd("b_top", 2);
  GuiListRec l;
  l.SetupFromLd("l_three", 1);
  GUI_SetWindowStartSource(nullptr);
  EXPECT_EQ(b.GetDrawX(), 100 + 200);
  EXPECT_EQ(b.GetDrawY(), 100 + 10);
  EXPECT_EQ(l.GetDrawX(), 300 + 100);
  // Without a window the start given at set-up is not added.
  GuiButtonRec plain;
  plain.SetupFromLd("b_top", GUI_NO_WINDOW, 50, 50);
  EXPECT_EQ(plain.GetDrawX(), 100);
}

}  // namespace
