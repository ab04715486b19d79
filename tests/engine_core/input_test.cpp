/*
 * Feeds made-up SDL events to the platform and checks what the engine's input layer reports for
 * them. A test queues events with Key, Button, Wheel or Motion, runs Frame, which lets INP_Update
 * take them in, and then asks for held slots or the mouse position. Key and button slots last from
 * press to release, while wheel notches are spent one per frame. Positions are judged differently
 * in a window and in full screen, and the system arrow depends on a setting and two switches.
 */
#include "engine/core/input.h"

#include "tests/engine_core/input_fixture.h"
#include "tests/support/synthetic_input.h"

namespace {

class Input : public InputFixture {
 protected:
  // The keyboard slots held now.
  static std::vector<int> HeldSlots() {
    std::vector<int> held;
    for (int slot = 0; slot < INP_KEY_SLOTS; ++slot) {
      if (INP_IsDown(INP_DEVICE_KEYBOARD, slot)) held.push_back(slot);
    }
    return held;
  }
  static void Motion(int x, int y) { fixture::MoveMouse(x, y); }
  static void Wheel(float notches) {
    SDL_Event e = {};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = notches;
    e.wheel.y = static_cast<Sint32>(notches);
    platform::Input_HandleEvent(e);
  }
  // Which of the next frames report the wheel slot.
  std::string WheelFrames(int slot, int frames) {
    // Running the frames uses up pending notches, so a second call goes on where the first
    // stopped. Three notches over five frames give "11100".
    std::string seen;
    for (int i = 0; i < frames; ++i) {
      Frame();
      seen += INP_IsDown(INP_DEVICE_MOUSE, slot) ? '1' : '0';
    }
    return seen;
  }
};

TEST_F(Input, KeysLandInTheFirstSlotHoldingTheirCode) {
  // The slot follows the symbol, not the position of the key: the Q scancode gives slot 15 with
  // the symbol q and slot 29 with a. The keypad 7 likewise gives 70 or, as Home, 119.
  struct Case {
    const char* what;
    SDL_Scancode scancode;
    SDL_Keycode symbol;
    Uint16 mod;
    int slot;
  } cases[] = {
      {"Escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, 0},
      {"1", SDL_SCANCODE_1, SDLK_1, 0, 1},
      {"0", SDL_SCANCODE_0, SDLK_0, 0, 10},
      {"Q", SDL_SCANCODE_Q, SDLK_q, 0, 15},
      {"a typed on the Q key (AZERTY)", SDL_SCANCODE_Q, SDLK_a, 0, 29},
      {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, 0, 27},
      {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 0, 27},
      {"right Ctrl", SDL_SCANCODE_RCTRL, SDLK_RCTRL, 0, 28},
      {"left Shift", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 0, 41},
      {"right Shift", SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, 0, 41},
      {"AltGr", SDL_SCANCODE_RALT, SDLK_RALT, 0, 55},
      {"Space", SDL_SCANCODE_SPACE, SDLK_SPACE, 0, 56},
      {"F1", SDL_SCANCODE_F1, SDLK_F1, 0, 58},
      {"F10", SDL_SCANCODE_F10, SDLK_F10, 0, 67},
      {"F11", SDL_SCANCODE_F11, SDLK_F11, 0, 84},
      {"F12", SDL_SCANCODE_F12, SDLK_F12, 0, 85},
      {"keypad 7 with Num Lock", SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NUM, 70},
      {"keypad 7 without Num Lock is Home", SDL_SCANCODE_KP_7, SDLK_HOME, 0, 119},
      {"keypad 0 with Num Lock", SDL_SCANCODE_KP_0, SDLK_KP_0, KMOD_NUM, 81},
      {"keypad /", SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, 0, 115},
      {"Pause", SDL_SCANCODE_PAUSE, SDLK_PAUSE, 0, 118},
      {"Up", SDL_SCANCODE_UP, SDLK_UP, 0, 120},
      {"Left", SDL_SCANCODE_LEFT, SDLK_LEFT, 0, 122},
      {"Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, 0, 123},
      {"Down", SDL_SCANCODE_DOWN, SDLK_DOWN, 0, 125},
      {"Delete", SDL_SCANCODE_DELETE, SDLK_DELETE, 0, 128},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Key(true, c.scancode, c.symbol, c.mod);
    Frame();
    EXPECT_EQ(HeldSlots(), std::vector<int>{c.slot});
    Key(false, c.scancode, c.symbol, c.mod);
    Frame();
    EXPECT_TRUE(HeldSlots().empty());
  }
}

TEST_F(Input, KeysSharingACodeHoldTheSlotUntilTheLastIsReleased) {
  struct Case {
    const char* what;
    SDL_Scancode first, second;
    SDL_Keycode firstSymbol, secondSymbol;
    int slot;
  } cases[] = {
      {"Shifts", SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT, SDLK_LSHIFT, SDLK_RSHIFT, 41},
      {"Ctrls", SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL, SDLK_LCTRL, SDLK_RCTRL, 28},
      {"Enters", SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER, SDLK_RETURN, SDLK_KP_ENTER, 27},
      {"Alt and AltGr", SDL_SCANCODE_LALT, SDL_SCANCODE_RALT, SDLK_LALT, SDLK_RALT, 55},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Key(true, c.first, c.firstSymbol);
    Frame();
    // Pressed and released within one frame, so both events are taken in together. The slot must
    // survive this; a single mark per slot, cleared by any release, would lose the first key.
    Key(true, c.second, c.secondSymbol);
    Key(false, c.second, c.secondSymbol);
    Frame();
    EXPECT_EQ(HeldSlots(), std::vector<int>{c.slot}) << "the first key is still down";
    Key(true, c.second, c.secondSymbol);
    Frame();
    Key(false, c.first, c.firstSymbol);
    Frame();
    EXPECT_EQ(HeldSlots(), std::vector<int>{c.slot}) << "the second key is still down";
    Key(false, c.second, c.secondSymbol);
    Frame();
    EXPECT_TRUE(HeldSlots().empty());
  }
}

TEST_F(Input, LockWindowsAndUnmappedKeysNeverReadAsHeld) {
  Key(true, SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK);
  Key(true, SDL_SCANCODE_NUMLOCKCLEAR, SDLK_NUMLOCKCLEAR);
  Key(true, SDL_SCANCODE_SCROLLLOCK, SDLK_SCROLLLOCK);
  Key(true, SDL_SCANCODE_LGUI, SDLK_LGUI);
  Key(true, SDL_SCANCODE_APPLICATION, SDLK_APPLICATION);
  Key(true, SDL_SCANCODE_KP_5, SDLK_CLEAR);  // no Num Lock: Clear, which has no slot
  Key(true, SDL_SCANCODE_F13, SDLK_F13);
  Frame();
  EXPECT_TRUE(HeldSlots().empty());
  // This agrees with the slots: a key without a slot does not count, though seven are down.
  EXPECT_FALSE(INP_IsAnyKeyDown());
}

TEST_F(Input, MouseButtonsHoldTheirSlots) {
  Button(true, SDL_BUTTON_LEFT);
  Button(true, SDL_BUTTON_RIGHT);
  Frame();
  EXPECT_TRUE(INP_IsDown(INP_DEVICE_MOUSE, INP_MOUSE_LEFT));
  EXPECT_TRUE(INP_IsDown(INP_DEVICE_MOUSE, INP_MOUSE_RIGHT));
  EXPECT_FALSE(INP_IsDown(INP_DEVICE_MOUSE, INP_MOUSE_MIDDLE));
  Button(false, SDL_BUTTON_LEFT);
  Button(true, SDL_BUTTON_MIDDLE);
  Frame();
  EXPECT_FALSE(INP_IsDown(INP_DEVICE_MOUSE, INP_MOUSE_LEFT));
  EXPECT_TRUE(INP_IsDown(INP_DEVICE_MOUSE, INP_MOUSE_MIDDLE));
  EXPECT_FALSE(INP_IsAnyKeyDown()) << "buttons are not keys";
  // One below the first slot and one past the last read as not held. int{} gives the list a single
  // element type.
  for (int bad : {-1, int{INP_DEVICE_SLOTS}}) EXPECT_FALSE(INP_IsDown(INP_DEVICE_MOUSE, bad));
  // The right button is still down, so only the device number, one past the last, can make this
  // false.
  EXPECT_FALSE(INP_IsDown(INP_DEVICE_COUNT, INP_MOUSE_RIGHT));
}

TEST_F(Input, EachWheelNotchIsAFrameOfItsOwn) {
  Wheel(3);
  EXPECT_EQ(WheelFrames(INP_WHEEL_UP, 5), "11100");
  // Twenty notches fill fifteen frames and the other five are lost, so the last two of the
  // seventeen frames are empty.
  Wheel(20);
  EXPECT_EQ(WheelFrames(INP_WHEEL_UP, 17), "11111111111111100") << "at most fifteen pending";
  // One of the two notches is reported by the first frame; the other is still pending when the
  // wheel turns back, and is dropped, not set off against the new one.
  Wheel(2);
  Frame();
  Wheel(-1);  // turning back drops the pending notch up
  Frame();
  EXPECT_FALSE(INP_IsDown(INP_DEVICE_MOUSE, INP_WHEEL_UP));
  EXPECT_TRUE(INP_IsDown(INP_DEVICE_MOUSE, INP_WHEEL_DOWN));
  EXPECT_EQ(WheelFrames(INP_WHEEL_UP, 2) + WheelFrames(INP_WHEEL_DOWN, 1), "000");
}

TEST_F(Input, WindowedPositionFollowsOnlyAMouseOverTheScene) {
  hge_->System_SetState(HGE_WINDOWED, true);
  Motion(120, 340);
  Frame();
  EXPECT_EQ(INP_GetMouseX(), 120);
  EXPECT_EQ(INP_GetMouseY(), 340);
  Motion(900, 700);  // beyond the scene
  Frame();
  EXPECT_EQ(INP_GetMouseX(), 120);
  EXPECT_EQ(INP_GetMouseY(), 340);
  SDL_Event leave = {};
  leave.type = SDL_WINDOWEVENT;
  leave.window.event = SDL_WINDOWEVENT_LEAVE;
  // The move to (10, 20) is over the scene, but the leave event arrives before the frame, so the
  // earlier position is kept.
  Motion(10, 20);
  platform::Input_HandleEvent(leave);
  Frame();
  EXPECT_EQ(INP_GetMouseX(), 120) << "the window no longer has the mouse";
}

TEST_F(Input, FullScreenPositionIsClampedIntoTheScreen) {
  hge_->System_SetState(HGE_WINDOWED, false);
  // The scene is 800 x 600, so the last valid position is (799, 599): (900, 700) ends there and
  // (-5, -40) at (0, 0).
  struct Case {
    int x, y, expectedX, expectedY;
  } cases[] = {{400, 300, 400, 300}, {900, 700, 799, 599}, {-5, -40, 0, 0}, {799, 0, 799, 0}};
  for (const Case& c : cases) {
    Motion(c.x, c.y);
    Frame();
    EXPECT_EQ(INP_GetMouseX(), c.expectedX) << c.x;
    EXPECT_EQ(INP_GetMouseY(), c.expectedY) << c.y;
  }
  // Setting the position clamps it in the same way and takes effect at once, with no Frame in
  // between.
  INP_SetMousePos(1000, -3);
  EXPECT_EQ(INP_GetMouseX(), 799);
  EXPECT_EQ(INP_GetMouseY(), 0);
}

TEST_F(Input, SystemArrowShowsOnlyWhenAllowedAndWanted) {
  // The arrow ends up shown only when both switches are on, whatever the setting was; the setting
  // decides the state right after INP_Init.
  struct Case {
    int setting;
    bool allowAfter, wantAfter;
    bool shownAtStart, shownAfter;
  } cases[] = {
      {0, false, true, false, false}, {1, true, true, true, true},  {1, true, false, true, false},
      {1, false, true, true, false},  {0, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.setting << c.allowAfter << c.wantAfter);
    Q_SetStateInt(Q_STATE_SYSTEM_CURSOR, c.setting);
    // Run again for each case, because this is where the setting takes effect.
    INP_Init();
    EXPECT_EQ(INP_IsSystemCursor(), c.shownAtStart);
    EXPECT_EQ(hge_->System_GetState(HGE_HIDEMOUSE), !c.shownAtStart);
    INP_WantSystemCursor(c.wantAfter);
    INP_AllowSystemCursor(c.allowAfter);
    EXPECT_EQ(INP_IsSystemCursor(), c.shownAfter);
    EXPECT_EQ(hge_->System_GetState(HGE_HIDEMOUSE), !c.shownAfter);
  }
}

}  // namespace
