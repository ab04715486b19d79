/*
 * Gives the GUI element kinds their common machinery. At load, GUI_ReadTable walks a kind's keys
 * and passes a GuiListReader to its callback; the reader remembers the first bad value, so one
 * test at the end is enough. In a frame, GUI_PointerStep turns cursor and button state into a
 * GuiPointer, GuiAnim::Follow takes that as a new animation state, and Advance plays it.
 * BeginSetup stores a placement and Place then computes the draw position that CursorIn tests
 * against.
 */
#include "engine/gui/gui_element_base.h"

#include "engine/core/calc.h"
#include "engine/core/engine.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/media/cursor.h"
#include "engine/media/font.h"
#include "engine/media/video.h"

namespace {

constexpr const char* kLooks = "gui";
constexpr const char* kPlaced = "gui_ld";
constexpr int kClickDevice = 3;  // the mouse
constexpr int kClickSlot = 4;    // its left button
// GUI_PointerStep takes the first step without the hold as the release, so an action down for one
// frame only would end each press at once.
constexpr int kClickRepeat = 0;  // down on every held frame

GuiWindowStart g_windowStart = nullptr;

int Component(int v) { return v == GUI_NOT_GIVEN ? 255 : v; }

}  // namespace

GuiPoint GUI_ReadPoint(GuiListReader& r, int pos) {
  GuiPoint p;
  p.x = r.Int(pos);
  p.y = r.Int(pos + 1);
  return p;
}

GuiRect GUI_ReadRect(GuiListReader& r, int pos) {
  GuiRect rect;
  rect.x = r.Int(pos);
  rect.y = r.Int(pos + 1);
  rect.w = r.Int(pos + 2);
  rect.h = r.Int(pos + 3);
  return rect;
}

GuiAnimTiming GUI_ReadTiming(GuiListReader& r, int durationsPos, int framesPos) {
  GuiAnimTiming t;
  t.leaveMs = r.Positive(durationsPos);
  t.hoverMs = r.Positive(durationsPos + 1);
  t.releaseMs = r.Positive(durationsPos + 2);
  t.pressMs = r.Positive(durationsPos + 3);
  t.hoverFrames = r.Positive(framesPos);
  t.pressFrames = r.Positive(framesPos + 1);
  return t;
}

void GuiPressLook::Read(GuiListReader& r) {
  for (int i = 0; i < 3; ++i) text[i] = GUI_ReadPoint(r, 1 + 2 * i);
  timing = GUI_ReadTiming(r, 7, 11);
  hit = GUI_ReadRect(r, 13);
}

void GuiSounds::Read(GuiListReader& r) {
  r.Field(onCover, "sound_on_cover");
  r.Field(onClick, "sound_on_click");
}

void GuiPlacedEntry::ReadPlacement(GuiListReader& r, int shownPos) {
  r.Str(sd, 1);
  x = r.Int(2);
  y = r.Int(3);
  origin = r.Int(4);
  shown = r.Bool(shownPos);
  sounds.Read(r);
}

void GUI_SetupFailed(const GuiKind& kind, const char* ldName, const char* look) {
  if (!ldName) ldName = "";
  if (!look) {
    LOG_Module(LOG_ERROR, kind.tag, "SetupFromLd", "placed %s [%s] has not been found",
               kind.element, ldName);
  } else {
    LOG_Module(LOG_ERROR, kind.tag, "SetupFromLd",
               "placed %s [%s]: look [%s] is missing or its sprites did not load", kind.element,
               ldName, look);
  }
}

// Must run right after the store call it judges, before another one is made. Positions start at 1,
// so 0 can stand for no failure.
void GuiListReader::Check(int pos, const char* why) {
  if (failedAt_ == 0 && INI_Failed()) {
    failedAt_ = pos;
    why_ = why;
  }
}

void GuiListReader::Refuse(int pos, const char* why) {
  if (failedAt_ == 0) {
    failedAt_ = pos;
    why_ = why;
  }
}

int GuiListReader::Int(int pos) {
  const int v = INI_GetInt(global_, kind_, name_, pos - 1);
  Check(pos, "is not a whole number");
  return v;
}

int GuiListReader::Positive(int pos) {
  const int v = Int(pos);
  if (v <= 0) Refuse(pos, "must be above 0");
  return v;
}

bool GuiListReader::Bool(int pos) {
  const bool v = INI_GetBool(global_, kind_, name_, pos - 1);
  Check(pos, "cannot be read");
  return v;
}

void GuiListReader::Str(char* out, size_t capacity, int pos) {
  INI_GetStr(out, capacity, global_, kind_, name_, pos - 1);
  Check(pos, "is not a text");
}

void GuiListReader::OptStr(char* out, size_t capacity, int pos) {
  INI_GetStr(out, capacity, global_, kind_, name_, pos - 1);
  if (INI_Failed()) out[0] = '\0';
}

