/*
 * Starts the element modules and fills three name-to-value tables from Lua data. GUI_STATIC_Init
 * empties the tables, walks the sub-keys of each data table and hands each key to a reader that
 * goes on until a position holds nothing it can use. Values are stored through StaticTable::Add,
 * which builds the entry's name; the getters later search the same tables by that name and copy
 * the value out, so before the load they find nothing. INI_Failed is asked right after the read it
 * concerns, and that order has to stay.
 */
#include "engine/gui/gui.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/text_copy.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_check.h"
#include "engine/gui/gui_edit.h"
#include "engine/gui/gui_list.h"
#include "engine/gui/gui_slider.h"

namespace {

constexpr const char* kTag = "Q_GUI_STATIC";
constexpr const char* kFunc = "GUI_STATIC_Init";

template <class V>
struct StaticEntry {
  char name[GUI_STATIC_NAME_SIZE] = "";
  V value{};
};

// A table of named entries that fills from the front and logs its overfill once.
template <class V>
struct StaticTable {
  StaticEntry<V> entries[GUI_STATIC_MAX];
  int count = 0;
  bool overfilled = false;

  // Assigning a fresh table resets the names, the count and the overfill flag together, so a
  // reload can log an overfill again.
  void Clear() { *this = StaticTable(); }
  // Returns the slot for the caller to fill, or null when the table is full. Key "speed" with n 2
  // becomes "speed_2". The entry counts as present at once, so the caller has to write the value
  // through the pointer.
  V* Add(const char* what, const char* key, int n) {
    if (count == GUI_STATIC_MAX) {
      if (!overfilled) LOG_Module(LOG_ERROR, kTag, kFunc, "%s array overfilled", what);
      overfilled = true;
      return nullptr;
    }
    StaticEntry<V>& e = entries[count++];
    TXT_Copy(e.name, (std::string(key) + "_" + std::to_string(n)).c_str());
    return &e.value;
  }
  const V* Find(const char* name) const {
    for (int i = 0; i < count; ++i) {
      if (std::strcmp(entries[i].name, name) == 0) return &entries[i].value;
    }
    return nullptr;
  }
};

StaticTable<GuiStaticText> g_texts;
StaticTable<int> g_longs;
StaticTable<double> g_doubles;

// The Lua type at G[T][key][j + 1][i + 1].
int TypeAt(const char* g, const char* t, const char* key, int i, int j) {
  lua_State* L = INI_GetState();
  // LUA_TNONE is neither a number nor a string, so without a Lua state ReadTextKey's loop ends at
  // once.
  if (!L) return LUA_TNONE;
  INI_PushPath(g, t, key, i, j);
  const int type = lua_type(L, -1);
  // Takes the looked-up value off again; otherwise the Lua stack would grow with each probe.
  lua_pop(L, 1);
  return type;
}

// The entries of one text key; false when a full entry was cut short.
bool ReadTextKey(const char* key, int& made) {
  constexpr const char* g = "gui_static_text";
  constexpr const char* t = "DATA";
  // n runs on across the key's inner lists, j counts those lists: {{5, 6, 7, "a", "b"}, {"c",
  // "d"}} gives one full entry _0, then "c" as _1 and "d" as _2.
  int n = 0;
  for (int j = 0;; ++j) {
    if (TypeAt(g, t, key, 1, j) == LUA_TNUMBER) {
      const int first = INI_GetInt(g, t, key, 0, j);
      if (INI_Failed()) break;
      GuiStaticText text;
      text.v[0] = first;
      text.v[1] = INI_GetInt(g, t, key, 1, j);
      text.v[2] = INI_GetInt(g, t, key, 2, j);
      bool failed = INI_Failed();
      for (int k = 0; k < 2; ++k) {
        INI_GetStr(text.text[k], g, t, key, 3 + k, j);
        // The failure is carried along because the next read brings a result of its own.
        failed = failed || INI_Failed();
      }
      if (failed) {
        LOG_Module(LOG_ERROR, kTag, kFunc, "static text %s entry %i is cut short", key, j + 1);
        // This also ends GUI_STATIC_Init, so the number tables stay empty.
        return false;
      }
      // n advances even when the table is full; made counts stored entries alone.
      if (GuiStaticText* e = g_texts.Add("static texts", key, n++)) {
        *e = text;
        ++made;
      }
      continue;
    }
    if (TypeAt(g, t, key, 0, j) != LUA_TSTRING) break;
    for (int i = 0; TypeAt(g, t, key, i, j) == LUA_TSTRING; ++i) {
      GuiStaticText text;
      INI_GetStr(text.text[0], g, t, key, i, j);
      if (GuiStaticText* e = g_texts.Add("static texts", key, n++)) {
        *e = text;
        ++made;
      }
    }
  }
  return true;
}

// The list at G.STATIC[key][1]: each number one entry.
template <class V, class Read>
void ReadNumberKey(StaticTable<V>& table, const char* g, const char* key, Read read, int& made) {
  for (int i = 0;; ++i) {
    // The list index doubles as the entry's number, and the first failed read ends the list.
    const V v = read(g, "STATIC", key, i, 0);
    if (INI_Failed()) return;
    if (V* e = table.Add(g, key, i)) {
      *e = v;
      ++made;
    }
  }
}

template <class V, class Read>
void ReadNumbers(StaticTable<V>& table, const char* g, const char* what, Read read) {
  char key[GUI_STATIC_NAME_SIZE];
  int made = 0, keys = 0;
  // resume is 0 for the first call alone: it starts the walk, and 1 continues it.
  for (int resume = 0;; resume = 1) {
    INI_NextSubKey(key, g, "STATIC", resume);
    if (INI_Failed()) break;
    ++keys;
    ReadNumberKey(table, g, key, read, made);
  }
  LOG_Module(LOG_INFO, kTag, kFunc, "%i (%i different) gui static %s has been loaded", made, keys,
             what);
}

}  // namespace

