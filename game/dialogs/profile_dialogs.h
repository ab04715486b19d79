// The main menu's player dialogs:
// - QInputStringWindow: a name typed into one edit field; OK or Enter answers 3, cancel 2.
//   The field keeps the keyboard while the window is open, and a click on the suggested
//   name ("new_profile_name" of texts.WINDOW_PROFILES) empties it.
// - QDeletePlayerWindow: "delete this player?", yes 3, no 4; its second line shows the name.
// - QProfilesWindow: the players' names, one a row, the selected one highlighted, with OK,
//   cancel, new, rename and delete. A click selects a row, a double click chooses it (result
//   1). A name created here or chosen becomes the active profile at once; only deleting
//   saves the profiles file. While no profile exists the window cannot be cancelled: it asks
//   for a new player's name instead.
// Names are printed literally and reach the profiles' Lua text only through the manager,
// which quotes them. A template, widget or text the data lacks makes a constructor throw.
// Single thread.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/trv_act.h"
#include "engine/gui/trv_gui_button.h"
#include "engine/gui/trv_gui_edit.h"
#include "engine/gui/trv_gui_text.h"
#include "engine/media/trv_sprite.h"
#include "game/dialogs/game_dialog.h"

class QInputStringWindow : public GameDialog {
 public:
  QInputStringWindow();

  // The field's text (cut at its limit, never inside a character), with the field editing.
  void setText(const char* text);
  void Open() override;
  int GetResult(std::string* text) override;

  TRV_GUIEdit& field() { return edit; }
  TRV_GUIButton& okButtonWidget() { return okButton; }
  TRV_GUIButton& cancelButtonWidget() { return cancelButton; }

 protected:
  void OnProcess() override;

 private:
  TRV_GUIButton okButton;
  TRV_GUIButton cancelButton;
  TRV_GUIEdit edit;
  TRV_GUIText prompt;
  TRV_Act enterAct;
  std::string defaultName;
};

class QDeletePlayerWindow : public ChoiceDialog {
 public:
  QDeletePlayerWindow();
  // The name the question is about, shown as its second line.
  void setName(const std::string& name);
};

class QProfilesWindow : public GameDialog {
 public:
  QProfilesWindow();

  void Open() override;
  bool CanCancel() override;
  void DrawAfterFrame() override;

  const std::string& selectedName() const { return selected; }
  // The row under the cursor's height y, or -1 when no row is there.
  int rowAt(int cursorY);
  // Screen position of row i's text (the highlight is drawn there too).
  std::pair<int, int> rowPos(int row);

  QInputStringWindow& nameWindow() { return inputWindow; }
  QDeletePlayerWindow& deleteWindow() { return deletePlayerWindow; }
  TRV_GUIButton& button(int i);
  enum { kOk, kCancel, kNew, kRename, kDelete };

 protected:
  void OnProcess() override;

 private:
  class TNewPlayerHandler;
  class TRenamePlayerHandler;
  class TDeletePlayerHandler;

  void openNewPlayerDialog();

  std::unique_ptr<TRV_Sprite> highlight;
  TRV_GUIButton okButton, cancelButton, newButton, renameButton, deleteButton;
  TRV_GUIText playerNameText;
  TRV_GUIText titleText;
  int rowHeight = 1;
  std::string selected;
  QInputStringWindow inputWindow;
  QDeletePlayerWindow deletePlayerWindow;
  TRV_Act selectAct;
  TRV_Act chooseAct;
  std::string defaultName;
  std::unique_ptr<TWinResultHandler> newPlayerHandler;
  std::unique_ptr<TWinResultHandler> renamePlayerHandler;
  std::unique_ptr<TWinResultHandler> deletePlayerHandler;
};
