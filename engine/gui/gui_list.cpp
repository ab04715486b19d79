/*
 * Steps a selected index through a copied array of item texts when a click is released over either
 * of two arrows. Set-up copies sprites, offsets and timings from the look, and font, items and
 * starting index from the placed entry. Each frame the input step clears the last events, tests
 * both arrows and moves the index before the animations advance. Drawing then places the record
 * anew and prints the selected text over the background.
 */
#include "engine/gui/gui_list.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/timing.h"
#include "engine/media/font.h"
#include "engine/media/video.h"

namespace {

constexpr GuiKind kKind{"LISTS", "Q_GUI_LIST", "GUI_LIST_Init", "lists", "list"};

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
    // Each arrow's timing is read from two places in the list: 9 and 17 for arrow 0, 13 and 19 for
    // arrow 1.
    timing[0] = GUI_ReadTiming(r, 9, 17);
    timing[1] = GUI_ReadTiming(r, 13, 19);
    hit[0] = GUI_ReadRect(r, 21);
    hit[1] = GUI_ReadRect(r, 25);
    for (int i = 0; i < 5; ++i) r.Str(spriteNames[i], 29 + i);
    return true;
  }
};

struct GuiListLd : GuiPlacedEntry {
  char font[GUI_NAME_SIZE] = "";
  int count = 0, selected = 0;
  char items[GUI_LIST_MAX_ITEMS][GUI_NAME_SIZE] = {};

  bool Read(GuiListReader& r) {
    ReadPlacement(r, 8);
    r.Str(font, 5);
    count = r.Positive(6);
    selected = r.Int(7);
    if (count > GUI_LIST_MAX_ITEMS) {
      LOG_Module(LOG_WARNING, kKind.tag, kKind.func, "list %s has %i items, %i are kept", r.Name(),
                 count, GUI_LIST_MAX_ITEMS);
      // Cut before the loop below, since items has room for ten texts only; a selected index past
      // the cut is caught in Setup.
      count = GUI_LIST_MAX_ITEMS;
    }
    for (int i = 0; i < count; ++i) r.Str(items[i], 9 + i);
    return true;
  }
};

GuiModule<GuiListSd, GUI_LIST_MAX_SD, GuiListLd, GUI_LIST_MAX_LD> g_module(kKind);

}  // namespace

void GuiListRec::Setup(const char* ldName, int window, int startX, int startY) {
  const auto [ld, look] = g_module.Placed(ldName);
  if (!ld) return;
  const GuiListSd& sd = *look;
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
  // Half the span between the arrows, with the height of the next arrow's hit area added for y:
  // arrows at (0, 0) and (100, 0) and a height of 20 give (50, 10).
  centring_.x = (sd.arrowAt[1].x - sd.arrowAt[0].x) / 2;
  centring_.y = (sd.arrowAt[1].y - sd.arrowAt[0].y + sd.hit[1].h) / 2;
  BeginSetup(*ld, window, startX, startY);
  count_ = ld->count;
  for (int i = 0; i < count_; ++i) std::snprintf(items_[i], sizeof items_[i], "%s", ld->items[i]);
  // A start index outside the kept items falls back to the first: index 11 of 12 listed items
  // becomes 0 once the count is cut to 10.
  selected_ = ld->selected >= 0 && ld->selected < count_ ? ld->selected : 0;
  std::snprintf(font_, sizeof font_, "%s", ld->font);
  UpdatePosition();
}

void GuiListRec::SetSelected(int n) {
  if (n >= 0 && n < count_) selected_ = n;
}

void GuiListRec::UpdatePosition() {
  if (setUp_) Place(centring_.x, centring_.y);
}

void GuiListRec::ResetState() {
  // The pointer state stays, so a press held over several frames can still end as a click.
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
    // Adding count_ - 1 steps back without going negative: with 3 items, previous from 0 gives (0
    // + 2) % 3 = 2, and next from 2 gives 0.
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
  // Done before the visibility test, so the placement is refreshed while hidden too.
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

int GUI_LIST_Init() { return g_module.Init(); }
int GUI_LIST_FindSd(const char* name) { return g_module.FindSd(name); }
int GUI_LIST_FindLd(const char* name) { return g_module.FindLd(name); }
int GUI_LIST_LoadGraphics(const char* sdName) { return g_module.LoadGraphics(sdName); }
