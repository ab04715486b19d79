// What the five GUI element modules (buttons, check boxes, edit fields, lists, sliders)
// share: the reading of their looks (gui.<KIND>[name]) and placed instances
// (gui_ld.<KIND>[name]) from the engine store, the frame animation rules, the pointer rules
// of the simple elements, and the record base (position, colour, events, click action).
//
// - Looks and placed instances are flat Lua lists read by position ([1] first). A look
//   with a missing or wrong value keeps its slot but is not usable; a placed instance with
//   one is logged by its name and skipped, and the others still load.
// - Durations and frame counts must be above 0 (a look with 0 is refused), so an
//   animation always ends its catch-up loop.
// - Tables have fixed sizes; entries past the last slot are logged and ignored.
// - Texts are handed to the font module without arguments, so they print literally.
// Never throws. Single thread.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/actions.h"

constexpr int GUI_NAME_SIZE = 100;       // names, captions, items and texts: 99 characters
constexpr int GUI_LONG_NAME_SIZE = 200;  // effect and particle-system names: 199 characters
constexpr int GUI_NO_WINDOW = -1000;
constexpr int GUI_NOT_GIVEN = -1000;

// One flat list, read by Lua position. The first required value that fails is kept.
class GuiListReader {
 public:
  GuiListReader(const char* global, const char* kind, const char* name)
      : global_(global), kind_(kind), name_(name) {}

  int Int(int pos);
  int Positive(int pos);  // a whole number above 0
  bool Bool(int pos);     // a missing bool reads as false, as the store gives it
  void Str(char* out, size_t capacity, int pos);
  template <size_t N>
  void Str(char (&out)[N], int pos) {
    Str(out, N, pos);
  }
  // Absent values read as "" or false and are no failure.
  void OptStr(char* out, size_t capacity, int pos);
  template <size_t N>
  void OptStr(char (&out)[N], int pos) {
    OptStr(out, N, pos);
  }
  // A named text beside the positional part (the placed sounds); "" when absent.
  void Field(char* out, size_t capacity, const char* key);
  template <size_t N>
  void Field(char (&out)[N], const char* key) {
    Field(out, N, key);
  }
  // Fails the list with a reason of the caller's (a value out of its range).
  void Refuse(int pos, const char* why);

  bool Failed() const { return failedAt_ != 0; }
  int FailedAt() const { return failedAt_; }
  const char* Why() const { return why_; }
  const char* Name() const { return name_; }

 private:
  void Check(int pos, const char* why);

  const char* global_;
  const char* kind_;
  const char* name_;
  int failedAt_ = 0;
  const char* why_ = "";
};

struct GuiPoint {
  int x = 0, y = 0;
};
struct GuiRect {
  int x = 0, y = 0, w = 0, h = 0;
};
// Two, respectively four, whole numbers from pos on.
GuiPoint GUI_ReadPoint(GuiListReader& r, int pos);
GuiRect GUI_ReadRect(GuiListReader& r, int pos);

struct GuiEntry {
  bool used = false;  // read completely: Find answers it
  char name[GUI_NAME_SIZE] = "";
};

template <class E, int N>
struct GuiTable {
  static constexpr int kCapacity = N;
  E entries[N];

  void Clear() {
    for (E& e : entries) e = E();
  }
  int Find(const char* name) const {
    if (!name) return -1;
    for (int i = 0; i < N; ++i) {
      if (entries[i].used && std::strcmp(entries[i].name, name) == 0) return i;
    }
    return -1;
  }
  E* Get(const char* name) {
    const int i = Find(name);
    return i < 0 ? nullptr : &entries[i];
  }
};

// A look with up to K sprites, loaded when the first instance needs them.
template <int K>
struct GuiLookEntry : GuiEntry {
  bool loaded = false;
  int spriteCount = K;
  char spriteNames[K][GUI_NAME_SIZE] = {};
  int sprites[K] = {};
};

// Loads and holds count sprites by name: true when all loaded, else none is held.
bool GUI_LoadSprites(const char (*names)[GUI_NAME_SIZE], int* ids, int count);
// Lets go of them; the last holder of a sprite frees it.
void GUI_ReleaseSprites(int* ids, int count);

// Loads the look's sprites unless loaded: 1 when all are, 0 for a missing look or a sprite
// that failed (the look stays not loaded).
template <class Table>
int GUI_LoadLookGraphics(Table& table, const char* sdName) {
  auto* sd = table.Get(sdName);
  if (!sd) return 0;
  if (!sd->loaded) sd->loaded = GUI_LoadSprites(sd->spriteNames, sd->sprites, sd->spriteCount);
  return sd->loaded ? 1 : 0;
}

// A kind's names: its store key, log tag, loader name and the noun of its log lines.
struct GuiKind {
  const char* key;      // "BUTTONS"
  const char* tag;      // "Q_GUI_BUTTON"
  const char* func;     // "GUI_BUTTON_Init"
  const char* noun;     // "buttons"
  const char* element;  // "button"
};

