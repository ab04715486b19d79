/*
 * Holds the looks (sprites with hit shapes), the templates (parts of a look placed around a start)
 * and the live windows, and runs the latter. WIN_Init fills looks and templates from the engine
 * data and has to come first. WIN_Add then makes a window, WIN_Update advances its effects and
 * handles dragging, WIN_Draw draws it and WIN_Delete frees its slot. A live window knows its
 * template and look by name and searches for them again when it needs them, so the calls check for
 * a name that is not found. All tables have fixed sizes, and a window is addressed by its slot
 * number.
 */
#include "engine/gui/window.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/core/actions.h"
#include "engine/core/calc.h"
#include "engine/core/ini.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/gui/gui_element_base.h"
#include "engine/media/cursor.h"
#include "engine/media/fx.h"
#include "engine/media/render_stack.h"
#include "engine/media/screen_transition.h"
#include "engine/media/trv_sprite.h"
#include "engine/media/video.h"

namespace {

constexpr const char* kTag = "Q_WINDOW";
constexpr const char* kResTable = "windows_res";
constexpr const char* kSdTable = "windows_sd";
constexpr const char* kElementKey = "element%i";
// Left and top of a layout box start here and shrink to the first shape, so positions in the data
// have to stay below it.
constexpr int kLayoutStart = 100000;
constexpr int kEffectWhich = -1000;  // the sprite's counter, else its line effect

struct WinRect {
  int x = 0, y = 0, w = 0, h = 0;
};
struct WinCircle {
  int x = 0, y = 0, r = 0;
};

// A sprite of a look with its hit shapes, which are relative to the place of the part. The id is
// -1 while the graphics are not loaded.
struct WinResPart {
  char sprite[WIN_NAME_SIZE] = "";
  int id = -1;
  int rectCount = 0, circleCount = 0;
  WinRect rects[WIN_MAX_SHAPES];
  WinCircle circles[WIN_MAX_SHAPES];
};

// The loaded flag covers the look as a whole: it is set after every part has its sprite, and a
// failed load releases the parts it had taken.
struct WinResDesc {
  bool used = false;
  bool loaded = false;
  char name[WIN_NAME_SIZE] = "";
  WinResPart parts[WIN_MAX_PARTS];
  int partCount = 0;
};

struct WinElementState {
  CFX fx;
  bool loops = false;  // an effect finished at its start (none in the data) is left alone
};

// A live window. dragArmed is set when the button is down over the window, dragging one update
// later if it is still down. The anchor is the cursor position at the last update of the drag, and
// the start moves by the difference from it.
struct WinInstance {
  bool used = false;
  char sdName[WIN_NAME_SIZE] = "";
  char resName[WIN_NAME_SIZE] = "";
  int startX = 0, startY = 0;
  bool movable = false, checkBorders = false;
  int borderX = 0, borderY = 0, borderW = 0, borderH = 0;
  std::vector<WinElementState> elements;
  ActId click = -1;
  bool mouseDown = false, covered = false, dragArmed = false, dragging = false;
  int anchorX = 0, anchorY = 0;
};

struct WinTables {
  WinResDesc res[WIN_MAX_RES];
  WinSdDesc sd[WIN_MAX_SD];
  WinInstance instances[WIN_MAX_INSTANCES];
};

WinTables g_win;

WinTables& Tables() { return g_win; }

// WIN_NAME_SIZE includes the terminator, so the longest name has one character less. On failure
// the destination keeps its old text.
bool CopyName(char (&dest)[WIN_NAME_SIZE], const char* src) {
  if (!src || std::strlen(src) >= WIN_NAME_SIZE) return false;
  std::strcpy(dest, src);
  return true;
}

// Slot numbers are reused: WIN_Add2 takes the lowest free one, so a number kept after WIN_Delete
// may later reach a different window.
WinInstance* Instance(int num, const char* func) {
  if (num < 0 || num >= WIN_MAX_INSTANCES || !Tables().instances[num].used) {
    LOG_Module(LOG_ERROR, kTag, func, "wrong num [%i]", num);
    return nullptr;
  }
  return &Tables().instances[num];
}

WinResDesc* Res(const char* name) {
  const int i = WIN_FindRes(name);
  return i < 0 ? nullptr : &Tables().res[i];
}

const WinSdDesc* Sd(const char* name) {
  const int i = WIN_FindSd(name);
  return i < 0 ? nullptr : &Tables().sd[i];
}

// The template of a live window, logged when it is gone.
const WinSdDesc* SdOf(const WinInstance& w, const char* func) {
  const WinSdDesc* sd = Sd(w.sdName);
  if (!sd) LOG_Module(LOG_ERROR, kTag, func, "sd window \"%s\" has not been found", w.sdName);
  return sd;
}

// The start of a live window for the GUI records placed in it; a free window leaves the
// start the record has.
void RecordWindowStart(int num, int* x, int* y) {
  // Tested here and not through Instance, which would log an error for a number that is not live.
  if (num < 0 || num >= WIN_MAX_INSTANCES || !Tables().instances[num].used) return;
  *x = Tables().instances[num].startX;
  *y = Tables().instances[num].startY;
}

// A flag that must be written: false when the value is neither a boolean nor a number.
bool ReadFlag(bool& out, const char* t, const char* k, int i = INI_NO_INDEX) {
  lua_State* L = INI_GetState();
  if (!L) return false;
  INI_PushPath(kSdTable, t, k, i);
  // The type is tested on the raw value because lua_type does not convert: a missing key is nil
  // and a quoted number is a string, and both are refused with out unchanged.
  const int type = lua_type(L, -1);
  lua_pop(L, 1);
  if (type != LUA_TBOOLEAN && type != LUA_TNUMBER) return false;
  out = INI_GetBool(kSdTable, t, k, i);
  return true;
}

// One part entry of a look: sprite name, rectangle and circle counts, then the shapes.
// False (logged) when a count or a shape does not read, so the entry is left out.
bool ReadPart(WinResPart& part, const char* res, const char* group, int entry) {
  // One character more than a stored name may take, so that a name of exactly WIN_NAME_SIZE
  // characters arrives whole and CopyName can refuse it.
  char sprite[WIN_NAME_SIZE + 1];
  INI_GetStr(sprite, kResTable, res, group, 0, entry);
  const auto fail = [&](const char* what) {
    LOG_Module(LOG_ERROR, kTag, "WIN_Init", "part [%i] \"%s\" of res window \"%s\": %s", entry,
               sprite, res, what);
    return false;
  };
  if (!CopyName(part.sprite, sprite)) return fail("the name is too long");
  part.rectCount = INI_GetInt(kResTable, res, group, 1, entry);
  const bool badRects = INI_Failed();
  part.circleCount = INI_GetInt(kResTable, res, group, 2, entry);
  // The counts bound the writes into the fixed shape arrays below, so they are checked before a
  // shape is read.
  if (badRects || INI_Failed() || part.rectCount < 0 || part.rectCount > WIN_MAX_SHAPES ||
      part.circleCount < 0 || part.circleCount > WIN_MAX_SHAPES) {
    return fail("0 to 10 rectangles and circles are needed");
  }
  // The shapes follow the name and the two counts. With one rectangle and one circle, indexes 3 to
  // 6 are x, y, w, h and 7 to 9 are x, y, r.
  int at = 3;
  for (WinRect* r = part.rects; r < part.rects + part.rectCount; ++r) {
    for (int* v : {&r->x, &r->y, &r->w, &r->h}) {
      *v = INI_GetInt(kResTable, res, group, at++, entry);
      if (INI_Failed()) return fail("a rectangle does not read");
    }
  }
  for (WinCircle* c = part.circles; c < part.circles + part.circleCount; ++c) {
    for (int* v : {&c->x, &c->y, &c->r}) {
      *v = INI_GetInt(kResTable, res, group, at++, entry);
      if (INI_Failed()) return fail("a circle does not read");
    }
  }
  part.id = -1;
  return true;
}

// Walks the groups of a look and the entries of each group into one flat list of parts. The first
// entry whose name does not read ends its group, so a gap hides the entries after it. Once the
// list is full the walk goes on without storing, and the overflow is logged once at the end.
void ReadRes(WinResDesc& desc, const char* name) {
  char group[WIN_NAME_SIZE];
  bool dropped = false;
  for (int resume = 0;; resume = 1) {
    INI_NextSubKey(group, kResTable, name, resume);
    if (INI_Failed()) break;
    for (int entry = 0;; ++entry) {
      char sprite[WIN_NAME_SIZE];
      INI_GetStr(sprite, kResTable, name, group, 0, entry);
      if (INI_Failed()) break;
      if (desc.partCount == WIN_MAX_PARTS) {
        dropped = true;
        continue;
      }
      // A refused entry leaves partCount alone, so the next entry overwrites the half-filled slot.
      if (ReadPart(desc.parts[desc.partCount], name, group, entry)) ++desc.partCount;
    }
  }
  if (dropped) {
    LOG_Module(LOG_ERROR, kTag, "WIN_Init", "res window \"%s\" has more than %i parts", name,
               WIN_MAX_PARTS);
  }
  CopyName(desc.name, name);
  desc.used = true;
  desc.loaded = false;
}

// The elements of one "element%i" list; false when the key holds no list of parts.
bool ReadElementList(WinSdDesc& sd, const char* key, bool& dropped) {
  for (int group = 0;; ++group) {
    char part[WIN_NAME_SIZE + 1];
    // An element takes four values in a row: part, x, y, shown. Element 2 therefore sits at
    // indexes 8 to 11. A name that does not read ends the list, while a bad x, y or flag skips
    // that element alone.
    INI_GetStr(part, kSdTable, sd.name, key, 4 * group);
    if (INI_Failed()) return group > 0;
    WinSdElement e;
    e.x = INI_GetInt(kSdTable, sd.name, key, 4 * group + 1);
    if (INI_Failed()) continue;
    e.y = INI_GetInt(kSdTable, sd.name, key, 4 * group + 2);
    if (INI_Failed() || !ReadFlag(e.shown, sd.name, key, 4 * group + 3)) continue;
    if (!CopyName(e.part, part)) continue;
    if (sd.elementCount == WIN_MAX_ELEMENTS) {
      dropped = true;
      continue;
    }
    sd.elements[sd.elementCount++] = e;
  }
}

void ExtendBox(int x1, int y1, int x2, int y2, int box[4]) {
  box[0] = std::min(box[0], x1);
  box[1] = std::min(box[1], y1);
  box[2] = std::max(box[2], x2);
  box[3] = std::max(box[3], y2);
}

// Finds the box around the hit shapes of all elements, relative to the window's start; elements
// that are not shown count as well. An element at (10, 20) with a rectangle 0, 0, 100, 50 covers
// 10 to 110 and 20 to 70. A circle at 100, 25 of radius 10 in the same part reaches 120, so the
// layout becomes x 10, y 20, w 110, h 50.
void WIN_ComputeLayout(WinSdDesc& sd) {
  int box[4] = {kLayoutStart, kLayoutStart, 0, 0};
  bool any = false;
  const WinResDesc* res = Res(sd.resName);
  for (int i = 0; res && i < sd.elementCount; ++i) {
    const WinSdElement& e = sd.elements[i];
    const int p = WIN_FindResElement(sd.resName, e.part);
    // An unknown part is merely passed over here; WIN_Add2 refuses to make a window with one.
    if (p < 0) continue;
    const WinResPart& part = res->parts[p];
    for (int k = 0; k < part.rectCount; ++k) {
      const WinRect& r = part.rects[k];
      ExtendBox(e.x + r.x, e.y + r.y, e.x + r.x + r.w, e.y + r.y + r.h, box);
      any = true;
    }
    for (int c = 0; c < part.circleCount; ++c) {
      const WinCircle& k = part.circles[c];
      ExtendBox(e.x + k.x - k.r, e.y + k.y - k.r, e.x + k.x + k.r, e.y + k.y + k.r, box);
      any = true;
    }
  }
  if (!any) {
    // Without shapes the box is 1 by 1 at the start. Half of 1 is 0 in integers, so centring
    // leaves such a window where it is.
    sd.layoutX = sd.layoutY = 0;
    sd.layoutW = sd.layoutH = 1;
    return;
  }
  sd.layoutX = box[0];
  sd.layoutY = box[1];
  sd.layoutW = box[2] - box[0];
  sd.layoutH = box[3] - box[1];
}

// Reads a template, or leaves its slot unused when a required key is missing or does not read. The
// required keys are all read before the test, and the warning names the first bad one in the order
// of the test.
void WIN_ReadSd(WinSdDesc& sd, const char* name) {
  sd.Reset();
  if (!CopyName(sd.name, name)) return;
  char resName[WIN_NAME_SIZE + 1];
  INI_GetStr(resName, kSdTable, name, "res_name");
  const bool noRes = INI_Failed() || !CopyName(sd.resName, resName);
  sd.startX = INI_GetInt(kSdTable, name, "start_xy", 0);
  const bool noX = INI_Failed();
  sd.startY = INI_GetInt(kSdTable, name, "start_xy", 1);
  const bool noY = INI_Failed();
  const bool noMovable = !ReadFlag(sd.isMovable, name, "is_movable");
  const bool noBorders = !ReadFlag(sd.checkBorders, name, "is_movable_check_borders");
  if (noRes || noX || noY || noMovable || noBorders) {
    // The template is left unusable; say which key so the data can be mended.
    LOG_Module(LOG_WARNING, kTag, "WIN_ReadSd", "sd window \"%s\" lacks \"%s\"", name,
               noRes        ? "res_name"
               : noX || noY ? "start_xy"
               : noMovable  ? "is_movable"
                            : "is_movable_check_borders");
    sd.Reset();
    return;
  }
  bool dropped = false;
  // Lists are tried as element0, element1 and so on until one has no readable part name, so the
  // numbering must have no gap.
  for (int list = 0;; ++list) {
    char key[32];
    std::snprintf(key, sizeof key, kElementKey, list);
    if (!ReadElementList(sd, key, dropped)) break;
  }
  if (dropped) {
    LOG_Module(LOG_ERROR, kTag, "WIN_ReadSd", "sd window \"%s\" has more than %i elements", name,
               WIN_MAX_ELEMENTS);
  }
  sd.used = true;
  WIN_ComputeLayout(sd);
}

// Walks the keys of a description table, one slot a key, and logs how many were loaded.
template <class Desc, int N, class Read>
void LoadTable(const char* table, const char* kind, Desc (&slots)[N], Read read) {
  int count = 0;
  char name[WIN_NAME_SIZE + 1];
  for (int resume = 0;; resume = 1) {
    INI_NextKey(name, table, resume);
    if (INI_Failed()) break;
    // Names that are too long or come after the table is full are logged one by one, and the walk
    // goes on to report the rest.
    if (std::strlen(name) >= WIN_NAME_SIZE || count == N) {
      LOG_Module(LOG_ERROR, kTag, "WIN_Init", "%s window \"%s\" does not fit and is left out", kind,
                 name);
      continue;
    }
    read(slots[count++], name);
  }
  LOG_Module(LOG_INFO, kTag, "WIN_Init", "%i %s windows has been loaded", count, kind);
}

// ox and oy are the part's place on the screen, that is the window's start plus the element's
// offset. One shape under the point is enough.
bool HitsPart(const WinResPart& part, int ox, int oy, int cx, int cy) {
  for (int i = 0; i < part.rectCount; ++i) {
    const WinRect& r = part.rects[i];
    if (CAL_IsPointInRect(cx, cy, ox + r.x, oy + r.y, r.w, r.h)) return true;
  }
  for (int i = 0; i < part.circleCount; ++i) {
    const WinCircle& c = part.circles[i];
    if (CAL_IsPointInCircle(cx, cy, ox + c.x, oy + c.y, c.r)) return true;
  }
  return false;
}

// Draws the shade sprite at 0, 0 in the colour held by the engine state, the same for all four
// colour groups. Mode 1 then sets the sprite's colours to WIN_NOT_GIVEN; another mode leaves the
// shade colour on it.
void DrawShade(int mode) {
  const int shade = SCRCONV_GetShadeSprite();
  const int a = Q_GetStateInt(Q_STATE_SHADE_A), r = Q_GetStateInt(Q_STATE_SHADE_R);
  const int g = Q_GetStateInt(Q_STATE_SHADE_G), b = Q_GetStateInt(Q_STATE_SHADE_B);
  VID_SetSpriteColor(shade, a, r, g, b, a, r, g, b, a, r, g, b, a, r, g, b);
  VID_Draw(shade, 0, 0, 0);
  if (mode == 1) {
    constexpr int n = WIN_NOT_GIVEN;
    VID_SetSpriteColor(shade, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n);
  }
}

}  // namespace

