/*
 * Feeds hand-made SDL events to Input_HandleEvent and checks the two views that HGE gives of them:
 * the queue read with Input_GetEvent and the held state read with Input_GetKeyState. The small
 * builder functions fill in the fields each event kind needs and leave the rest zero. Every test
 * gets its own HGE instance, started with HGE_NULLGFX and shut down afterwards. Drain reads the
 * queue to its end and then ends the frame, so calling it midway separates earlier events from
 * later ones, while held keys live on.
 */
#include "platform/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/hge.h"

namespace {

using platform::Input_HandleEvent;

SDL_Event Key(Uint32 type, SDL_Scancode scancode, SDL_Keycode symbol, Uint16 mod = 0,
              bool repeat = false) {
  SDL_Event e = {};
  e.type = type;
  e.key.keysym.scancode = scancode;
  e.key.keysym.sym = symbol;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}

SDL_Event Button(Uint32 type, Uint8 button, int x = 10, int y = 10) {
  SDL_Event e = {};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event Motion(int x, int y) {
  SDL_Event e = {};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event Wheel(float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
  SDL_Event e = {};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = y;
  // The cast truncates, so 0.5 gives a whole part of 0 and only preciseY carries the half notch.
  e.wheel.y = static_cast<Sint32>(y);
  e.wheel.direction = direction;
  return e;
}

SDL_Event Text(const char* utf8) {
  SDL_Event e = {};
  e.type = SDL_TEXTINPUT;
  // The text field is a fixed array inside the event; snprintf cuts longer text to fit and still
  // terminates it.
  snprintf(e.text.text, sizeof e.text.text, "%s", utf8);
  return e;
}

SDL_Event Window(Uint8 what) {
  SDL_Event e = {};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// The null backend's 800 x 600 scene maps window pixels one to one.
class InputTest : public testing::Test {
 protected:
  void SetUp() override {
    hge_ = hgeCreate(HGE_VERSION);
    hge_->System_SetState(HGE_NULLGFX, true);
    ASSERT_TRUE(hge_->System_Initiate()) << hge_->System_GetErrorMessage();
  }
  void TearDown() override {
    hge_->System_Shutdown();
    hge_->Release();
  }
  std::vector<hgeInputEvent> Drain() {
    std::vector<hgeInputEvent> events;
    hgeInputEvent e;
    while (hge_->Input_GetEvent(&e)) events.push_back(e);
    // Ends the frame only after the queue has been read, since this is what clears it.
    platform::Input_FrameDone();
    return events;
  }
  HGE* hge_ = nullptr;
};

TEST_F(InputTest, BothShiftKeysHoldOneCodeUntilTheLastIsReleased) {
  Input_HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT));
  Input_HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, KMOD_SHIFT));
  // The left key goes up while the right one is still down. Both share code 0x10, so the code may
  // only be released once neither physical key is held.
  Input_HandleEvent(Key(SDL_KEYUP, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_RSHIFT));
  EXPECT_TRUE(hge_->Input_GetKeyState(0x10));
  Input_HandleEvent(Key(SDL_KEYUP, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT));
  EXPECT_FALSE(hge_->Input_GetKeyState(0x10));
  auto events = Drain();
  // Sharing a code does not merge the events: two downs and two ups are all queued.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].type, INPUT_KEYDOWN);
  EXPECT_EQ(events[0].key, 0x10);
  EXPECT_EQ(events[0].flags & HGEINP_SHIFT, HGEINP_SHIFT);
  EXPECT_EQ(events[3].type, INPUT_KEYUP);
  EXPECT_EQ(events[3].key, 0x10);
}

TEST_F(InputTest, QueueHoldsOneFramesEventsInOrder) {
  Input_HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_F6, SDLK_F6));
  Input_HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_F6, SDLK_F6, 0, true));
  Input_HandleEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT));
  Input_HandleEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE));
  EXPECT_TRUE(hge_->Input_GetKeyState(0x75));
  // Mouse buttons are looked up through the same call as keys: 2 is the right button and 4 the
  // middle one.
  EXPECT_TRUE(hge_->Input_GetKeyState(2));
  EXPECT_TRUE(hge_->Input_GetKeyState(4));
  auto events = Drain();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[1].flags & HGEINP_REPEAT, HGEINP_REPEAT);
  EXPECT_EQ(events[2].type, INPUT_MBUTTONDOWN);
  EXPECT_EQ(events[2].key, 2);
  EXPECT_EQ(events[3].key, 4);
  EXPECT_TRUE(Drain().empty()) << "cleared after the frame";
  EXPECT_TRUE(hge_->Input_GetKeyState(0x75)) << "held keys outlive the queue";
}

