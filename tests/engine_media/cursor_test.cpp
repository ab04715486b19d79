/*
 * Checks mouse cursor loading, selection, animation and drawing by reading back the quads that
 * CUR_Draw records. The fixture joins a fixed sprite script with a cursor table, and derived
 * fixtures replace only that table to try missing, broken and surplus entries. A test selects a
 * cursor with CUR_SetNum, runs a frame to pass on time and mouse position, then inspects the drawn
 * quad or the log.
 */
#include "engine/media/cursor.h"

#include <string>

#include "engine/core/input.h"
#include "engine/core/timing.h"
#include "tests/engine_media/video_fixture.h"

namespace {

// sheet.png is 64 x 32; the animated cursors have four 8 x 8 frames of 100 ms in a row,
// so frames of 120 ms step them one by one.
constexpr const char* kSprites = R"(
TEXTURES = { sheet = "sheet.png" }
SPRITES = {
  spr_arrow = { "sheet", 0, 0, 8, 8, 4, 100 },
  spr_hand  = { "sheet", 0, 8, 8, 8, 4, 100 },
  spr_plain = { "sheet", 0, 16, 8, 8, 1 },
}
FX = { no_fx = {} }
)";

class Cursor : public VideoFixture {
 protected:
  // Each entry holds a sprite name, the hot spot's x and y, and a flag that lets the system arrow
  // stand in for the cursor.
  virtual std::string Cursors() {
    return R"(
cursors = { CURSORS = {
  arrow = { "spr_arrow", 5, 3, false },
  hand  = { "spr_hand", 0, 0, false },
  menu  = { "spr_plain", 2, 2, true },
} })";
  }
  std::string EngineData() override { return std::string(kSprites) + Cursors(); }

  // Derived fixtures run this too, so CUR_Init must return 1 even when entries are broken or none
  // load; otherwise the test body is skipped.
  void SetUp() override {
    VideoFixture::SetUp();
    Q_SetStateInt(Q_STATE_SYSTEM_CURSOR, 0);
    ASSERT_EQ(INP_Init(), 1);
    ASSERT_EQ(CUR_Init(), 1);
  }
  void TearDown() override {
    // The delta outlives a test, so it is zeroed here to keep the last Frame's time out of the
    // next one.
    TIME_SetDelta(0);
    VideoFixture::TearDown();
  }

  // A frame of ms with the mouse at (x, y).
  void Frame(int ms, int x = 100, int y = 100) {
    // Time and position must be set before CUR_Update, which works from both.
    TIME_SetDelta(ms);
    INP_SetMousePos(x, y);
    CUR_Update();
  }
  // The quads CUR_Draw draws now.
  std::vector<platform::RecordedQuad> DrawCursor() {
    // Discards quads recorded earlier, so the result holds only what CUR_Draw adds.
    Drawn();
    CUR_Draw();
    return Drawn();
  }
  // The animation frame of the single quad drawn: its left texture edge over 8 of 64.
  int DrawnFrame() {
    const auto quads = DrawCursor();
    EXPECT_EQ(quads.size(), 1u);
    // Frame 2 starts at pixel 16, so tx is 0.25 and 0.25 * 64 / 8 gives 2; adding 0.5 rounds
    // before the cast truncates. EXPECT_EQ does not stop the function, hence the -1 when nothing
    // was drawn.
    return quads.empty() ? -1 : static_cast<int>(quads[0].v[0].tx * 64.0f / 8.0f + 0.5f);
  }
};

TEST_F(Cursor, DrawnAtTheMouseLessTheHotSpot) {
  EXPECT_TRUE(Logged("[ :) ] Q_CUR.CUR_Init: 3 mouse cursors has been loaded"));
  ASSERT_EQ(CUR_SetNum("arrow"), 1);
  Frame(0, 100, 100);
  EXPECT_EQ(CUR_GetX(), 100);
  EXPECT_EQ(CUR_GetY(), 100);
  const auto quads = DrawCursor();
  ASSERT_EQ(quads.size(), 1u);
  // 100 - 5 = 95 and 100 - 3 = 97; the opposite corner lies 8 pixels further on both axes.
  EXPECT_FLOAT_EQ(quads[0].v[0].x, 95);
  EXPECT_FLOAT_EQ(quads[0].v[0].y, 97);
  EXPECT_FLOAT_EQ(quads[0].v[2].x, 103);
  EXPECT_FLOAT_EQ(quads[0].v[2].y, 105);
  CUR_SetVisible(false);
  EXPECT_TRUE(DrawCursor().empty());
  CUR_SetVisible(true);
  EXPECT_EQ(DrawCursor().size(), 1u);
}

TEST_F(Cursor, SystemArrowStandsInOnlyWhereTheCursorAndTheOptionsLetIt) {
  INP_AllowSystemCursor(true);
  ASSERT_EQ(CUR_SetNum("menu"), 1);
  EXPECT_TRUE(INP_IsSystemCursor());
  EXPECT_FALSE(hge_->System_GetState(HGE_HIDEMOUSE));
  EXPECT_TRUE(DrawCursor().empty());
  ASSERT_EQ(CUR_SetNum("arrow"), 1);  // a cursor that always shows
  EXPECT_FALSE(INP_IsSystemCursor());
  EXPECT_TRUE(hge_->System_GetState(HGE_HIDEMOUSE));
  EXPECT_EQ(DrawCursor().size(), 1u);
  ASSERT_EQ(CUR_SetNum("menu"), 1);
  // Takes effect at once, without selecting the cursor again or running a frame.
  INP_AllowSystemCursor(false);  // custom cursors on
  EXPECT_TRUE(hge_->System_GetState(HGE_HIDEMOUSE));
  EXPECT_EQ(DrawCursor().size(), 1u);
}