void WIN_Init() {
  WinTables& t = Tables();
  for (WinInstance& w : t.instances) w = WinInstance();
  for (WinResDesc& r : t.res) r = WinResDesc();
  for (WinSdDesc& s : t.sd) s.Reset();
  // Looks come first, because WIN_ReadSd ends by computing a layout from the shapes of the
  // template's look. In the other order no look would be found and each layout would be the 1 by 1
  // box.
  LoadTable(kResTable, "res", t.res, ReadRes);
  LoadTable(kSdTable, "sd", t.sd, WIN_ReadSd);
  GUI_SetWindowStartSource(RecordWindowStart);
}

int WIN_FindSd(const char* name) {
  if (!name) return -1;
  const WinTables& t = Tables();
  for (int i = 0; i < WIN_MAX_SD; ++i) {
    // The used test lets the search pass over slots that a rejected template left empty, so it
    // cannot stop at the first unused one.
    if (t.sd[i].used && std::strcmp(t.sd[i].name, name) == 0) return i;
  }
  return -1;
}

int WIN_FindRes(const char* name) {
  if (!name) return -1;
  const WinTables& t = Tables();
  for (int i = 0; i < WIN_MAX_RES; ++i) {
    if (t.res[i].used && std::strcmp(t.res[i].name, name) == 0) return i;
  }
  return -1;
}