void GuiListReader::Field(char* out, size_t capacity, const char* key) {
  out[0] = '\0';
  lua_State* L = INI_GetState();
  if (!L) return;
  if (INI_PushPath(global_, kind_, name_) && lua_istable(L, -1)) {
    INI_FieldStr(out, capacity, L, key);
  }
  // Runs whether or not the path was found, so it relies on INI_PushPath leaving exactly one value
  // on the Lua stack either way.
  lua_pop(L, 1);
}

// With four names and the third failing, ids 0 and 1 are released and set to -1, and the fourth is
// never tried.
bool GUI_LoadSprites(const char (*names)[GUI_NAME_SIZE], int* ids, int count) {
  for (int i = 0; i < count; ++i) {
    ids[i] = VID_HoldSprite(VID_LoadSprite(names[i]));
    if (ids[i] >= 0) continue;
    // Not loaded: the look holds nothing, so the next try counts each sprite once.
    GUI_ReleaseSprites(ids, i);
    return false;
  }
  return true;
}

void GUI_ReleaseSprites(int* ids, int count) {
  for (int i = 0; i < count; ++i) {
    VID_ReleaseSprite(ids[i]);
    ids[i] = -1;
  }
}

bool GUI_ReadTable(const GuiKind& kind, bool placed, int capacity,
                   const std::function<bool(int slot, GuiListReader& reader)>& read) {
  const char* global = placed ? kPlaced : kLooks;
  char key[GUI_NAME_SIZE];
  int slot = 0, usable = 0;
  bool all = true;
  for (int resume = 0; slot < capacity; resume = 1) {
    INI_NextSubKey(key, global, kind.key, resume);
    if (INI_Failed()) break;
    GuiListReader reader(global, kind.key, key);
    // With keys A, B, C and B broken, looks fill slots 0, 1 and 2 with slot 1 unusable, while
    // placed C overwrites what B left in slot 1. Two count as usable in both cases.
    if (read(slot, reader)) {
      ++usable;
      ++slot;
    } else {
      // A look keeps its slot; a placed instance does not, so one bad entry costs nothing.
      LOG_Module(placed ? LOG_ERROR : LOG_WARNING, kind.tag, kind.func,
                 "%s %s is left out: value [%i] %s", placed ? "placed" : "look", key,
                 reader.FailedAt(), reader.Why());
      if (placed) {
        all = false;
      } else {
        ++slot;
      }
    }
    if (slot == capacity) {
      LOG_Module(LOG_ERROR, kind.tag, kind.func, "%s %s array overfilled", placed ? "ld" : "sd",
                 kind.noun);
    }
  }
  LOG_Module(LOG_INFO, kind.tag, kind.func, "%i gui %s%s has been loaded", usable,
             placed ? "local " : "", kind.noun);
  return all;
}

// Spends the gathered time step by step, so one long dt can move several frames. With hoverMs 40,
// 3 hover frames and dt 100 from frame 0 and acc 0, frame goes to 1, then 2, and 20 ms stay in
// acc. On the last hover or press frame the time is still used up, but no progress is reported.
bool GuiAnim::Advance(int dt, const GuiAnimTiming& t) {
  if (state == GUI_REST) return false;
  bool progress = false;
  acc += dt;
  while (state != GUI_REST) {
    const int duration = state == GUI_LEAVING     ? t.leaveMs
                         : state == GUI_HOVERING  ? t.hoverMs
                         : state == GUI_RELEASING ? t.releaseMs
                                                  : t.pressMs;
    if (acc <= duration) break;
    acc -= duration;
    switch (state) {
      case GUI_HOVERING:
        if (frame < t.hoverFrames - 1) {
          ++frame;
          progress = true;
        }
        break;
      case GUI_PRESSING:
        if (frame < t.pressFrames - 1) {
          ++frame;
          progress = true;
        }
        break;
      case GUI_LEAVING:
        if (--frame <= 0) Set(GUI_REST, 0);
        progress = true;
        break;
      default:  // releasing
        // Press frame 0 gets its own step before the fall goes on to the hover frames: from frame
        // 2 the steps give 1, 0, then hoverFrames - 1. The leftover time is kept.
        if (--frame < 0) {
          state = GUI_HOVERING;
          frame = t.hoverFrames - 1;
        }
        progress = true;
        break;
    }
  }
  return progress;
}

// Clears acc on each change, so the first step of the new state waits its whole duration. Keeping
// frame on a release lets a press let go at frame 1 unwind from 1 instead of jumping.
void GuiAnim::Follow(GuiPointer p) {
  switch (p) {
    case GuiPointer::kPressed:
      Set(GUI_PRESSING, 0);
      break;
    case GuiPointer::kReleased:
      state = GUI_RELEASING;
      acc = 0;
      break;
    case GuiPointer::kEntered:
      state = GUI_HOVERING;
      acc = 0;
      break;
    case GuiPointer::kLeft:
      state = GUI_LEAVING;
      acc = 0;
      break;
    case GuiPointer::kDropped:
      Set(GUI_REST, 0);
      break;
    case GuiPointer::kNone:
      break;
  }
}

