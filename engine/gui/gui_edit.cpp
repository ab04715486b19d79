/*
 * Turns clicks and held keys into an edited text with a caret. A click released over the field
 * sets editing_, and from then on InputStep calls TypeStep, which asks the key actions in g_keys
 * for a character, a backspace or an ending key. The fields share these actions, which
 * GUI_EDIT_Init creates; before that, typing does nothing. Draw chooses offset and font by editing
 * and hover and puts the caret at the measured end of the text.
 */
#include "engine/gui/gui_edit.h"

#include "engine/core/input.h"
#include "engine/core/timing.h"
#include "engine/core/utf8.h"
#include "engine/media/font.h"
#include "engine/media/video.h"

namespace {

constexpr GuiKind kKind{"EDITS", "Q_GUI_EDIT", "GUI_EDIT_Init", "edits", "edit field"};
constexpr int N = GUI_NOT_GIVEN;

enum { kRest = 0, kHover = 1, kEditing = 2 };  // text offsets and fonts
enum { kFrame = 0, kCaret = 1 };               // the look's sprites

// Character keys of the keyboard's key-state slots, in the order in which the last held
// wins: digits 0 to 9, minus, the letters of a US layout, space.
struct CharKey {
  char c;
  int slot;
};
constexpr int kCharRepeatMs = 30;
constexpr int kCharFirstRepeatMs = 300;
constexpr int kEndRepeatMs = 300;
constexpr int kSlotBackspace = 13;
constexpr int kSlotEnterPad = 105;
constexpr int kSlotShiftRight = 53;
// Has to equal the number of keys that CreateKeyActions fills in, since TypeStep asks this many
// actions.
constexpr int kCharCount = 10 + 1 + 26 + 1;

struct EditKeyActions {
  CharKey keys[kCharCount];
  ActId chars[kCharCount] = {};
  ActId backspace = -1, escape = -1, enter = -1;
  bool created = false;
};
EditKeyActions g_keys;

ActId CharAction(int slot) {
  const ActId act = ACT_Create(kCharRepeatMs);
  ACT_SetFirstRepeatTime(act, kCharFirstRepeatMs);
  ACT_Add(act, INP_DEVICE_KEYBOARD, slot);
  return act;
}

void CreateKeyActions() {
  int n = 0;
  // Digits 1 to 9 have the slots of their own number; 0 comes after 9, in slot 10.
  for (int d = 0; d <= 9; ++d) g_keys.keys[n++] = {static_cast<char>('0' + d), d == 0 ? 10 : d};
  g_keys.keys[n++] = {'-', 11};
  // Lower-case letters sorted a to z, each at its key's slot.
  CharKey letters[26];
  int l = 0;
  // Neighbouring keys have consecutive slots: q is 15, w 16, p 24. The three rows give 10 + 9 + 7
  // letters, which fills the array exactly.
  const auto row = [&](const char* keys, int firstSlot) {
    for (int i = 0; keys[i]; ++i) letters[l++] = {keys[i], firstSlot + i};
  };
  row("qwertyuiop", 15);
  row("asdfghjkl", 29);
  row("zxcvbnm", 43);
  for (char c = 'a'; c <= 'z'; ++c) {
    for (const CharKey& k : letters) {
      if (k.c == c) g_keys.keys[n++] = k;
    }
  }
  g_keys.keys[n++] = {' ', INP_KEY_SPACE};
  for (int i = 0; i < kCharCount; ++i) g_keys.chars[i] = CharAction(g_keys.keys[i].slot);
  g_keys.backspace = CharAction(kSlotBackspace);
  g_keys.escape = ACT_Create(kEndRepeatMs);
  ACT_Add(g_keys.escape, INP_DEVICE_KEYBOARD, INP_KEY_ESCAPE);
  g_keys.enter = ACT_Create(kEndRepeatMs);
  ACT_Add(g_keys.enter, INP_DEVICE_KEYBOARD, INP_KEY_ENTER);
  // Both enter keys feed one action, so TypeStep needs a single question for them.
  ACT_Add(g_keys.enter, INP_DEVICE_KEYBOARD, kSlotEnterPad);
  g_keys.created = true;
}

// Lower case is enough, because TypeStep asks before it applies shift. A digits-only field thus
// still takes the minus.
bool IsLetterOrSpace(char c) { return c == ' ' || (c >= 'a' && c <= 'z'); }

struct GuiEditSd : GuiLookEntry<2> {
  int align = 0;
  GuiPoint text[3];
  int caretY = 0, caretGap = 0;
  GuiAnimTiming timing;
  GuiRect hit;