// Parts are identified by their sprite name, so if a look lists the same sprite twice the first
// entry answers for both, with its shapes.
int WIN_FindResElement(const char* resName, const char* partName) {
  const WinResDesc* res = Res(resName);
  if (!res || !partName) return -1;
  for (int i = 0; i < res->partCount; ++i) {
    if (std::strcmp(res->parts[i].sprite, partName) == 0) return i;
  }
  return -1;
}

const WinSdDesc* WIN_GetSd(int index) {
  if (index < 0 || index >= WIN_MAX_SD || !Tables().sd[index].used) return nullptr;
  return &Tables().sd[index];
}

int WIN_LoadGraphics(const char* resName) {
  WinResDesc* res = Res(resName);
  if (!res) return 0;
  // A look holds its sprites once, however many windows show it. WIN_Delete therefore has to check
  // for other users before it lets them go.
  if (res->loaded) return 1;
  for (int i = 0; i < res->partCount; ++i) {
    WinResPart& part = res->parts[i];
    part.id = VID_LoadSprite(part.sprite);
    if (part.id < 0) {
      LOG_Module(LOG_ERROR, kTag, "WIN_LoadGraphics", "sprite \"%s\" has not been loaded",
                 part.sprite);
      // The parts loaded so far are let go again, so a retry counts them once.
      for (int k = 0; k < i; ++k) {
        WinResPart& loaded = res->parts[k];
        VID_ReleaseSprite(loaded.id);
        loaded.id = -1;
      }
      return 0;
    }
    // Taken after the load has succeeded, so the rollback above matches the holds: if part 2
    // fails, parts 0 and 1 are released and part 2 was never held.
    VID_HoldSprite(part.id);
  }
  res->loaded = true;
  return 1;
}

