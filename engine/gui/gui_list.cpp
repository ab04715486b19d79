#include "engine/gui/gui_list.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/timing.h"
#include "engine/media/font.h"
#include "engine/media/video.h"

namespace {

constexpr GuiKind kKind{"LISTS", "Q_GUI_LIST", "GUI_LIST_Init", "lists"};

enum { kArrow0 = 0, kArrow0Pressed, kArrow1, kArrow1Pressed, kBack };  // the look's sprites

struct GuiListSd : GuiLookEntry<5> {
  GuiPoint text, arrowAt[2], back;
  GuiAnimTiming timing[2];
  GuiRect hit[2];

  bool Read(GuiListReader& r) {
    text = GUI_ReadPoint(r, 1);
    arrowAt[0] = GUI_ReadPoint(r, 3);
    arrowAt[1] = GUI_ReadPoint(r, 5);
    back = GUI_ReadPoint(r, 7);
    timing[0] = GUI_ReadTiming(r, 9, 17);
    timing[1] = GUI_ReadTiming(r, 13, 19);
    hit[0] = GUI_ReadRect(r, 21);
    hit[1] = GUI_ReadRect(r, 25);
    for (int i = 0; i < 5; ++i) r.Str(spriteNames[i], 29 + i);
    return true;
  }
};

struct GuiListLd : GuiEntry {
  char sd[GUI_NAME_SIZE] = "";
  int x = 0, y = 0, origin = 0;
  char font[GUI_NAME_SIZE] = "";
  int count = 0, selected = 0;
  bool shown = false;
  char items[GUI_LIST_MAX_ITEMS][GUI_NAME_SIZE] = {};
  GuiSounds sounds;

  bool Read(GuiListReader& r) {
    r.Str(sd, 1);
    x = r.Int(2);
    y = r.Int(3);
    origin = r.Int(4);
    r.Str(font, 5);
    count = r.Positive(6);
    selected = r.Int(7);
    shown = r.Bool(8);
    if (count > GUI_LIST_MAX_ITEMS) {
      LOG_Module(LOG_WARNING, kKind.tag, kKind.func, "list %s has %i items, %i are kept", r.Name(),
                 count, GUI_LIST_MAX_ITEMS);
      count = GUI_LIST_MAX_ITEMS;
    }
    for (int i = 0; i < count; ++i) r.Str(items[i], 9 + i);
    sounds.Read(r);
    return true;
  }
};

GuiTable<GuiListSd, GUI_LIST_MAX_SD> g_sd;
GuiTable<GuiListLd, GUI_LIST_MAX_LD> g_ld;

}  // namespace

int GUI_LIST_Init() { return GUI_LoadKind(kKind, g_sd, g_ld); }
int GUI_LIST_FindSd(const char* name) { return g_sd.Find(name); }
int GUI_LIST_FindLd(const char* name) { return g_ld.Find(name); }
int GUI_LIST_LoadGraphics(const char* sdName) { return GUI_LoadLookGraphics(g_sd, sdName); }

void GuiListRec::SetupFromLd(const char* ldName, int window, int startX, int startY) {
  const GuiListLd* ld = g_ld.Get(ldName);
  if (!ld) return SetupFailed(kKind.tag, "SetupFromLd", "placed list", ldName);
  if (!GUI_LIST_LoadGraphics(ld->sd)) {
    return SetupFailed(kKind.tag, "SetupFromLd", "list look", ld->sd);
  }
  const GuiListSd& sd = *g_sd.Get(ld->sd);
  for (int a = 0; a < 2; ++a) {
    Arrow& arrow = arrows_[a];
    arrow = Arrow();
    arrow.at = sd.arrowAt[a];
    arrow.timing = sd.timing[a];
    arrow.hit = sd.hit[a];
    arrow.sprite = sd.sprites[a == 0 ? kArrow0 : kArrow1];
    arrow.pressed = sd.sprites[a == 0 ? kArrow0Pressed : kArrow1Pressed];
  }
  back_ = sd.sprites[kBack];
  textAt_ = sd.text;
  backAt_ = sd.back;
  centring_.x = (sd.arrowAt[1].x - sd.arrowAt[0].x) / 2;
  centring_.y = (sd.arrowAt[1].y - sd.arrowAt[0].y + sd.hit[1].h) / 2;
  BeginSetup(ld->x, ld->y, ld->origin == 0, ld->shown, window, startX, startY);
  count_ = ld->count;
  for (int i = 0; i < count_; ++i) std::snprintf(items_[i], sizeof items_[i], "%s", ld->items[i]);
  selected_ = ld->selected >= 0 && ld->selected < count_ ? ld->selected : 0;
  std::snprintf(font_, sizeof font_, "%s", ld->font);
  sounds_ = ld->sounds;
  UpdatePosition();
}

void GuiListRec::SetSelected(int n) {
  if (n >= 0 && n < count_) selected_ = n;
}

void GuiListRec::UpdatePosition() {
  if (setUp_) Place(centring_.x, centring_.y);
}

void GuiListRec::ResetState() {
  for (Arrow& a : arrows_) a.events.Clear();
}

void GuiListRec::Update() {
  InputStep();
  if (!setUp_) return;
  for (Arrow& a : arrows_) a.anim.Advance(TIME_GetDelta(), a.timing);
}

void GuiListRec::InputStep() {
  ResetState();
  if (!setUp_) return;
  const bool held = Held();
  for (int i = 0; i < 2; ++i) {
    Arrow& a = arrows_[i];
    const bool inside = CursorIn(a.hit.x, a.hit.y, a.hit.w, a.hit.h);
    const GuiPointer p = GUI_PointerStep(inside, held, false, a.pointer, a.events);
    a.anim.Follow(p);
    if (p == GuiPointer::kReleased) selected_ = (selected_ + (i == 0 ? count_ - 1 : 1)) % count_;
  }
}

bool GuiListRec::WasEntered() const {
  return arrows_[0].events.entered || arrows_[1].events.entered;
}
bool GuiListRec::WasLeft() const { return arrows_[0].events.left || arrows_[1].events.left; }
bool GuiListRec::WasPressed() const {
  return arrows_[0].events.pressed || arrows_[1].events.pressed;
}
bool GuiListRec::WasClicked() const {
  return arrows_[0].events.released || arrows_[1].events.released;
}
bool GuiListRec::IsCovered() const {
  return arrows_[0].events.covered || arrows_[1].events.covered;
}

void GuiListRec::Draw() {
  if (!setUp_) return;
  UpdatePosition();
  if (!shown_) return;
  DrawSprite(back_, drawX_ + backAt_.x, drawY_ + backAt_.y, 0);
  for (const Arrow& a : arrows_) {
    DrawSprite(a.anim.ShowsPressed() ? a.pressed : a.sprite, drawX_ + a.at.x, drawY_ + a.at.y,
               a.anim.ShownFrame());
  }
  // An empty first item means a list without texts.
  if (items_[0][0]) {
    PrintText(drawX_ + textAt_.x, drawY_ + textAt_.y, font_, FNT_ALIGN_CENTER, items_[selected_]);
  }
}