// The sounds a placed element names beside its positional part, played by its widget.
struct GuiSounds {
  char onCover[GUI_NAME_SIZE] = "";
  char onClick[GUI_NAME_SIZE] = "";

  void Read(GuiListReader& r);
};

// [1] to [4] of every placed element (look, x, y, origin), its shown flag and the sounds
// it names for its widget.
struct GuiPlacedEntry : GuiEntry {
  char sd[GUI_NAME_SIZE] = "";
  int x = 0, y = 0, origin = 0;
  bool shown = false;
  GuiSounds sounds;

  void ReadPlacement(GuiListReader& r, int shownPos);
};

// Walks global.<kind.key> (looks from "gui", placed from "gui_ld"); read fills the given slot
// from the reader and answers usable. Looks keep their slot when broken, placed instances
// do not. Logs the overfill and the count of usable entries; false when a placed instance
// was skipped.
bool GUI_ReadTable(const GuiKind& kind, bool placed, int capacity,
                   const std::function<bool(int slot, GuiListReader& reader)>& read);

// Clears both tables and loads them; each entry type has bool Read(GuiListReader&).
// 1, or 0 when a placed instance was skipped.
template <class Sd, int NS, class Ld, int NL>
int GUI_LoadKind(const GuiKind& kind, GuiTable<Sd, NS>& sd, GuiTable<Ld, NL>& ld) {
  sd.Clear();
  ld.Clear();
  auto fill = [](auto& e, GuiListReader& r) {
    e = std::remove_reference_t<decltype(e)>();
    std::snprintf(e.name, sizeof e.name, "%s", r.Name());
    e.used = e.Read(r) && !r.Failed();
    return e.used;
  };
  GUI_ReadTable(kind, false, NS,
                [&](int slot, GuiListReader& r) { return fill(sd.entries[slot], r); });
  const bool all = GUI_ReadTable(
      kind, true, NL, [&](int slot, GuiListReader& r) { return fill(ld.entries[slot], r); });
  return all ? 1 : 0;
}

// Logs why a set-up found nothing to set up: the placed element is missing, or (look given)
// its look is missing or its sprites did not load.
void GUI_SetupFailed(const GuiKind& kind, const char* ldName, const char* look);

// One kind's two tables and the look-ups its records set up from.
template <class Sd, int NS, class Ld, int NL>
class GuiModule {
 public:
  explicit GuiModule(const GuiKind& kind) : kind_(kind) {}

  int Init() { return GUI_LoadKind(kind_, sd_, ld_); }
  int FindSd(const char* name) const { return sd_.Find(name); }
  int FindLd(const char* name) const { return ld_.Find(name); }
  int LoadGraphics(const char* sdName) { return GUI_LoadLookGraphics(sd_, sdName); }
  Sd* Look(const char* sdName) { return sd_.Get(sdName); }
  // The placed element and its look with the sprites loaded; nulls after a log line.
  std::pair<const Ld*, const Sd*> Placed(const char* ldName) {
    const Ld* ld = ld_.Get(ldName);
    if (!ld) {
      GUI_SetupFailed(kind_, ldName, nullptr);
      return {nullptr, nullptr};
    }
    if (!LoadGraphics(ld->sd)) {
      GUI_SetupFailed(kind_, ldName, ld->sd);
      return {nullptr, nullptr};
    }
    return {ld, sd_.Get(ld->sd)};
  }
  const GuiKind& Kind() const { return kind_; }

 private:
  const GuiKind& kind_;
  GuiTable<Sd, NS> sd_;
  GuiTable<Ld, NL> ld_;
};

// Animation states of every element; the edit field and the slider knob use 0 to 2.
enum { GUI_REST = 0, GUI_LEAVING = 1, GUI_HOVERING = 2, GUI_RELEASING = 3, GUI_PRESSING = 4 };

enum class GuiPointer;

struct GuiAnimTiming {
  int leaveMs = 1, hoverMs = 1, releaseMs = 1, pressMs = 1;
  int hoverFrames = 1, pressFrames = 1;
};

// The frame animation: hovering climbs to the last hover frame, leaving falls back to rest,
// pressing climbs to the last press frame, releasing falls back to the hover frames.
struct GuiAnim {
  int state = GUI_REST;
  int frame = 0;
  int acc = 0;  // ms gathered toward the next step

  void Set(int newState, int newFrame) {
    state = newState;
    frame = newFrame;
    acc = 0;
  }
  int ShownFrame() const { return state == GUI_REST ? 0 : frame; }
  bool ShowsPressed() const { return state >= GUI_RELEASING; }
  // The text look of the state: 0 at rest, 1 hovered (leaving, hovering), 2 pressed.
  int TextLook() const { return state == GUI_REST ? 0 : ShowsPressed() ? 2 : 1; }
  // Advances by dt ms; true when a step changed the frame or the state.
  bool Advance(int dt, const GuiAnimTiming& t);
  // What a pointer step starts: pressing from frame 0, releasing, hovering and leaving from
  // the frame shown, rest when a press is dropped.
  void Follow(GuiPointer p);
};

