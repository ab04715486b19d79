/*
 * Keeps one file-wide state: a packed array of cursor records, the index of the current one and a
 * copy of the mouse position. CUR_Init fills it in two passes, first collecting the names, then
 * reading each entry and its sprite. After that CUR_SetNum moves the index, CUR_Update advances
 * that record's effect and refreshes the position, and CUR_Draw combines the two, so a draw shows
 * the mouse as of the last update.
 */
#include "engine/media/cursor.h"

#include <cstdio>
#include <cstring>

#include "engine/core/ini.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/text_copy.h"
#include "engine/media/fx.h"
#include "engine/media/video.h"

namespace {

constexpr const char* kTag = "Q_CUR";
constexpr const char* kGlobal = "cursors";
constexpr const char* kTable = "CURSORS";

struct CurCursorRec {
  char name[CUR_NAME_SIZE] = "";
  int sprite = -1;  // -1: the entry is empty
  int hotX = 0;
  int hotY = 0;
  bool showSystem = false;
  CFX fx;
};

struct CurState {
  CurCursorRec cursors[CUR_MAX];
  bool loaded = false;
  bool drawing = false;
  int current = 0;
  int x = 0;
  int y = 0;
};

CurState g_cur;

// The entry of one key; false (logged) when a field or its sprite cannot be read.
bool LoadEntry(CurCursorRec& c, const char* name) {
  char sprite[VID_NAME_SIZE];
  INI_GetStr(sprite, kGlobal, kTable, name, 0);
  // The failure flag is collected after each read, so an error in an early field is not lost
  // behind a later success.
  bool failed = INI_Failed();
  c.hotX = INI_GetInt(kGlobal, kTable, name, 1);
  failed |= INI_Failed();
  c.hotY = INI_GetInt(kGlobal, kTable, name, 2);
  failed |= INI_Failed();
  c.showSystem = INI_GetBool(kGlobal, kTable, name, 3);
  failed |= INI_Failed();
  if (failed) {
    LOG_Module(LOG_ERROR, kTag, "CUR_Init", "cursor \"%s\" is not {sprite, x, y, flag}", name);
    return false;
  }
  c.sprite = VID_LoadSprite(sprite);
  if (c.sprite < 0 || VID_Failed()) {
    LOG_Module(LOG_ERROR, kTag, "CUR_Init", "cursor \"%s\": sprite \"%s\" was not loaded", name,
               sprite);
    // A negative sprite marks the slot empty, which is how CUR_SetNum passes over it.
    c.sprite = -1;
    return false;
  }
  VID_HoldSprite(c.sprite);  // for the whole run, so no other holder frees it
  c.fx.StartFromSprite(c.sprite, -1000);
  TXT_Copy(c.name, name);
  return true;
}

}  // namespace

int CUR_Init() {
  g_cur = CurState();
  // The names first: loading a sprite may walk the store too.
  char names[CUR_MAX][CUR_NAME_SIZE];
  int named = 0;
  char name[CUR_NAME_SIZE];
  // Resume 0 starts the walk and 1 continues it; the failure after the last key ends the loop.
  for (int resume = 0;; resume = 1) {
    INI_NextSubKey(name, kGlobal, kTable, resume);
    if (INI_Failed()) break;
    if (named == CUR_MAX) {
      LOG_Module(LOG_ERROR, kTag, "CUR_Init", "more than %i cursors: \"%s\" and the rest left out",
                 CUR_MAX, name);
      break;
    }
    std::snprintf(names[named++], CUR_NAME_SIZE, "%s", name);
  }
  int count = 0;
  for (int i = 0; i < named; ++i) {
    // The slot advances only on success, so the next name overwrites a failed one: with names A,
    // B, C and B broken, C lands in slot 1 and count ends at 2.
    if (LoadEntry(g_cur.cursors[count], names[i])) ++count;
  }
  LOG_Module(LOG_INFO, kTag, "CUR_Init", "%i mouse cursors has been loaded", count);
  g_cur.x = INP_GetMouseX();
  g_cur.y = INP_GetMouseY();
  if (count > 0) {
    g_cur.loaded = g_cur.drawing = true;
    INP_WantSystemCursor(g_cur.cursors[0].showSystem);
  }
  return 1;
}

int CUR_SetNum(const char* name) {
  if (!g_cur.loaded) return 1;
  if (!name) name = "";
  for (int i = 0; i < CUR_MAX; ++i) {
    CurCursorRec& c = g_cur.cursors[i];
    if (c.sprite < 0 || std::strcmp(c.name, name) != 0) continue;
    // Selecting the current cursor again leaves its effect running, so repeated calls do not
    // freeze the animation at its start.
    if (i != g_cur.current) {
      g_cur.current = i;
      c.fx.Restart();
      INP_WantSystemCursor(c.showSystem);
    }
    return 1;
  }
  LOG_Module(LOG_ERROR, kTag, "CUR_SetNum", "cursor not found [%s]", name);
  return 0;
}

void CUR_Update() {
  if (g_cur.loaded) g_cur.cursors[g_cur.current].fx.Update(-1.0f);
  g_cur.x = INP_GetMouseX();
  g_cur.y = INP_GetMouseY();
}

void CUR_Draw() {
  if (!g_cur.loaded || !g_cur.drawing || INP_IsSystemCursor()) return;
  const CurCursorRec& c = g_cur.cursors[g_cur.current];
  // With the mouse at x 100 and a hot spot x of 12, the sprite is drawn at 88.
  VID_DrawFx(c.sprite, static_cast<float>(g_cur.x - c.hotX), static_cast<float>(g_cur.y - c.hotY),
             c.fx);
}

void CUR_SetVisible(bool visible) {
  if (g_cur.loaded) g_cur.drawing = visible;
}

int CUR_GetX() { return g_cur.x; }
int CUR_GetY() { return g_cur.y; }
