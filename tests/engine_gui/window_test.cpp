#include "engine/gui/window.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/gui/gui_button.h"
#include "engine/media/trv_sprite.h"
#include "engine/media/video.h"
#include "tests/engine_gui/window_fixture.h"

namespace {

using Corners = std::vector<std::pair<int, int>>;

class WindowModule : public window_fixture::WindowFixture {};

TEST_F(WindowModule, LoadingLogsBothCounts) {
  EXPECT_TRUE(Logged("[ :) ] Q_WINDOW.WIN_Init: 4 res windows has been loaded"));
  // Every key takes a slot, also the one that lacks a required key.
  EXPECT_TRUE(Logged("[ :) ] Q_WINDOW.WIN_Init: 13 sd windows has been loaded"));
}

TEST_F(WindowModule, LayoutRectangleAndCentredStart) {
  struct Case {
    const char* name;
    int x, y, w, h;
    int startX, startY;  // centred on the template's (400, 300)
  };
  const Case cases[] = {
      {"W_RECT", 0, 0, 56, 56, 372, 272},  // rectangles and a hidden element's circle
      {"W_OFFSET", 10, 20, 16, 16, 382, 272},
      {"W_EMPTY", 0, 0, 1, 1, 400, 300},  // no element
      {"W_NO_SHAPES", 0, 0, 1, 1, 400, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WinSdDesc* sd = WIN_GetSd(WIN_FindSd(c.name));
    ASSERT_NE(sd, nullptr);
    EXPECT_EQ(sd->layoutX, c.x);
    EXPECT_EQ(sd->layoutY, c.y);
    EXPECT_EQ(sd->layoutW, c.w);
    EXPECT_EQ(sd->layoutH, c.h);
    const int num = WIN_Add(c.name, WIN_NOT_GIVEN, WIN_NOT_GIVEN, true);
    ASSERT_GE(num, 0);
    EXPECT_EQ(WIN_GetStartX(num), c.startX);
    EXPECT_EQ(WIN_GetStartY(num), c.startY);
    EXPECT_EQ(WIN_GetDescX(num), c.startX + c.x);
    EXPECT_EQ(WIN_GetDescY2(num), c.startY + c.y + c.h);
    WIN_Delete(num, true);
  }
}

TEST_F(WindowModule, IncompleteGroupsAreDroppedAndAMissingFlagHidesTheTemplate) {
  const WinSdDesc* gaps = WIN_GetSd(WIN_FindSd("W_GAPS"));
  ASSERT_NE(gaps, nullptr);
  ASSERT_EQ(gaps->elementCount, 2);
  EXPECT_STREQ(gaps->elements[0].part, "wp_corner");
  EXPECT_EQ(gaps->elements[0].x, 5);
  EXPECT_STREQ(gaps->elements[1].part, "wp_knob");

  EXPECT_EQ(WIN_FindSd("W_NO_FLAG"), -1);
  EXPECT_TRUE(Logged("sd window \"W_NO_FLAG\" lacks \"is_movable_check_borders\""));
  EXPECT_EQ(WIN_Add("W_NO_FLAG", 0, 0, false), -1);
  EXPECT_TRUE(Logged("[ ERROR :( ] Q_WINDOW.WIN_Add: sd window \"W_NO_FLAG\" has not been found"));
}

TEST_F(WindowModule, PlacementKeepsTheTemplateStartOnlyWhenBothAreNotGiven) {
  const int own = WIN_Add("W_RECT", WIN_NOT_GIVEN, WIN_NOT_GIVEN, false);
  const int half = WIN_Add("W_RECT", WIN_NOT_GIVEN, 100, false);
  EXPECT_EQ(WIN_GetStartX(own), 400);
  EXPECT_EQ(WIN_GetStartY(own), 300);
  EXPECT_EQ(WIN_GetStartX(half), -1000);
  EXPECT_EQ(WIN_GetStartY(half), 100);
}

TEST_F(WindowModule, FailedAddsLeaveNoWindowAndNoGraphics) {
  EXPECT_EQ(WIN_Add("W_BAD_PART", 0, 0, false), -1);
  EXPECT_TRUE(
      Logged("Q_WINDOW.WIN_Add2: incorrent element name [1] \"nope\" of sd window \"W_BAD_PART\""));
  EXPECT_EQ(WIN_Add("W_BROKEN", 0, 0, false), -1);
  EXPECT_TRUE(Logged("Q_WINDOW.WIN_LoadGraphics: sprite \"no_such_sprite\" has not been loaded"));
  // The failed add let its look's sprites go again.
  const int fill = VID_LoadSprite("wp_fill");
  EXPECT_EQ(VID_GetSpriteHolders(fill), 0);
  // The instance stayed free: the first window made now is number 0.
  EXPECT_EQ(WIN_Add("W_RECT", 0, 0, false), 0);
}

TEST_F(WindowModule, TwentyFirstWindowIsRefused) {
  for (int i = 0; i < WIN_MAX_INSTANCES; ++i) ASSERT_EQ(WIN_Add("W_RECT", i, i, false), i);
  EXPECT_EQ(WIN_Add("W_RECT", 0, 0, false), -1);
  EXPECT_TRUE(Logged("[ ERROR :( ] Q_WINDOW.WIN_Add2: array is overfilled"));
  for (int i = 0; i < WIN_MAX_INSTANCES; ++i) EXPECT_EQ(WIN_GetStartX(i), i);
  WIN_Delete(7, true);
  EXPECT_EQ(WIN_Add("W_RECT", 70, 0, false), 7);
}

TEST_F(WindowModule, WrongNumbersAreLoggedAndAnswerZero) {
  EXPECT_EQ(WIN_GetStartX(20), 0);
  EXPECT_TRUE(Logged("Q_WINDOW.WIN_GetStartX: wrong num [20]"));
  EXPECT_EQ(WIN_Draw(3, 0), 0);  // free
  EXPECT_TRUE(Logged("Q_WINDOW.WIN_Draw: wrong num [3]"));
  WIN_Delete(-1, true);
  EXPECT_TRUE(Logged("Q_WINDOW.WIN_Delete: wrong num [-1]"));
}

TEST_F(WindowModule, ElementWithoutAnEffectIsNotRestartedEveryFrame) {
  const int num = WIN_Add("W_NO_FX", 0, 0, false);
  for (int i = 0; i < 5; ++i) WIN_Update(num);
  const std::string log = LogText();
  const std::string line = "fx not found: missing_fx";
  const size_t first = log.find(line);
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(log.find(line, first + 1), std::string::npos) << "logged once, at the start";
  Drawn();
  EXPECT_EQ(WIN_Draw(num, 0), 1);
  EXPECT_EQ(Drawn().size(), 1u) << "drawn with neutral values";
}

TEST_F(WindowModule, DrawsShownElementsAtTheirOffsetsFromTheStart) {
  const int num = WIN_Add("W_RECT", 100, 50, false);
  Drawn();
  EXPECT_EQ(WIN_Draw(num, 0), 1);
  EXPECT_EQ(DrawnCorners(), (Corners{{100, 50}, {116, 50}}));  // the knob is hidden
}

// Presses outside, moves onto the hidden knob with the button held (armed), then drags.
TEST_F(WindowModule, DragArmsOverAnyHitShapeAndMovesFromTheNextFrame) {
  const int num = WIN_Add("W_RECT", 100, 100, false);
  const auto step = [&](int x, int y, bool left) {
    Frame(x, y, left);
    WIN_Update(num);
  };
  step(10, 10, false);  // a button held since before the window counts only after a release
  step(10, 10, true);
  step(147, 147, true);  // inside the knob's circle at (148, 148): armed
  EXPECT_FALSE(WIN_IsMovableWork(num));
  EXPECT_EQ(WIN_GetStartX(num), 100);
  step(167, 157, true);
  EXPECT_TRUE(WIN_IsMovableWork(num));
  EXPECT_EQ(WIN_GetStartX(num), 120);
  EXPECT_EQ(WIN_GetStartY(num), 110);
  // The cursor left the window; the drag goes on, even off the screen while held.
  step(20, 598, true);
  EXPECT_EQ(WIN_GetStartX(num), -27);
  EXPECT_EQ(WIN_GetStartY(num), 551);
  // Released: the layout rectangle is pushed back inside the 800 x 600 scene.
  step(20, 598, false);
  EXPECT_FALSE(WIN_IsMovableWork(num));
  EXPECT_EQ(WIN_GetStartX(num), 0);
  EXPECT_EQ(WIN_GetStartY(num), 544);
}

TEST_F(WindowModule, RecordsPlacedInAWindowFollowItsDrag) {
  const int num = WIN_Add("W_RECT", 100, 100, false);
  GuiButtonRec ok;
  ok.SetupFromLd("dlg_ok", num);
  const auto drawnAt = [&] {
    ok.Draw();
    return std::pair{ok.GetDrawX(), ok.GetDrawY()};
  };
  EXPECT_EQ(drawnAt(), (std::pair{104, 124}));
  for (auto [x, y, left] : {std::tuple{10, 10, false}, {105, 105, true}, {125, 115, true}}) {
    Frame(x, y, left);
    WIN_Update(num);
  }
  ASSERT_TRUE(WIN_IsMovableWork(num));
  EXPECT_EQ(drawnAt(), (std::pair{124, 134}));
  // A freed window keeps its records where they were last.
  WIN_Delete(num, false);
  EXPECT_EQ(drawnAt(), (std::pair{124, 134}));
}

TEST_F(WindowModule, ForbiddenOrUnmovableWindowsDoNotMove) {
  const int num = WIN_Add("W_RECT", 100, 100, false);
  WIN_Update(num);
  Frame(105, 105, true);
  WIN_Update(num);
  Frame(110, 105, true);
  WIN_Update(num);
  ASSERT_TRUE(WIN_IsMovableWork(num));
  WIN_ForbidMovable(num);
  EXPECT_FALSE(WIN_IsMovableWork(num));
  Frame(130, 105, true);  // over the frame again: armed anew, not moved
  WIN_Update(num);
  EXPECT_EQ(WIN_GetStartX(num), 105);

  WIN_SetMovable(num, false);
  Frame(160, 105, true);
  WIN_Update(num);
  EXPECT_EQ(WIN_GetStartX(num), 105);
}

TEST_F(WindowModule, BordersTable) {
  struct Case {
    const char* name;
    int x, y, wantX, wantY;
  };
  const Case cases[] = {
      {"W_RECT", -30, 590, 0, 544},    // left, then bottom
      {"W_RECT", 790, -5, 744, 0},     // top, then right
      {"W_HUGE", 50, 50, -100, -100},  // larger than the screen: right and bottom edges win
      {"W_FREE", -30, 590, -30, 590},  // borders not checked
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.x));
    const int num = WIN_Add(c.name, 0, 0, false);
    WIN_SetStartXY(num, c.x, c.y);
    EXPECT_EQ(WIN_GetStartX(num), c.wantX);
    EXPECT_EQ(WIN_GetStartY(num), c.wantY);
    WIN_Delete(num, true);
  }
}

