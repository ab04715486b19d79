// QCreditsWindow: the credits, a modal child of the help window. Each line of
// win_credits_data.authors (game data) rises on its own "credits_scroll" effect and fades
// in and out, stop_time_d ms after the line before it; when every line has run they start
// over, for as long as the window is open. Closed with its OK button (or Escape).
// A missing win_credits_data key makes the constructor throw the Lua wrapper's error.
// Single thread.
#pragma once

#include <memory>
#include <vector>

#include "engine/gui/trv_gui_button.h"
#include "engine/gui/trv_gui_text.h"
#include "engine/media/trv_fx.h"
#include "game/dialogs/game_dialog.h"

class QCreditsWindow : public GameDialog {
 public:
  QCreditsWindow();

  void Open() override;

  size_t lineCount() const { return lineTexts.size(); }
  TRV_GUIText& line(size_t i) { return *lineTexts.at(i); }
  TRV_Fx& lineEffect(size_t i) { return *lineEffects.at(i); }
  TRV_GUIButton& button() { return okButton; }

 protected:
  void OnProcess() override;

 private:
  void startLines();

  std::vector<std::unique_ptr<TRV_GUIText>> lineTexts;
  std::vector<std::unique_ptr<TRV_Fx>> lineEffects;
  TRV_GUIButton okButton;
  int lineDelay = 0;
  int scrollFrom[2] = {0, 0}, scrollTo[2] = {0, 0};
};