// Reports at most one change a step and only adds flags to ev, so ev has to be cleared between
// steps. A cursor arriving with the button already down gives kPressed at once, then kReleased,
// and, if it stays inside, kEntered only on the step after, since hovered was not set before.
GuiPointer GUI_PointerStep(bool inside, bool held, bool keepOutside, GuiPointerState& s,
                           GuiEvents& ev) {
  if (inside) {
    ev.covered = true;
    if (held && !s.pressed) {
      s.pressed = true;
      ev.pressed = true;
      return GuiPointer::kPressed;
    }
    if (!held && s.pressed) {
      s.pressed = false;
      ev.released = true;
      return GuiPointer::kReleased;
    }
    if (!held && !s.hovered) {
      s.hovered = true;
      ev.entered = true;
      return GuiPointer::kEntered;
    }
    return GuiPointer::kNone;
  }
  if (s.pressed && keepOutside) {
    if (held) return GuiPointer::kNone;
    s.pressed = false;
    ev.released = true;
    return GuiPointer::kReleased;
  }
  if (s.pressed) {
    // Clearing hovered too means no kLeft follows; coming back inside counts as a new entry or
    // press.
    s = GuiPointerState();
    return GuiPointer::kDropped;
  }
  if (s.hovered) {
    s.hovered = false;
    ev.left = true;
    return GuiPointer::kLeft;
  }
  return GuiPointer::kNone;
}

void GUI_SetWindowStartSource(GuiWindowStart source) { g_windowStart = source; }

GuiElementRec::~GuiElementRec() {
  // At quit the action table is already released.
  if (!Q_QuitFlag && action_ >= 0) ACT_Delete(action_);
}

// Stores the placement but leaves drawX_ and drawY_ alone, so Place has to run afterwards. A
// repeated set-up resets the action it already has instead of creating a second one.
void GuiElementRec::BeginSetup(const GuiPlacedEntry& ld, int window, int startX, int startY) {
  placedX_ = ld.x;
  placedY_ = ld.y;
  centred_ = ld.origin == 0;
  shown_ = ld.shown;
  sounds_ = ld.sounds;
  window_ = window;
  startX_ = startX < 0 ? 0 : startX;  // also the not-given -1000
  startY_ = startY < 0 ? 0 : startY;
  if (action_ < 0) {
    action_ = ACT_Create(kClickRepeat);
    if (action_ >= 0) ACT_Add(action_, kClickDevice, kClickSlot);
  } else {
    ACT_ResetFull(action_);
  }
  events_.Clear();
  setUp_ = true;
}

// Starts from the placed position each time, so repeated calls do not add up: placed x 400,
// centred with halfW 60 and a window start of 100, gives 440. The source writes into startX_ and
// startY_, so the last start it gave remains.
void GuiElementRec::Place(int halfW, int halfH) {
  drawX_ = placedX_ - (centred_ ? halfW : 0);
  drawY_ = placedY_ - (centred_ ? halfH : 0);
  if (window_ < 0) return;
  if (g_windowStart) g_windowStart(window_, &startX_, &startY_);
  drawX_ += startX_;
  drawY_ += startY_;
}

void GuiElementRec::SetPos(int x, int y) {
  placedX_ = x;
  placedY_ = y;
  UpdatePosition();
}

void GuiElementRec::AlignLeft() {
  centred_ = false;
  UpdatePosition();
}

void GuiElementRec::AlignCenter() {
  centred_ = true;
  UpdatePosition();
}

void GuiElementRec::SetColor(int a, int r, int g, int b) {
  colorA_ = Component(a);
  colorR_ = Component(r);
  colorG_ = Component(g);
  colorB_ = Component(b);
  tinted_ = !(colorA_ == 255 && colorR_ == 255 && colorG_ == 255 && colorB_ == 255);
}

bool GuiElementRec::Held() const { return action_ >= 0 && ACT_IsDown(action_); }

bool GuiElementRec::CursorIn(int dx, int dy, int w, int h) const {
  return CAL_IsPointInRect(CUR_GetX(), CUR_GetY(), drawX_ + dx, drawY_ + dy, w, h);
}

void GuiElementRec::DrawSprite(int sprite, int x, int y, int frame) const {
  if (!tinted_) {
    VID_DrawInt(sprite, x, y, frame);
    return;
  }
  const int a = colorA_, r = colorR_, g = colorG_, b = colorB_;
  // The colour sits on the sprite, whose id a look shares among its instances, so it is taken off
  // again right after the draw; otherwise untinted elements could appear in this record's colour.
  VID_SetSpriteColor(sprite, a, r, g, b, a, r, g, b, a, r, g, b, a, r, g, b);
  VID_DrawInt(sprite, x, y, frame);
  const int n = GUI_NOT_GIVEN;
  VID_SetSpriteColor(sprite, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n);
}

void GuiElementRec::PrintText(int x, int y, const char* font, int align, const char* text) const {
  if (!text || !text[0]) return;
  if (tinted_) FNT_SetColor(font, colorA_, colorR_, colorG_, colorB_);
  FNT_PrintInt(x, y, font, align, text);
  if (tinted_) FNT_SetColor(font, GUI_NOT_GIVEN, GUI_NOT_GIVEN, GUI_NOT_GIVEN, GUI_NOT_GIVEN);
}
