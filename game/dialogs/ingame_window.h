// The in-game menu the game opens on its menu button or Escape, and the abort question it
// asks. TIngameWindow: resume closes it (result 0), abort asks TAbortWindow and closes with
// 3 when the player confirms, options and help open those windows as modal children; while
// a child is open the menu's own buttons do not react. TAbortWindow: no on its released
// event 4, yes on the press 3. queueAbortToMainMenu is what the game does with a 3.
#pragma once

#include <functional>
#include <utility>

#include "game/dialogs/game_dialog.h"
#include "game/dialogs/options_window.h"

class TAbortWindow : public ChoiceDialog {
 public:
  TAbortWindow();
};

class TIngameWindow : public GameDialog {
 public:
  TIngameWindow();

  void OnProcess() override;

  // The help window and what makes its credits button available before it opens. Until a
  // help window is given the help button is faded and does nothing.
  void setHelpWindow(TRV_Window* help, std::function<void()> showCredits);

  // A confirmed abort closes the owner with 3; any other answer leaves the menu open.
  class T_WinAbortHandler : public TWinResultHandler {
   public:
    void OnResult(TRV_Window* owner, TRV_Window* child) override;
  };

  TRV_GUIButton resumeButton, abortButton, optionsButton, helpButton;
  QOptionsWindow optionsWindow;
  TAbortWindow abortWindow;

 private:
  T_WinAbortHandler abortHandler;
  TRV_Window* helpWindow = nullptr;
  std::function<void()> showHelpCredits;
};

// Leaves the running game for the main menu: destroy the game, create the main menu and
// make it current, through the module queue.
void queueAbortToMainMenu();
