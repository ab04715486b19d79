/*
 * Handles the in-game menu's buttons and the way back to the main menu. TIngameWindow opens the
 * other windows as children; a first-button answer from the abort question passes through
 * T_WinAbortHandler, which gives the menu the same result and closes it.
 */
#include "game/dialogs/ingame_window.h"

#include "game/core/data_names.h"
#include "game/core/module_manager.h"

namespace {

namespace names = data_names;
using Trigger = ChoiceDialog::Trigger;
// These index both the name array and the button list, so the buttons must be listed in this
// order.
enum { kYes, kNo };
// A faded help button, drawn at this alpha, while no help window exists.
constexpr int kUnavailableAlpha = 127;

}  // namespace

TAbortWindow::TAbortWindow()
    : ChoiceDialog(names::kWindowTiny, {names::kAbortButtons[kYes], names::kAbortButtons[kNo]},
                   {names::kAbortTexts[0], names::kAbortTexts[1], names::kAbortTexts[2]},
                   {{kNo, Trigger::Click, TRV_WIN_RESULT_SECOND},
                    {kYes, Trigger::Press, TRV_WIN_RESULT_FIRST}}) {}

TIngameWindow::TIngameWindow()
    : GameDialog(names::kWindowMedium),
      resumeButton(names::kIngameButtons[0]),
      abortButton(names::kIngameButtons[1]),
      optionsButton(names::kIngameButtons[2]),
      helpButton(names::kIngameButtons[3]) {
  for (TRV_GUIButton* b : {&resumeButton, &abortButton, &optionsButton, &helpButton}) {
    addControl(*b);
  }
  // Puts the help button in its faded, disabled state from the start.
  setHelpWindow(nullptr, {});
}

void TIngameWindow::setHelpWindow(TRV_Window* help, std::function<void()> showCredits) {
  helpWindow = help;
  showHelpCredits = std::move(showCredits);
  helpButton.SetEnabled(help != nullptr);
  const int alpha = help ? 255 : kUnavailableAlpha;
  helpButton.ApplyColor(alpha, 255, 255, 255);
}

void TIngameWindow::OnProcess() {
  if (resumeButton.WasClicked()) Close();
  if (abortButton.WasClicked()) OpenChild(&abortWindow, &abortHandler);
  if (helpButton.WasClicked() && helpWindow) {
    if (showHelpCredits) showHelpCredits();
    OpenChild(helpWindow, nullptr);
  }
  if (optionsButton.WasClicked()) OpenChild(&optionsWindow, nullptr);
}

void TIngameWindow::T_WinAbortHandler::OnResult(TRV_Window* owner, TRV_Window* child) {
  if (child->GetResult(nullptr) != TRV_WIN_RESULT_FIRST) return;
  // The result is set before Close(), so the menu already carries it while closing.
  owner->SetResult(TRV_WIN_RESULT_FIRST);
  owner->Close();
}

void queueAbortToMainMenu() {
  ModulManager& queue = getModulManager();
  // The order matters: the main menu must be created before it can be made current.
  queue.pushCommand(CMD_DESTROY_MODULE, MODULE_GAME);
  queue.pushCommand(CMD_CREATE_MODULE, MODULE_MAINMENU);
  queue.pushCommand(CMD_SET_CURRENT, MODULE_MAINMENU);
}