int GUI_Init() {
  GUI_BUTTON_Init();
  GUI_CHECK_Init();
  GUI_SLIDER_Init();
  GUI_LIST_Init();
  GUI_EDIT_Init();
  GUI_STATIC_Init();
  return 1;
}

// Static entries carry no running timer (the data can start none): nothing to step.
void GUI_Update() {}

void GUI_Destroy() {}

int GUI_STATIC_Init() {
  // Emptied first, so that a second load replaces the entries instead of adding to them.
  g_texts.Clear();
  g_longs.Clear();
  g_doubles.Clear();
  char key[GUI_STATIC_NAME_SIZE];
  int made = 0, keys = 0;
  for (int resume = 0;; resume = 1) {
    INI_NextSubKey(key, "gui_static_text", "DATA", resume);
    if (INI_Failed()) break;
    ++keys;
    if (!ReadTextKey(key, made)) return 0;
  }
  LOG_Module(LOG_INFO, kTag, kFunc, "%i (%i different) simple gui static texts has been loaded",
             made, keys);
  ReadNumbers(g_longs, "gui_static_long", "longs",
              [](const char* g, const char* t, const char* k, int i, int j) {
                return INI_GetInt(g, t, k, i, j);
              });
  ReadNumbers(g_doubles, "gui_static_double", "doubles",
              [](const char* g, const char* t, const char* k, int i, int j) {
                return INI_GetDouble(g, t, k, i, j);
              });
  return 1;
}

// A null out just asks whether the name exists; when it does not, out stays untouched.
bool GUI_STATIC_GetText(const char* name, GuiStaticText* out) {
  const GuiStaticText* v = g_texts.Find(name);
  if (v && out) *out = *v;
  return v != nullptr;
}

bool GUI_STATIC_GetLong(const char* name, int* out) {
  const int* v = g_longs.Find(name);
  if (v && out) *out = *v;
  return v != nullptr;
}

bool GUI_STATIC_GetDouble(const char* name, double* out) {
  const double* v = g_doubles.Find(name);
  if (v && out) *out = *v;
  return v != nullptr;
}