// Durations (leave, hover, release, press) from durationsPos, the hover and press frame
// counts from framesPos; all must be above 0.
GuiAnimTiming GUI_ReadTiming(GuiListReader& r, int durationsPos, int framesPos);

// [1] to [16] of button and check-box looks: text offsets at rest, hovered and pressed,
// the animation and the hit rectangle.
struct GuiPressLook {
  GuiPoint text[3];
  GuiAnimTiming timing;
  GuiRect hit;

  void Read(GuiListReader& r);
};

struct GuiEvents {
  bool entered = false, left = false, pressed = false, released = false;
  bool covered = false;

  void Clear() { *this = GuiEvents(); }
};

// What one pointer step did to a simple element.
enum class GuiPointer { kNone, kEntered, kLeft, kPressed, kReleased, kDropped };

struct GuiPointerState {
  bool hovered = false;
  bool pressed = false;
};

// The pointer rules of check boxes, list arrows, edit fields and slider knobs: a press over
// the element counts even when it began elsewhere; leaving while pressed drops the press
// silently, unless keepOutside (a drag), which then ends only by the release.
GuiPointer GUI_PointerStep(bool inside, bool held, bool keepOutside, GuiPointerState& s,
                           GuiEvents& ev);

// Where a window's elements start; WIN_Init registers the window module's. Without it, or
// for a window not in use, the start given at set-up is kept.
using GuiWindowStart = void (*)(int window, int* x, int* y);
void GUI_SetWindowStartSource(GuiWindowStart source);

// The base of the five records: placement, colour, shown flag, events and the click action
// (the left mouse button, down on every held frame).
class GuiElementRec {
 public:
  GuiElementRec() = default;
  GuiElementRec(const GuiElementRec&) = delete;
  GuiElementRec& operator=(const GuiElementRec&) = delete;
  virtual ~GuiElementRec();

  // Sets the record up from gui_ld.<KIND>[ldName]; with a window of 0 or more its start is
  // added to the position. A missing element or look is logged and changes nothing.
  void SetupFromLd(const char* ldName, int window = GUI_NO_WINDOW, int startX = GUI_NOT_GIVEN,
                   int startY = GUI_NOT_GIVEN) {
    Setup(ldName, window, startX, startY);
  }
  // Per frame, after the input: events, animation and the element's input rules.
  virtual void Update() = 0;
  virtual void InputStep() = 0;
  virtual void Draw() = 0;
  bool IsSetUp() const { return setUp_; }
  void SetPos(int x, int y);
  void AlignLeft();
  void AlignCenter();
  // -1000 reads as 255; tinted unless all four are 255.
  void SetColor(int a, int r, int g, int b);
  bool IsShown() const { return shown_; }
  void SetShown(bool shown) { shown_ = shown; }
  int GetDrawX() const { return drawX_; }
  int GetDrawY() const { return drawY_; }
  int GetPlacedX() const { return placedX_; }
  int GetPlacedY() const { return placedY_; }
  const GuiSounds& GetSounds() const { return sounds_; }

  virtual bool WasEntered() const { return events_.entered; }
  virtual bool WasLeft() const { return events_.left; }
  virtual bool WasPressed() const { return events_.pressed; }
  virtual bool WasClicked() const { return events_.released; }
  virtual bool IsCovered() const { return events_.covered; }
  // Forgets the one-frame events (a widget that skips its update, so none stays stale).
  virtual void ResetState() { events_.Clear(); }

  // The draw position from the placed one (called by every draw and move).
  virtual void UpdatePosition() = 0;

 protected:
  virtual void Setup(const char* ldName, int window, int startX, int startY) = 0;
  // Common set-up: position (origin 0 = centred), shown flag, sounds, the click action
  // created or reset.
  void BeginSetup(const GuiPlacedEntry& ld, int window, int startX, int startY);
  // draw = placed - (half sizes when centred) + the window start for a window of 0 or more.
  void Place(int halfW, int halfH);
  bool Held() const;
  // The cursor inside the rectangle at the draw position + (dx, dy), edges included.
  bool CursorIn(int dx, int dy, int w, int h) const;
  bool Tinted() const { return tinted_; }
  // A sprite and a text, in the record's colour when tinted.
  void DrawSprite(int sprite, int x, int y, int frame) const;
  void PrintText(int x, int y, const char* font, int align, const char* text) const;

  bool setUp_ = false;
  bool centred_ = false;
  bool shown_ = false;
  int placedX_ = 0, placedY_ = 0;
  int drawX_ = 0, drawY_ = 0;
  int window_ = GUI_NO_WINDOW;
  int startX_ = 0, startY_ = 0;
  ActId action_ = -1;
  GuiEvents events_;
  GuiSounds sounds_;
  bool tinted_ = false;
  int colorA_ = 255, colorR_ = 255, colorG_ = 255, colorB_ = 255;
};