int WIN_DeleteGraphics(const char* resName) {
  WinResDesc* res = Res(resName);
  if (!res) return 0;
  if (!res->loaded) return 1;
  for (int i = 0; i < res->partCount; ++i) {
    WinResPart& part = res->parts[i];
    // Another look, a widget or a sprite object may hold the same sprite: the last holder
    // frees it.
    VID_ReleaseSprite(part.id);
    part.id = -1;
  }
  res->loaded = false;
  return 1;
}

int WIN_Add(const char* sdName, int x, int y, bool centre) {
  const WinSdDesc* sd = Sd(sdName);
  if (!sd) {
    LOG_Module(LOG_ERROR, kTag, "WIN_Add", "sd window \"%s\" has not been found",
               sdName ? sdName : "");
    return -1;
  }
  return WIN_Add2(*sd, x, y, centre);
}

// Makes a window from a description and returns its number, or -1. The description's name has to
// be in the template table, since updating and drawing search for it there; a window with another
// name would be neither animated nor drawn.
int WIN_Add2(const WinSdDesc& sd, int x, int y, bool centre) {
  const WinResDesc* res = Res(sd.resName);
  if (!res) {
    LOG_Module(LOG_ERROR, kTag, "WIN_Add2", "res window \"%s\" has not been found", sd.resName);
    return -1;
  }
  // Remembered before loading, which sets the flag, so that a failure does not take the graphics
  // from windows already using this look.
  const bool hadGraphics = res->loaded;
  if (!WIN_LoadGraphics(sd.resName)) return -1;
  // A window that cannot be made leaves no graphics behind that it loaded itself.
  const auto fail = [&] {
    if (!hadGraphics) WIN_DeleteGraphics(sd.resName);
    return -1;
  };
  WinTables& t = Tables();
  int num = 0;
  while (num < WIN_MAX_INSTANCES && t.instances[num].used) ++num;
  if (num == WIN_MAX_INSTANCES) {
    LOG_Module(LOG_ERROR, kTag, "WIN_Add2", "array is overfilled");
    return fail();
  }
  // The window is built aside and moved into its slot at the very end, so a failure on the way
  // leaves the slot free.
  WinInstance w;
  std::strcpy(w.sdName, sd.name);
  std::strcpy(w.resName, sd.resName);
  w.startX = sd.startX;
  w.startY = sd.startY;
  // One given coordinate makes both count, so callers pass both or neither.
  if (x != WIN_NOT_GIVEN || y != WIN_NOT_GIVEN) {
    w.startX = x;
    w.startY = y;
  }
  w.movable = sd.isMovable;
  w.checkBorders = sd.checkBorders;
  w.elements.resize(sd.elementCount);
  for (int i = 0; i < sd.elementCount; ++i) {
    const int p = WIN_FindResElement(sd.resName, sd.elements[i].part);
    if (p < 0) {
      LOG_Module(LOG_ERROR, kTag, "WIN_Add2",
                 "incorrent element name [%i] \"%s\" of sd window \"%s\"", i, sd.elements[i].part,
                 sd.name);
      return fail();
    }
    WinElementState& e = w.elements[i];
    e.fx.StartFromSprite(res->parts[p].id, kEffectWhich);
    e.loops = !e.fx.IsFinished();
  }
  // Created after the last way to fail, because the failure path does not delete actions.
  w.click = ACT_Create(0);
  ACT_Add(w.click, INP_DEVICE_MOUSE, INP_MOUSE_LEFT);
  // The scene is what the mouse and the layout see, whatever the window's size.
  w.borderW = GetBaseScreenW();
  w.borderH = GetBaseScreenH();
  w.used = true;
  if (centre) {
    // The start is taken as the wanted centre of the layout box. With start 400, layoutX 10 and
    // layoutW 110 it moves by 65 to 335, and the box spans 345 to 455, centred on 400.
    w.startX -= sd.layoutX + sd.layoutW / 2;
    w.startY -= sd.layoutY + sd.layoutH / 2;
  }
  t.instances[num] = std::move(w);
  return num;
}