TEST_F(InputTest, FocusLossReleasesEverythingHeldOnce) {
  Input_HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT));
  Input_HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a));
  Input_HandleEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
  // Removes the three downs, so that the queue checked below can hold nothing but releases.
  Drain();
  platform::Input_ReleaseAll();
  // SDL's own releases of the same keys follow; they must not repeat the ups.
  Input_HandleEvent(Key(SDL_KEYUP, SDL_SCANCODE_LALT, SDLK_LALT));
  Input_HandleEvent(Key(SDL_KEYUP, SDL_SCANCODE_A, SDLK_a));
  Input_HandleEvent(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
  auto events = Drain();
  // Three ups from Input_ReleaseAll and none from the three SDL releases after it; a repeat would
  // make six.
  ASSERT_EQ(events.size(), 3u);
  int keys = 0, buttons = 0;
  // Counted instead of indexed, so the test does not depend on the order in which held keys are
  // released.
  for (const auto& e : events) {
    keys += e.type == INPUT_KEYUP && (e.key == 0x12 || e.key == 'A');
    buttons += e.type == INPUT_MBUTTONUP && e.key == 1;
  }
  EXPECT_EQ(keys, 2);
  EXPECT_EQ(buttons, 1);
  for (int code : {0x12, int{'A'}, 1}) EXPECT_FALSE(hge_->Input_GetKeyState(code)) << code;
}

TEST_F(InputTest, ReleaseCarriesTheCodeTheKeyWentDownWith) {
  Input_HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_KP_1, SDLK_KP_1, KMOD_NUM));
  // On its own this event would map to End, 0x23. Releasing that code would leave 0x61 held for
  // good, so the code has to be remembered from the key-down.
  Input_HandleEvent(Key(SDL_KEYUP, SDL_SCANCODE_KP_1, SDLK_END, 0));  // Num Lock went off
  auto events = Drain();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].key, 0x61);
  EXPECT_EQ(events[1].key, 0x61);
  EXPECT_FALSE(hge_->Input_GetKeyState(0x61));
}

TEST_F(InputTest, TypedCharacterJoinsItsKeyDown) {
  struct Case {
    const char* text;
    int chr;
  };
  // The text is UTF-8 of one to four bytes: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9. C0 AF is an
  // overlong form, which is not valid UTF-8, and must leave the character at 0.
  for (Case c : {Case{"a", 'a'}, Case{"\xC3\xA9", 0xE9}, Case{"\xE2\x82\xAC", 0x20AC},
                 Case{"\xF0\x9F\x98\x80", 0x1F600}, Case{"\xC0\xAF", 0}}) {
    // The symbol is the same in every case, so the expected character can only come from the text
    // event that follows.
    Input_HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_Q, SDLK_a));
    Input_HandleEvent(Text(c.text));
    Input_HandleEvent(Key(SDL_KEYUP, SDL_SCANCODE_Q, SDLK_a));
    auto events = Drain();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].chr, c.chr) << c.text;
    EXPECT_EQ(events[1].chr, 0);
  }
  Input_HandleEvent(Text("x"));  // no key-down to join: dropped
  EXPECT_TRUE(Drain().empty());
}

TEST_F(InputTest, WheelReportsWholeNotchesInTheUsersDirection) {
  Input_HandleEvent(Wheel(0.5f));
  EXPECT_TRUE(Drain().empty());
  // The fraction left by the first half notch is kept across frames: 0.5 + 0.5 makes the single
  // notch seen in events[0].
  Input_HandleEvent(Wheel(0.5f));
  Input_HandleEvent(Wheel(-3));
  Input_HandleEvent(Wheel(2, SDL_MOUSEWHEEL_FLIPPED));
  auto events = Drain();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].type, INPUT_MOUSEWHEEL);
  EXPECT_EQ(events[0].wheel, 1);
  EXPECT_EQ(events[1].wheel, -3);
  EXPECT_EQ(events[2].wheel, -2);
}

TEST_F(InputTest, MouseIsOverOnlyInsideTheSceneWhileTheWindowHasIt) {
  Input_HandleEvent(Motion(100, 50));
  float x, y;
  hge_->Input_GetMousePos(&x, &y);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 50);
  EXPECT_TRUE(hge_->Input_IsMouseOver());
  Input_HandleEvent(Motion(900, 50));
  EXPECT_FALSE(hge_->Input_IsMouseOver());
  // The last pixel inside the 800 x 600 scene; the motion before it, at x = 900, was past the
  // right edge.
  Input_HandleEvent(Motion(799, 599));
  EXPECT_TRUE(hge_->Input_IsMouseOver());
  // The last known position is still inside the scene, so leaving the window has to be tracked
  // apart from the coordinates.
  Input_HandleEvent(Window(SDL_WINDOWEVENT_LEAVE));
  EXPECT_FALSE(hge_->Input_IsMouseOver());
  Input_HandleEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 40));
  auto events = Drain();
  // A click brings its own position, with no motion event before it. Only the last event is read,
  // which leaves open whether the motions above queue events too.
  EXPECT_EQ(events.back().x, 30);
  EXPECT_EQ(events.back().y, 40);
}

}  // namespace