  bool Read(GuiListReader& r) {
    align = r.Int(1);
    for (int i = 0; i < 3; ++i) text[i] = GUI_ReadPoint(r, 2 + 2 * i);
    caretY = r.Int(8);
    caretGap = r.Int(9);
    // No press timing is read: InputStep never puts a field into the pressing state.
    timing.leaveMs = r.Positive(10);
    timing.hoverMs = r.Positive(11);
    timing.hoverFrames = r.Positive(12);
    hit = GUI_ReadRect(r, 13);
    r.Str(spriteNames[kFrame], 17);
    r.Str(spriteNames[kCaret], 18);
    return true;
  }
};

struct GuiEditLd : GuiPlacedEntry {
  char text[GUI_NAME_SIZE] = "";
  char fonts[3][GUI_NAME_SIZE] = {};
  int widthLimit = 0;
  int digitsOnly = 0;

  bool Read(GuiListReader& r) {
    ReadPlacement(r, 11);
    r.Str(text, 5);
    for (int i = 0; i < 3; ++i) r.Str(fonts[i], 6 + i);
    widthLimit = r.Int(9);
    digitsOnly = r.Int(10);  // 0 or 1; a boolean here is refused by the number reader
    return true;
  }
};

GuiModule<GuiEditSd, GUI_EDIT_MAX_SD, GuiEditLd, GUI_EDIT_MAX_LD> g_module(kKind);

// Backspace: one character (all of its UTF-8 bytes), or back to and including the previous
// "$" when the text ends with one (all of it without an earlier "$").
void Backspace(std::string& text) {
  // back() on an empty string is undefined, so this test has to come first.
  if (text.empty()) return;
  if (text.back() != '$') {
    // The limit of one byte less falls inside a longer character, which then goes as a whole: "a"
    // plus a two-byte character is 3 bytes, limit 2, and 1 byte stays.
    text.resize(UTF8_WholePrefix(text.data(), text.size(), text.size() - 1));
    return;
  }
  // The search starts before the closing "$": in "ab$cd$" it begins at index 4, finds 2 and leaves
  // "ab". The size test keeps size() - 2 from wrapping on a lone "$".
  const size_t open = text.size() >= 2 ? text.rfind('$', text.size() - 2) : std::string::npos;
  text.resize(open == std::string::npos ? 0 : open);
}

}  // namespace

int GUI_EDIT_Init() {
  const int result = g_module.Init();
  CreateKeyActions();
  return result;
}

void GuiEditRec::Setup(const char* ldName, int window, int startX, int startY) {
  const auto [ld, look] = g_module.Placed(ldName);
  if (!ld) return;
  const GuiEditSd& sd = *look;
  frameSprite_ = sd.sprites[kFrame];
  caret_ = sd.sprites[kCaret];
  align_ = sd.align;
  for (int i = 0; i < 3; ++i) textAt_[i] = sd.text[i];
  caretY_ = sd.caretY;
  caretGap_ = sd.caretGap;
  timing_ = sd.timing;
  hit_ = sd.hit;
  BeginSetup(*ld, window, startX, startY);
  SetText(ld->text);
  widthLimit_ = ld->widthLimit;
  digitsOnly_ = ld->digitsOnly != 0;
  for (int i = 0; i < 3; ++i) std::snprintf(fonts_[i], sizeof fonts_[i], "%s", ld->fonts[i]);
  anim_ = GuiAnim();
  pointer_ = GuiPointerState();
  editing_ = false;
  char counter[VID_FX_NAME_SIZE];
  // The caret's frame comes from the effect named by its own sprite: Update steps it and Draw
  // shows its value. caret_ has to be set before this.
  VID_GetCntName(counter, caret_);
  caretFx_.Load(counter, N, N, N, N);
  UpdatePosition();
}

void GuiEditRec::SetText(const char* text) {
  text_ = text ? text : "";
  // Never half a character.
  text_.resize(UTF8_WholePrefix(text_.data(), text_.size(), GUI_EDIT_MAX_TEXT));
}