void WIN_Delete(int num, bool freeGraphics) {
  WinInstance* w = Instance(num, "WIN_Delete");
  if (!w) return;
  if (w->click >= 0) ACT_Delete(w->click);
  char resName[WIN_NAME_SIZE];
  // Copied out because clearing the slot wipes the name. The slot must be cleared before the scan
  // below, or the window would find itself as another user of the look and the graphics would
  // never be released.
  std::strcpy(resName, w->resName);
  *w = WinInstance();
  if (!freeGraphics) return;
  for (const WinInstance& other : Tables().instances) {
    if (other.used && std::strcmp(other.resName, resName) == 0) return;
  }
  WIN_DeleteGraphics(resName);
}

void WIN_Update(int num) {
  WinInstance* w = Instance(num, "WIN_Update");
  if (!w || !Sd(w->sdName)) return;
  for (WinElementState& e : w->elements) {
    e.fx.Update(-1.0f);
    if (e.loops && e.fx.IsFinished()) e.fx.Restart();
  }
  WIN_Input(num);
}

// Works out whether the cursor is over the window and moves it while the button is held. Pressing
// at (100, 100) arms the drag and sets the anchor; with the cursor at (105, 98) in the next update
// the start moves by 5 and -2 and the anchor follows.
void WIN_Input(int num) {
  WinInstance* w = Instance(num, "WIN_Input");
  if (!w) return;
  w->covered = false;
  const WinSdDesc* sd = Sd(w->sdName);
  const WinResDesc* res = Res(w->resName);
  if (!sd || !res) return;
  const int cx = CUR_GetX(), cy = CUR_GetY();
  for (int i = 0; i < sd->elementCount && !w->covered; ++i) {
    const WinSdElement& e = sd->elements[i];
    const int p = WIN_FindResElement(w->resName, e.part);
    if (p >= 0) w->covered = HitsPart(res->parts[p], w->startX + e.x, w->startY + e.y, cx, cy);
  }
  if (ACT_IsDown(w->click)) {
    w->mouseDown = true;
    if (!w->movable) return;
    // Once armed, the cover test no longer matters, so a fast cursor that leaves the window still
    // drags it.
    if (w->dragArmed) {
      w->dragging = true;
      w->startX += cx - w->anchorX;
      w->startY += cy - w->anchorY;
    } else {
      if (!w->covered) return;
      w->dragArmed = true;
    }
    w->anchorX = cx;
    w->anchorY = cy;
    return;
  }
  w->mouseDown = false;
  if (w->movable && w->dragArmed) {
    w->dragArmed = w->dragging = false;
    // Borders are applied on release, so a window may hang over the edge during the drag and is
    // pulled back afterwards.
    WIN_CheckMovableBorders(num);
  }
}

