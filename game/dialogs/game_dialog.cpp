/*
 * Gives the game's dialogs a common base: shared open and close effects, standard button sounds,
 * and a dialog built from lists of names. ChoiceDialog creates its buttons and texts from those
 * lists, then checks each Choice in OnProcess, stores the result of a match and closes.
 */
#include "game/dialogs/game_dialog.h"

#include "engine/media/trv_fx.h"
#include "game/core/data_names.h"
#include "game/dialogs/dialog_fx.h"

GameDialog::GameDialog(const char* templateName)
    : TRV_Window(templateName, -1, -1, 1, getWindowOpenFx(), getWindowCloseFx()) {}

void GameDialog::addControl(TRV_GUIelement& control) {
  control.SetSoundOnCover(data_names::kSoundMenuMoveNormal);
  control.SetSoundOnClick(data_names::kSoundMenuIn);
  AddElement(&control);
}

ChoiceDialog::ChoiceDialog(const char* templateName, std::initializer_list<const char*> buttonNames,
                           std::initializer_list<const char*> textNames,
                           std::initializer_list<Choice> choiceList)
    : GameDialog(templateName), choices(choiceList) {
  for (const char* name : buttonNames) {
    buttons.push_back(std::make_unique<TRV_GUIButton>(name));
    addControl(*buttons.back());
  }
  for (const char* name : textNames) {
    texts.push_back(std::make_unique<TRV_GUIText>(name));
    AddElement(texts.back().get());
  }
}

void ChoiceDialog::OnProcess() {
  for (const Choice& c : choices) {
    // The choice refers to a button by its position in buttonNames; at() throws if there is none.
    TRV_GUIButton& b = *buttons.at(c.button);
    // The loop goes on after a match, so if two choices fire in the same pass the later one in the
    // list sets the result.
    if (c.trigger == Trigger::Press ? b.WasPressed() : b.WasClicked()) {
      result = c.result;
      Close();
    }
  }
}
