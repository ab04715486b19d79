// QMessageWindow: a notice of a few lines and an OK button that closes it (result 0). The
// lines of message <name> are the texts "win_message_<name>_0", "_1" and so on, up to the
// first number the engine data does not describe; a name without line 0 shows no lines.
#pragma once

#include <memory>
#include <vector>

#include "engine/gui/trv_gui_text.h"
#include "game/dialogs/game_dialog.h"

class QMessageWindow : public ChoiceDialog {
 public:
  QMessageWindow();

  // Replaces the lines; the caller opens the window.
  void setMessage(const char* name);
  size_t lineCount() const { return lines.size(); }
  TRV_GUIText& line(size_t index) { return *lines.at(index); }

  void OnProcess() override;
  void DrawAfterElements() override;

 private:
  // Each line at the window's start plus its own described place.
  void placeLines();

  std::vector<std::unique_ptr<TRV_GUIText>> lines;
};
