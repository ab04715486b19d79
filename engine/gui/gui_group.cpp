/*
 * Builds a list of widgets from a Lua array and passes group-wide calls on to them. Load reads
 * type, name and id from each entry, has CreateElement make the widget and keeps array order,
 * which Process and Draw then follow. Get returns shared ownership, so a widget taken from it
 * stays alive when a later Load empties the group.
 */
#include "engine/gui/gui_group.h"

#include "engine/core/log.h"
#include "engine/gui/trv_gui_button.h"
#include "engine/gui/trv_gui_check.h"
#include "engine/gui/trv_gui_edit.h"
#include "engine/gui/trv_gui_image.h"
#include "engine/gui/trv_gui_list.h"
#include "engine/gui/trv_gui_slider.h"
#include "engine/gui/trv_gui_text.h"

namespace {

constexpr const char* kTag = "Q_GUI_GROUP";

}  // namespace

void GuiGroup::Load(const TRV_LuaValue& array) {
  entries.clear();
  const int count = array.Length();
  for (int i = 1; i <= count; ++i) {
    try {
      const TRV_LuaValue entry = array.GetIndex(i);
      const int type = entry.GetField("type").ToInt();
      const std::string name = entry.GetField("name").ToString();
      const int id = entry.GetField("id").ToInt();
      std::shared_ptr<TRV_GUIelement> widget = CreateElement(type, name);
      if (!widget) {
        LOG_Module(LOG_ERROR, kTag, "GuiGroup::Load", "entry %d \"%s\": unknown type %d skipped", i,
                   name.c_str(), type);
        continue;
      }
      entries.push_back({id, std::move(widget)});
    } catch (const std::exception& e) {
      LOG_Module(LOG_ERROR, kTag, "GuiGroup::Load", "entry %d: %s", i, e.what());
      // Entries stored before the failing one stay in the group: a fault in entry 3 of 5 leaves at
      // most the first two.
      throw;
    }
  }
}

// A null answer makes Load log and skip the entry, so a new type needs its own case here.
std::shared_ptr<TRV_GUIelement> GuiGroup::CreateElement(int type, const std::string& name) {
  switch (type) {
    case GUI_GROUP_BUTTON:
      return std::make_shared<TRV_GUIButton>(name);
    case GUI_GROUP_TEXT:
      return std::make_shared<TRV_GUIText>(name);
    case GUI_GROUP_IMAGE:
      return std::make_shared<TRV_GUIImage>(name);
    case GUI_GROUP_LIST:
      return std::make_shared<TRV_GUIList>(name);
    case GUI_GROUP_SLIDER:
      return std::make_shared<TRV_GUISlider>(name);
    case GUI_GROUP_EDIT:
      return std::make_shared<TRV_GUIEdit>(name);
    case GUI_GROUP_CHECK:
      return std::make_shared<TRV_GUICheck>(name);
    default:
      return nullptr;
  }
}

// Load does not check ids for repeats, and the first entry with the id wins. An entry that carries
// GUI_GROUP_NO_ID cannot be found this way, though it is still processed and drawn.
std::shared_ptr<TRV_GUIelement> GuiGroup::Get(int id) const {
  if (id == GUI_GROUP_NO_ID) return nullptr;
  for (const Entry& e : entries) {
    if (e.id == id) return e.widget;
  }
  return nullptr;
}

void GuiGroup::SetPos(float x, float y) {
  offsetX = x;
  offsetY = y;
  for (const Entry& e : entries) e.widget->SetPos(e.widget->GetX() + x, e.widget->GetY() + y);
}

void GuiGroup::Process() {
  for (const Entry& e : entries) e.widget->Process();
}

void GuiGroup::Draw() {
  for (const Entry& e : entries) e.widget->Draw(TRV_OWN_POS, TRV_OWN_POS, 0.0f, 1.0f, 0.0f);
}