// Draws the shown elements in template order, later ones on top, after the shade when mode is not
// 0. Returns 0 when the window, its template or its look is not found, or when a shown part is
// missing, in which case the elements before it are already drawn.
int WIN_Draw(int num, int mode) {
  WinInstance* w = Instance(num, "WIN_Draw");
  if (!w) return 0;
  const WinSdDesc* sd = SdOf(*w, "WIN_Draw");
  const WinResDesc* res = Res(w->resName);
  if (!sd || !res) return 0;
  if (mode != 0) DrawShade(mode);
  // The effect states were sized when the window was made, while the template is looked up now;
  // the smaller count keeps the index inside both.
  const int count = std::min<int>(sd->elementCount, static_cast<int>(w->elements.size()));
  for (int i = 0; i < count; ++i) {
    const WinSdElement& e = sd->elements[i];
    if (!e.shown) continue;
    const int p = WIN_FindResElement(w->resName, e.part);
    if (p < 0) return 0;
    VID_DrawFx(res->parts[p].id, static_cast<float>(e.x + w->startX),
               static_cast<float>(e.y + w->startY), w->elements[i].fx);
  }
  return 1;
}

int WIN_GetStartX(int num) {
  const WinInstance* w = Instance(num, "WIN_GetStartX");
  return w ? w->startX : 0;
}

