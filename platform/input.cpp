/*
 * Turns SDL events into queued input events and held-key counts, all kept in the single g.
 * Input_HandleEvent fills the queue, HGE::Input_GetEvent walks it with a read index, and
 * Input_FrameDone empties it, so what was not read by then is gone. Key state is counted apart
 * from the queue, so it stays right even when a press finds the queue full.
 */
#include "platform/input.h"

#include <SDL.h>

#include <cmath>
#include <vector>

#include "platform/hge.h"
#include "platform/keymap.h"
#include "platform/video.h"

namespace platform {

namespace {

constexpr size_t kQueueMax = 1024;  // a frame's worth is a handful; this bounds a long stall
constexpr int kCodeCount = 256;     // virtual-key codes are one byte
constexpr int kButtonCodes[] = {0, 1, 4, 2};  // SDL left, middle, right -> VK 1, 4, 2

struct InputState {
  std::vector<hgeInputEvent> queue;
  size_t next = 0;
  unsigned char code_of_key[SDL_NUM_SCANCODES] = {};  // the code a held key went down with
  bool button_held[4] = {};
  // A count, not a flag, because keys can share a code: with both Shift keys down, 0x10 stands at
  // 2, and releasing one leaves it held.
  int holders[kCodeCount] = {};  // held keys and buttons showing each code
  int flags = 0;
  float x = 0, y = 0;
  bool in_scene = false;
  bool has_mouse = false;
  float wheel = 0;  // fractions of a notch not yet reported
};

InputState g;

int FlagsOf(Uint16 mod) {
  int flags = 0;
  if (mod & KMOD_SHIFT) flags |= HGEINP_SHIFT;
  if (mod & KMOD_CTRL) flags |= HGEINP_CTRL;
  if (mod & KMOD_ALT) flags |= HGEINP_ALT;
  if (mod & KMOD_CAPS) flags |= HGEINP_CAPSLOCK;
  if (mod & KMOD_NUM) flags |= HGEINP_NUMLOCK;
  return flags;
}

// Stamps the event with the current g.x and g.y, so callers move the mouse first. Releases pass
// even a full queue, since losing one would leave the reader believing the key is still down.
void Push(int type, int key, int flags = 0, int wheel = 0) {
  bool release = type == INPUT_KEYUP || type == INPUT_MBUTTONUP;
  if (g.queue.size() >= kQueueMax && !release) return;
  g.queue.push_back(hgeInputEvent{type, key, flags, 0, wheel, g.x, g.y});
}

void MoveMouse(int wx, int wy) {
  float sx = g.x, sy = g.y;
  g.in_scene = Video_WindowToScene(static_cast<float>(wx), static_cast<float>(wy), &sx, &sy);
  g.x = sx;
  g.y = sy;
}

// The first character of a UTF-8 text, or 0 when it is not well formed.
int FirstCharacter(const char* text) {
  auto b = reinterpret_cast<const unsigned char*>(text);
  if (b[0] < 0x80) return b[0];
  // The lead byte gives the length, and the mask below strips its marker bits: for C3 A9 the
  // length is 2, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 is 0xE9.
  int length = b[0] >= 0xF0 ? 4 : b[0] >= 0xE0 ? 3 : b[0] >= 0xC0 ? 2 : 0;
  if (length == 0 || b[0] > 0xF4) return 0;
  int c = b[0] & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // A text cut short fails here at its terminating zero, so nothing past the end is read.
    if ((b[i] & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b[i] & 0x3F);
  }
  // The smallest value each length may carry: C1 81 decodes to 0x41, below 0x80, and is refused
  // instead of passing as an A.
  static constexpr int kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return c;
}

void KeyDown(const SDL_KeyboardEvent& key) {
  g.flags = FlagsOf(key.keysym.mod);
  SDL_Scancode sc = key.keysym.scancode;
  if (sc < 0 || sc >= SDL_NUM_SCANCODES) return;
  // A held key keeps the code it went down with, even if the layout or Num Lock has changed since,
  // so its release matches. Repeats take this path too and do not raise the count.
  int code = g.code_of_key[sc];
  if (!code) {
    code = Keymap_ToVirtualKey(sc, key.keysym.sym, key.keysym.mod);
    if (!code) return;
    g.code_of_key[sc] = static_cast<unsigned char>(code);
    ++g.holders[code];
  }
  Push(INPUT_KEYDOWN, code, g.flags | (key.repeat ? HGEINP_REPEAT : 0));
}

void KeyUp(const SDL_KeyboardEvent& key) {
  g.flags = FlagsOf(key.keysym.mod);
  SDL_Scancode sc = key.keysym.scancode;
  if (sc < 0 || sc >= SDL_NUM_SCANCODES || !g.code_of_key[sc]) return;
  int code = g.code_of_key[sc];
  g.code_of_key[sc] = 0;
  --g.holders[code];
  Push(INPUT_KEYUP, code, g.flags);
}

void Button(const SDL_MouseButtonEvent& button, bool down) {
  MoveMouse(button.x, button.y);
  if (button.button < 1 || button.button > 3) return;
  bool& held = g.button_held[button.button];
  if (held == down) return;
  held = down;
  int code = kButtonCodes[button.button];
  g.holders[code] += down ? 1 : -1;
  Push(down ? INPUT_MBUTTONDOWN : INPUT_MBUTTONUP, code, g.flags);
}

void Wheel(const SDL_MouseWheelEvent& wheel) {
  float amount = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.preciseY : wheel.preciseY;
  g.wheel += amount;
  // Truncation goes toward zero, so both directions behave alike: 0.5 and then 0.75 make 1.25,
  // which reports 1 notch and keeps 0.25.
  int notches = static_cast<int>(std::trunc(g.wheel));
  if (!notches) return;
  g.wheel -= static_cast<float>(notches);
  Push(INPUT_MOUSEWHEEL, 0, g.flags, notches);
}

}  // namespace

void Input_Reset() { g = InputState(); }

void Input_HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      KeyDown(event.key);
      break;
    case SDL_KEYUP:
      KeyUp(event.key);
      break;
    case SDL_TEXTINPUT:
      // SDL sends the text after its key-down; a text without one (input methods) is dropped.
      if (!g.queue.empty() && g.queue.back().type == INPUT_KEYDOWN && g.queue.back().chr == 0) {
        g.queue.back().chr = FirstCharacter(event.text.text);
      }
      break;
    case SDL_MOUSEMOTION:
      g.has_mouse = true;
      MoveMouse(event.motion.x, event.motion.y);
      Push(INPUT_MOUSEMOVE, 0, g.flags);
      break;
    case SDL_MOUSEBUTTONDOWN:
      Button(event.button, true);
      break;
    case SDL_MOUSEBUTTONUP:
      Button(event.button, false);
      break;
    case SDL_MOUSEWHEEL:
      Wheel(event.wheel);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_ENTER) g.has_mouse = true;
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) g.has_mouse = false;
      break;
    default:
      break;
  }
}