TEST_F(Cursor, SelectingAgainKeepsTheAnimationAndAnotherRestartsIts) {
  ASSERT_EQ(CUR_SetNum("arrow"), 1);
  Frame(120);
  Frame(120);
  // Two frames of 120 ms make 240 ms, which falls in the third 100 ms frame, number 2.
  EXPECT_EQ(DrawnFrame(), 2);
  ASSERT_EQ(CUR_SetNum("arrow"), 1);
  EXPECT_EQ(DrawnFrame(), 2);
  ASSERT_EQ(CUR_SetNum("hand"), 1);
  Frame(120);
  EXPECT_EQ(DrawnFrame(), 1);
  ASSERT_EQ(CUR_SetNum("arrow"), 1);
  EXPECT_EQ(DrawnFrame(), 0) << "back to the arrow: its effect starts over";
}

TEST_F(Cursor, UnknownNameIsLoggedAndTheCurrentStays) {
  ASSERT_EQ(CUR_SetNum("hand"), 1);
  // Names are case-sensitive, and a failed selection returns 0.
  EXPECT_EQ(CUR_SetNum("Hand"), 0);
  EXPECT_TRUE(Logged("[ ERROR :( ] Q_CUR.CUR_SetNum: cursor not found [Hand]"));
  EXPECT_EQ(CUR_SetNum(nullptr), 0);
  Frame(0, 50, 60);
  const auto quads = DrawCursor();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_FLOAT_EQ(quads[0].v[0].x, 50) << "still the hand, hot spot (0, 0)";
  EXPECT_FLOAT_EQ(quads[0].v[0].y, 60);
}

class CursorsMissing : public Cursor {
  std::string Cursors() override { return ""; }
};

TEST_F(CursorsMissing, NothingDrawnButThePositionStillFollowsTheMouse) {
  EXPECT_TRUE(Logged("Q_CUR.CUR_Init: 0 mouse cursors has been loaded"));
  const std::string before = LogText();
  // With no cursors loaded, selecting returns 1 rather than the 0 an unknown name gets from a
  // filled table.
  EXPECT_EQ(CUR_SetNum("cursor_menu"), 1);
  EXPECT_EQ(LogText(), before) << "no cursors: selecting logs nothing";
  Frame(20, 321, 123);
  EXPECT_EQ(CUR_GetX(), 321);
  EXPECT_EQ(CUR_GetY(), 123);
  EXPECT_TRUE(DrawCursor().empty());
}

class CursorsBroken : public Cursor {
  std::string Cursors() override {
    return R"(
cursors = { CURSORS = {
  no_sprite = { "spr_missing", 1, 1, false },
  not_a_table = "spr_arrow",
  short_entry = { "spr_arrow", 4 },
  good = { "spr_hand", 1, 2, false },
} })";
  }
};

TEST_F(CursorsBroken, BrokenEntriesAreLoggedAndSkipped) {
  EXPECT_TRUE(Logged("Q_CUR.CUR_Init: 1 mouse cursors has been loaded"));
  EXPECT_TRUE(Logged("[ ERROR :( ] Q_CUR.CUR_Init: cursor \"no_sprite\": sprite \"spr_missing\""));
  EXPECT_TRUE(Logged("Q_CUR.CUR_Init: cursor \"not_a_table\" is not"));
  EXPECT_TRUE(Logged("Q_CUR.CUR_Init: cursor \"short_entry\" is not"));
  // A skipped entry cannot be selected by its name.
  EXPECT_EQ(CUR_SetNum("no_sprite"), 0);
  EXPECT_EQ(CUR_SetNum("good"), 1);
  Frame(0, 10, 10);
  const auto quads = DrawCursor();
  ASSERT_EQ(quads.size(), 1u);
  // 10 - 1 = 9 and 10 - 2 = 8: the good entry keeps its own hot spot despite its broken
  // neighbours.
  EXPECT_FLOAT_EQ(quads[0].v[0].x, 9);
  EXPECT_FLOAT_EQ(quads[0].v[0].y, 8);
}

class CursorsTooMany : public Cursor {
  std::string Cursors() override {
    std::string lua = "cursors = { CURSORS = {}}\n";
    for (int i = 0; i < CUR_MAX + 3; ++i) {
      lua += "cursors.CURSORS.c" + std::to_string(i) + " = { \"spr_plain\", 0, 0, false }\n";
    }
    return lua;
  }
};

// Only the count is checked, not which names got in, since Lua does not define the order in which
// a table's keys are visited.
TEST_F(CursorsTooMany, TwentyAreLoadedAndTheRestLeftOut) {
  EXPECT_TRUE(Logged("Q_CUR.CUR_Init: 20 mouse cursors has been loaded"));
  EXPECT_TRUE(Logged("[ ERROR :( ] Q_CUR.CUR_Init: more than 20 cursors:"));
}

}  // namespace