int WIN_GetStartY(int num) {
  const WinInstance* w = Instance(num, "WIN_GetStartY");
  return w ? w->startY : 0;
}

void WIN_SetStartXY(int num, int x, int y) {
  WinInstance* w = Instance(num, "WIN_SetStartXY");
  if (!w) return;
  w->startX = x;
  w->startY = y;
  // The start may end up different from the one passed when the template asks for border checks.
  WIN_CheckMovableBorders(num);
}

void WIN_SetMovable(int num, bool movable) {
  WinInstance* w = Instance(num, "WIN_SetMovable");
  if (w) w->movable = movable;
}

// Ends a running drag where the window stands, without a border check. The movable flag is
// untouched, so a later update with the button down over the window arms a drag again.
void WIN_ForbidMovable(int num) {
  WinInstance* w = Instance(num, "WIN_ForbidMovable");
  if (w) w->dragArmed = w->dragging = false;
}

// False during the update that arms the drag and true from the next one with the button still
// down, even if the cursor has not moved.
bool WIN_IsMovableWork(int num) {
  const WinInstance* w = Instance(num, "WIN_IsMovableWork");
  return w && w->dragging;
}

// Shifts the start until the layout box lies within the borders. With layoutX 10 and a left border
// of 0, a start of -30 puts the left edge at -20, so the start becomes -10.
void WIN_CheckMovableBorders(int num) {
  WinInstance* w = Instance(num, "WIN_CheckMovableBorders");
  if (!w) return;
  const WinSdDesc* sd = SdOf(*w, "WIN_CheckMovableBorders");
  if (!sd || !w->checkBorders) return;
  const int left = w->startX + sd->layoutX, top = w->startY + sd->layoutY;
  if (left < w->borderX) w->startX += w->borderX - left;
  if (top < w->borderY) w->startY += w->borderY - top;
  // Computed from the start as corrected above, so for a box larger than the scene the right and
  // bottom edges win: 900 wide in 800 ends with its left edge at -100.
  const int right = w->startX + sd->layoutX + sd->layoutW;
  const int bottom = w->startY + sd->layoutY + sd->layoutH;
  if (right > w->borderX + w->borderW) w->startX -= right - (w->borderX + w->borderW);
  if (bottom > w->borderY + w->borderH) w->startY -= bottom - (w->borderY + w->borderH);
}