// The graphics of a look go when its last window is deleted with the flag, but a sprite that
// another look or a sprite object still holds stays loaded.
TEST_F(WindowModule, LookGraphicsGoWithTheirLastHolder) {
  const int fill = VID_LoadSprite("wp_fill");
  const int corner = VID_LoadSprite("wp_corner");
  const int a = WIN_Add("W_RECT", 0, 0, false);
  const int b = WIN_Add("W_RECT", 0, 0, false);
  const int shared = WIN_Add("W_SHARED", 0, 0, false);
  TRV_Sprite holder("wp_corner");

  WIN_Delete(a, true);
  Drawn();
  EXPECT_EQ(WIN_Draw(b, 0), 1);
  EXPECT_EQ(Drawn().size(), 2u);

  WIN_Delete(b, true);  // frame_res is let go: wp_fill is still shared_res's
  EXPECT_EQ(WIN_Draw(shared, 0), 1);
  EXPECT_EQ(Drawn().size(), 1u);
  EXPECT_EQ(VID_GetW(corner), 16);  // the sprite object holds it
  EXPECT_FALSE(Logged("wrong sprite"));

  WIN_Delete(shared, true);
  EXPECT_EQ(VID_GetW(fill), 10);  // freed: the bad id's answer
  EXPECT_TRUE(Logged("wrong sprite"));
}

TEST_F(WindowModule, DeletingWithoutTheFlagKeepsTheGraphics) {
  const int fill = VID_LoadSprite("wp_fill");
  WIN_Delete(WIN_Add("W_SHARED", 0, 0, false), false);
  EXPECT_EQ(VID_GetW(fill), 16);
  EXPECT_EQ(WIN_DeleteGraphics("shared_res"), 1);
  EXPECT_EQ(VID_GetW(fill), 10);
  EXPECT_EQ(WIN_DeleteGraphics("no_res"), 0);
}

}  // namespace