void GuiEditRec::SetEditing(bool editing) {
  editing_ = editing;
  if (!editing) return;
  // Puts the pointer in the state a click would leave, with the last hover frame showing. If the
  // cursor is elsewhere, the next input step treats that as leaving, but editing goes on.
  pointer_.hovered = true;
  pointer_.pressed = false;
  anim_.Set(GUI_HOVERING, timing_.hoverFrames - 1);
  caretFx_.Restart();
}

void GuiEditRec::UpdatePosition() {
  if (setUp_) Place(VID_GetW(frameSprite_) / 2, VID_GetH(frameSprite_) / 2);
}

void GuiEditRec::Update() {
  // Input comes first, so an effect restarted by a click gets its update in the same frame.
  InputStep();
  if (!setUp_) return;
  caretFx_.Update();
  anim_.Advance(TIME_GetDelta(), timing_);
}

void GuiEditRec::InputStep() {
  events_.Clear();
  if (!setUp_) return;
  const bool inside = CursorIn(hit_.x, hit_.y, hit_.w, hit_.h);
  const GuiPointer p = GUI_PointerStep(inside, Held(), false, pointer_, events_);
  if (p == GuiPointer::kPressed || p == GuiPointer::kReleased) {
    anim_.Set(GUI_HOVERING, timing_.hoverFrames - 1);  // a field shows no press of its own
  } else {
    anim_.Follow(p);
  }
  if (p == GuiPointer::kReleased) {
    caretFx_.Restart();
    // A later click elsewhere does not clear this; escape, enter or SetEditing(false) does.
    editing_ = true;
  }
  if (editing_) TypeStep();
}

void GuiEditRec::TypeStep() {
  if (!g_keys.created) return;
  // Every key is asked each step, so held keys and their repeats stay current.
  char typed = 0;
  for (int i = 0; i < kCharCount; ++i) {
    const char c = g_keys.keys[i].c;
    // No break: the last match wins, so with a and b both reported b is typed, and a step adds at
    // most one character.
    if (ACT_IsDown(g_keys.chars[i]) && !(digitsOnly_ && IsLetterOrSpace(c))) typed = c;
  }
  const bool shift = INP_IsDown(INP_DEVICE_KEYBOARD, INP_KEY_SHIFT) ||
                     INP_IsDown(INP_DEVICE_KEYBOARD, kSlotShiftRight);
  if (typed >= 'a' && typed <= 'z' && shift) typed = static_cast<char>(typed - 'a' + 'A');
  // The width is measured before the new character joins: at a limit of 100, a text 98 wide still
  // takes one more. Typed characters are single bytes, so the size test alone keeps the byte
  // limit.
  if (typed && text_.size() < GUI_EDIT_MAX_TEXT &&
      FNT_GetWidth(fonts_[kRest], text_.c_str()) < widthLimit_) {
    text_ += typed;
  }
  if (ACT_IsDown(g_keys.backspace)) Backspace(text_);
  // Both are asked before the test; inside the || a true escape would leave enter unasked for this
  // step.
  const bool escape = ACT_IsUp(g_keys.escape);
  const bool enter = ACT_IsUp(g_keys.enter);
  if (escape || enter) editing_ = false;
}

void GuiEditRec::Draw() {
  if (!setUp_) return;
  UpdatePosition();
  if (!shown_) return;
  DrawSprite(frameSprite_, drawX_, drawY_, anim_.ShownFrame());
  const int align = align_ == 0 ? FNT_ALIGN_CENTER : FNT_ALIGN_LEFT;
  const int look = editing_ ? kEditing : anim_.state == GUI_REST ? kRest : kHover;
  const int x = drawX_ + textAt_[look].x, y = drawY_ + textAt_[look].y;
  PrintText(x, y, fonts_[look], align, text_.c_str());
  if (!editing_) return;
  // Centred text reaches half its width to the right of x, left-aligned text all of it: with x
  // 300, width 80 and gap 2 the caret stands at 342 or 382.
  const int width = FNT_GetWidth(fonts_[kEditing], text_.c_str());
  DrawSprite(caret_, x + (align_ == 0 ? width / 2 : width) + caretGap_, drawY_ + caretY_,
             caretFx_.GetValue());
}

int GUI_EDIT_FindSd(const char* name) { return g_module.FindSd(name); }
int GUI_EDIT_FindLd(const char* name) { return g_module.FindLd(name); }
int GUI_EDIT_LoadGraphics(const char* sdName) { return g_module.LoadGraphics(sdName); }
