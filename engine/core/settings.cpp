/*
 * Holds typed settings in two parallel arrays: constant rows giving each index its kind and
 * default, and the current values. The typed getters and setters ask KindOf first, which answers
 * kNone for an index out of range or in the gap, so a bad index never reaches g_values. The first
 * valid access fills in the defaults, so no separate start-up call is needed. Q_SetState only
 * picks the field that fits the kind; narrowing and cutting happen in the typed setters.
 */
#include "engine/core/settings.h"

#include <cstring>
#include <string>

namespace {

enum Kind { kNone, kString, kInt, kBool, kBoolAsInt, kWord };

struct Setting {
  Kind kind;
  const char* default_text;
  int default_int;
};

constexpr int kCount = 35;
constexpr size_t kTextMax = 254;

// Built-in defaults; indexes 25 to 28 do not exist.
constexpr Setting kTable[kCount] = {
    {kString, "q_engine_lib", 0},
    {kString, "q_engine_lib", 0},
    {kString, "0.0.0 build 0.0000.00.00", 0},
    {kString, "(c) the makers of q_engine. All rights reserved.", 0},
    {kString, "userdata", 0},
    {kInt, nullptr, 800},
    {kInt, nullptr, 600},
    {kInt, nullptr, 16},
    {kBool, nullptr, 1},
    {kInt, nullptr, 60},
    {kBool, nullptr, 0},
    {kBool, nullptr, 1},
    {kInt, nullptr, 4},
    {kInt, nullptr, 4},
    {kInt, nullptr, 3},
    {kInt, nullptr, 400},
    {kInt, nullptr, 3000},
    {kInt, nullptr, 5000},
    {kBoolAsInt, nullptr, 0},
    {kBool, nullptr, 1},
    {kInt, nullptr, 1},
    {kBool, nullptr, 1},
    {kWord, nullptr, -1},
    {kBool, nullptr, 0},
    {kString, "data.tvn", 0},
    {kNone, nullptr, 0},
    {kNone, nullptr, 0},
    {kNone, nullptr, 0},
    {kNone, nullptr, 0},
    {kInt, nullptr, 128},
    {kInt, nullptr, 0},
    {kInt, nullptr, 0},
    {kInt, nullptr, 0},
    {kInt, nullptr, 4},
    {kInt, nullptr, 4},
};

struct Value {
  std::string text;
  int number = 0;
};

Value g_values[kCount];
bool g_ready = false;

// Setters call this before writing, too; otherwise the first read afterwards would put the default
// back over the value just set.
void EnsureDefaults() {
  if (g_ready) return;
  for (int i = 0; i < kCount; ++i) {
    g_values[i].text = kTable[i].default_text ? kTable[i].default_text : "";
    g_values[i].number = kTable[i].default_int;
  }
  g_ready = true;
}

Kind KindOf(int index) { return index >= 0 && index < kCount ? kTable[index].kind : kNone; }

}  // namespace

void Q_SetState(int index, EngineStateValue value) {
  switch (KindOf(index)) {
    case kString:
      // A caller may have filled all 255 bytes, so the last is forced to zero before the text is
      // read as a C string. The record was passed by value, so the caller's own is unchanged.
      value.text[sizeof value.text - 1] = '\0';
      Q_SetStateStr(index, value.text);
      break;
    case kInt:
      Q_SetStateInt(index, value.intValue);
      break;
    case kBool:
    case kBoolAsInt:
      Q_SetStateBool(index, value.boolValue);
      break;
    case kWord:
      Q_SetStateInt(index, value.intValue);
      break;
    case kNone:
      break;
  }
}

int Q_GetStateInt(int index) {
  if (KindOf(index) == kNone || KindOf(index) == kString) return 0;
  EnsureDefaults();
  return g_values[index].number;
}

bool Q_GetStateBool(int index) { return Q_GetStateInt(index) != 0; }

const char* Q_GetStateStr(int index) {
  if (KindOf(index) != kString) return "";
  EnsureDefaults();
  // The pointer belongs to the stored string, so setting this index again or calling Q_ResetStates
  // can invalidate it.
  return g_values[index].text.c_str();
}

void Q_SetStateStr(int index, const char* text) {
  if (KindOf(index) != kString || !text) return;
  EnsureDefaults();
  // The user-data folder is a path start-up found and probed: a cut one is another folder.
  if (index == Q_STATE_USERDATA)
    g_values[index].text = text;
  else
    g_values[index].text.assign(text, strnlen(text, kTextMax));
}

void Q_SetStateInt(int index, int value) {
  const Kind kind = KindOf(index);
  if (kind == kNone || kind == kString) return;
  EnsureDefaults();
  if (kind == kWord) value = static_cast<short>(value);  // a 16-bit word, as the icon id was
  if (kind == kBool || kind == kBoolAsInt) value = value != 0;
  g_values[index].number = value;
}

void Q_SetStateBool(int index, bool value) { Q_SetStateInt(index, value ? 1 : 0); }

void Q_ResetStates() {
  // Without clearing the flag, EnsureDefaults would return at once and keep the old values.
  g_ready = false;
  EnsureDefaults();
}