// Left edge of the layout box on the screen. The result is 0 also when the window or its template
// is not found, so 0 does not prove that the window exists.
int WIN_GetDescX(int num) {
  const WinInstance* w = Instance(num, "WIN_GetDescX");
  const WinSdDesc* sd = w ? SdOf(*w, "WIN_GetDescX") : nullptr;
  return sd ? w->startX + sd->layoutX : 0;
}

int WIN_GetDescY(int num) {
  const WinInstance* w = Instance(num, "WIN_GetDescY");
  const WinSdDesc* sd = w ? SdOf(*w, "WIN_GetDescY") : nullptr;
  return sd ? w->startY + sd->layoutY : 0;
}

// Right edge of the layout box: a start of 335 with layoutX 10 and layoutW 110 gives 455.
int WIN_GetDescX2(int num) {
  const WinInstance* w = Instance(num, "WIN_GetDescX2");
  const WinSdDesc* sd = w ? SdOf(*w, "WIN_GetDescX2") : nullptr;
  return sd ? w->startX + sd->layoutX + sd->layoutW : 0;
}

int WIN_GetDescY2(int num) {
  const WinInstance* w = Instance(num, "WIN_GetDescY2");
  const WinSdDesc* sd = w ? SdOf(*w, "WIN_GetDescY2") : nullptr;
  return sd ? w->startY + sd->layoutY + sd->layoutH : 0;
}