void Input_FrameDone() {
  g.queue.clear();
  g.next = 0;
}

// Clears each held code as it queues the release, so a late SDL release for the same key finds
// nothing held and is dropped. These events carry no modifier flags.
void Input_ReleaseAll() {
  for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc) {
    int code = g.code_of_key[sc];
    if (!code) continue;
    g.code_of_key[sc] = 0;
    --g.holders[code];
    Push(INPUT_KEYUP, code);
  }
  for (int b = 1; b <= 3; ++b) {
    if (!g.button_held[b]) continue;
    g.button_held[b] = false;
    --g.holders[kButtonCodes[b]];
    Push(INPUT_MBUTTONUP, kButtonCodes[b]);
  }
  g.flags = 0;
  g.wheel = 0;
}

}  // namespace platform

bool HGE::Input_GetEvent(hgeInputEvent* event) {
  using platform::g;
  if (g.next >= g.queue.size()) return false;
  *event = g.queue[g.next++];
  return true;
}

bool HGE::Input_GetKeyState(int key) {
  using platform::g;
  // The bounds come first because key indexes holders directly.
  return key > 0 && key < platform::kCodeCount && g.holders[key] > 0;
}

void HGE::Input_GetMousePos(float* x, float* y) {
  *x = platform::g.x;
  *y = platform::g.y;
}

bool HGE::Input_IsMouseOver() { return platform::g.has_mouse && platform::g.in_scene; }
