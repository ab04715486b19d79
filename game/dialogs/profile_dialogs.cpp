/*
 * Lets the player pick, create, rename and delete profiles, with child windows for typing a name
 * and for confirming a deletion. A child only stores its result and text; the handler passed to
 * OpenChild reads them, calls the profile manager and updates `selected` in the list window.
 * `selected` is the highlighted name and becomes the active profile only through selectProfile.
 * While there are no profiles, opening the list, OK, cancel and CanCancel all lead to the new
 * player dialog.
 */
#include "game/dialogs/profile_dialogs.h"

#include "engine/core/ini.h"
#include "engine/core/input.h"
#include "engine/media/cursor.h"
#include "game/core/data_names.h"
#include "game/core/game_lua.h"
#include "game/core/profile_manager.h"

namespace {

namespace names = data_names;
using Trigger = ChoiceDialog::Trigger;
constexpr int kEnterRepeatMs = 100;
constexpr int kEnterPadSlot = 105;
constexpr int kPickRepeatMs = 100;
constexpr size_t kMaxBlanks = 100;

std::string DefaultName() {
  char name[GUI_EDIT_MAX_TEXT + 1] = "";
  INI_GetStr(name, names::kTextsTable, names::kProfilesTexts, names::kNewProfileName);
  return name;
}

// A name made of nothing but blanks creates and renames nothing.
bool IsBlank(const std::string& name) {
  return name.size() <= kMaxBlanks && name.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

QInputStringWindow::QInputStringWindow()
    : GameDialog(names::kWindowTiny),
      okButton(names::kInputButtons[0]),
      cancelButton(names::kInputButtons[1]),
      edit(names::kInputEdit),
      prompt(names::kInputText),
      enterAct(TRV_ACT_RELEASE, kEnterRepeatMs),
      defaultName(DefaultName()) {
  addControl(okButton);
  addControl(cancelButton);
  AddElement(&edit);
  AddElement(&prompt);
  enterAct.AddBinding(INP_DEVICE_KEYBOARD, INP_KEY_ENTER);
  enterAct.AddBinding(INP_DEVICE_KEYBOARD, kEnterPadSlot);
}

void QInputStringWindow::setText(const char* text) {
  edit.Record().SetText(text);
  edit.Record().SetEditing(true);
}

void QInputStringWindow::Open() {
  GameDialog::Open();
  edit.Record().SetEditing(true);
}

// The text is handed out whatever the result is, so callers test for TRV_WIN_RESULT_FIRST before
// using it. A null pointer asks for the result alone.
int QInputStringWindow::GetResult(std::string* text) {
  if (text) *text = edit.Record().GetText();
  return result;
}

void QInputStringWindow::OnProcess() {
  GuiEditRec& field = edit.Record();
  if (!field.IsEditing()) field.SetEditing(true);
  // A click empties the field only while it still holds the proposed default name; any other text
  // is left for editing.
  if (field.WasClicked() && field.GetText() == defaultName) field.SetText("");
  if (okButton.WasClicked() || enterAct.IsTriggered()) {
    result = TRV_WIN_RESULT_FIRST;
    Close();
  }
  if (cancelButton.WasClicked()) {
    result = TRV_WIN_RESULT_CANCEL;
    Close();
  }
}

// Button 0 gives TRV_WIN_RESULT_FIRST, the only answer on which TDeletePlayerHandler deletes;
// button 1 gives the second result, which changes nothing.
QDeletePlayerWindow::QDeletePlayerWindow()
    : ChoiceDialog(
          names::kWindowTiny, {names::kDeleteButtons[0], names::kDeleteButtons[1]},
          {names::kDeleteTexts[0], names::kDeleteTexts[1]},
          {{1, Trigger::Click, TRV_WIN_RESULT_SECOND}, {0, Trigger::Click, TRV_WIN_RESULT_FIRST}}) {
}

void QDeletePlayerWindow::setName(const std::string& name) { text(1).SetText(name); }

// Creates the profile, makes it active and closes the list window as well. Any other result, or a
// blank name, leaves the list open and the profiles as they were.
class QProfilesWindow::TNewPlayerHandler : public TWinResultHandler {
 public:
  void OnResult(TRV_Window* owner, TRV_Window* child) override {
    auto& w = static_cast<QProfilesWindow&>(*owner);
    std::string name;
    if (child->GetResult(&name) != TRV_WIN_RESULT_FIRST || IsBlank(name)) return;
    createProfile(name);
    w.selected = name;
    selectProfile(name);
    w.Close();
  }
};

// Renames the highlighted profile and leaves the list open. `selected` must follow, because it is
// a name and not an index, and the old name would no longer match a row.
class QProfilesWindow::TRenamePlayerHandler : public TWinResultHandler {
 public:
  void OnResult(TRV_Window* owner, TRV_Window* child) override {
    auto& w = static_cast<QProfilesWindow&>(*owner);
    std::string name;
    if (child->GetResult(&name) != TRV_WIN_RESULT_FIRST || IsBlank(name)) return;
    renameProfile(w.selected, name);
    w.selected = name;
  }
};

class QProfilesWindow::TDeletePlayerHandler : public TWinResultHandler {
 public:
  void OnResult(TRV_Window* owner, TRV_Window* child) override {
    auto& w = static_cast<QProfilesWindow&>(*owner);
    if (child->GetResult(nullptr) != TRV_WIN_RESULT_FIRST) return;
    deleteProfile(w.selected);
    const std::vector<std::string> left = listProfiles();
    // `selected` must not keep the deleted name. It moves on to a remaining profile or is emptied,
    // which makes OK open the new player dialog and keeps rename and delete from doing anything.
    if (left.empty()) {
      w.selected.clear();
    } else {
      selectProfile(left.front());
      w.selected = getActiveProfileName();
    }
    saveProfiles();
  }
};

QProfilesWindow::QProfilesWindow()
    : GameDialog(names::kWindowMonster),
      highlight(MakeSprite(names::kProfilesHighlight)),
      okButton(names::kProfilesButtons[kOk]),
      cancelButton(names::kProfilesButtons[kCancel]),
      newButton(names::kProfilesButtons[kNew]),
      renameButton(names::kProfilesButtons[kRename]),
      deleteButton(names::kProfilesButtons[kDelete]),
      playerNameText(names::kProfilesRowText),
      titleText(names::kProfilesTitle),
      rowHeight(getGameLua().Get(names::kProfilesData).GetField(names::kProfilesRowHeight).ToInt()),
      selectAct(TRV_ACT_PRESS, kPickRepeatMs),
      chooseAct(TRV_ACT_DOUBLE, kPickRepeatMs),
      defaultName(DefaultName()),
      newPlayerHandler(std::make_unique<TNewPlayerHandler>()),
      renamePlayerHandler(std::make_unique<TRenamePlayerHandler>()),
      deletePlayerHandler(std::make_unique<TDeletePlayerHandler>()) {
  if (rowHeight < 1) rowHeight = 1;  // a row height of 0 from the data must not divide
  for (TRV_GUIButton* b : {&okButton, &cancelButton, &newButton, &renameButton, &deleteButton}) {
    addControl(*b);
  }
  AddElement(&titleText);
  selectAct.AddBinding(INP_DEVICE_MOUSE, INP_MOUSE_LEFT);
  chooseAct.AddBinding(INP_DEVICE_MOUSE, INP_MOUSE_LEFT);
}

TRV_GUIButton& QProfilesWindow::button(int i) {
  TRV_GUIButton* all[] = {&okButton, &cancelButton, &newButton, &renameButton, &deleteButton};
  return *all[i];
}

void QProfilesWindow::openNewPlayerDialog() {
  inputWindow.setText(defaultName.c_str());
  OpenChild(&inputWindow, newPlayerHandler.get());
}

void QProfilesWindow::Open() {
  GameDialog::Open();
  // Every Open starts from the active profile, so a pick given up with cancel is forgotten.
  selected = getActiveProfileName();
  if (listProfiles().empty()) openNewPlayerDialog();
}

bool QProfilesWindow::CanCancel() {
  if (!listProfiles().empty()) return true;
  openNewPlayerDialog();
  return false;
}

// Adding half a row puts the border between two rows midway between their positions. With start
// 100, text y 50 and height 20, cursor y 159 gives (159 - 50 - 100 + 10) / 20 = 0 and 160 gives 1.
// A row beyond the last profile gives -1, and so does any row when the list is empty.
int QProfilesWindow::rowAt(int cursorY) {
  const int start = GetStartXY().second;
  const int row =
      (cursorY - static_cast<int>(playerNameText.GetY()) - start + rowHeight / 2) / rowHeight;
  const int count = static_cast<int>(listProfiles().size());
  return row >= 0 && row <= count - 1 ? row : -1;
}

std::pair<int, int> QProfilesWindow::rowPos(int row) {
  const auto [sx, sy] = GetStartXY();
  return {static_cast<int>(sx + playerNameText.GetX()),
          static_cast<int>(sy + playerNameText.GetY() + row * rowHeight)};
}

void QProfilesWindow::OnProcess() {
  const std::vector<std::string> profiles = listProfiles();
  const bool any = !profiles.empty();
  // Both actions are asked every frame, so the double press sees each press.
  const bool picked = selectAct.IsTriggered();
  const bool chosen = chooseAct.IsTriggered();
  const int row = rowAt(CUR_GetY());
  // rowAt has checked the row against the same list, so the index fits. A single press only moves
  // the highlight; the double press below also makes the profile active and closes the window.
  if (picked && any && row >= 0) selected = profiles[row];
  if (chosen && any && row >= 0) {
    selected = profiles[row];
    selectProfile(selected);
    result = TRV_WIN_RESULT_PROFILE;
    Close();
  }
  if (okButton.WasClicked()) {
    if (selected.empty()) {
      openNewPlayerDialog();
    } else {
      selectProfile(selected);
      result = TRV_WIN_RESULT_PROFILE;
      Close();
    }
  }
  if (cancelButton.WasClicked()) {
    if (!any) {
      openNewPlayerDialog();
    } else {
      result = TRV_WIN_RESULT_CANCEL;
      Close();
    }
  }
  if (newButton.WasClicked() && profiles.size() < MAX_PROFILES) openNewPlayerDialog();
  if (renameButton.WasClicked() && !selected.empty()) {
    // The same input window serves new and rename; the handler passed with it decides what happens
    // to the name.
    inputWindow.setText(selected.c_str());
    OpenChild(&inputWindow, renamePlayerHandler.get());
  }
  if (deleteButton.WasClicked() && !selected.empty()) {
    deletePlayerWindow.setName(selected);
    OpenChild(&deletePlayerWindow, deletePlayerHandler.get());
  }
}

void QProfilesWindow::DrawAfterFrame() {
  const std::vector<std::string> profiles = listProfiles();
  for (size_t i = 0; i < profiles.size(); ++i) {
    const auto [x, y] = rowPos(static_cast<int>(i));
    // The highlight is drawn before the name so that it lies behind it. One text object serves all
    // the rows, which is why its content is set before each draw and it is not among the window's
    // elements.
    if (profiles[i] == selected) highlight->Draw(x, y, 0.0f, 1.0f, 0.0f);
    playerNameText.SetText(profiles[i]);
    playerNameText.Draw(x, y, 0.0f, 1.0f, 0.0f);
  }
}
