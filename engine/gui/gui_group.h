// GuiGroup: widgets described by a Lua array of the game's data, each entry a table
// { type = code, name = element name, id = handle }, created in array order, moved together
// by an offset, processed and drawn in that order, and handed out by id.
// - Type codes: 0 button, 1 text, 2 image, 3 list, 4 slider, 5 edit field, 6 check box. An
//   entry of any other type is logged and skipped, so every entry holds a widget.
// - Load lets out what the Lua wrapper and the widget constructors throw (a missing key, a
//   text the engine data lacks); the entries made before it stay.
// Single thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/lua_script.h"
#include "engine/gui/trv_gui_element.h"

enum {
  GUI_GROUP_BUTTON = 0,
  GUI_GROUP_TEXT = 1,
  GUI_GROUP_IMAGE = 2,
  GUI_GROUP_LIST = 3,
  GUI_GROUP_SLIDER = 4,
  GUI_GROUP_EDIT = 5,
  GUI_GROUP_CHECK = 6,
};

// The id no entry answers to.
constexpr int GUI_GROUP_NO_ID = -10000;

class GuiGroup {
 public:
  GuiGroup() = default;
  ~GuiGroup() = default;

  void Load(const TRV_LuaValue& array);
  // A new widget of the type's kind; empty for an unknown type.
  static std::shared_ptr<TRV_GUIelement> CreateElement(int type, const std::string& name);
  // The widget of the first entry with the id; empty when none has it.
  std::shared_ptr<TRV_GUIelement> Get(int id) const;
  // Every widget goes to its stored position plus the offset.
  void SetPos(float x, float y);
  void Process();
  void Draw();

  size_t Size() const { return entries.size(); }
  float GetOffsetX() const { return offsetX; }
  float GetOffsetY() const { return offsetY; }

 private:
  struct Entry {
    int id;
    std::shared_ptr<TRV_GUIelement> widget;
  };

  std::vector<Entry> entries;
  float offsetX = 0, offsetY = 0;
};
