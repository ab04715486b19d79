// What the game's dialogs share. GameDialog: a TRV_Window on a template of windows_sd with
// the shared opening and closing effects (dialog_fx.h), whose controls sound "menu_move_normal"
// when hovered and "menu_in" when clicked. ChoiceDialog: the small dialogs that are only
// buttons and texts, each button closing the window with its result.
// - Widgets are built by element name in the order given and laid out, processed and drawn
//   in that order: buttons first, then texts.
// - A template or text the engine data lacks makes the constructor throw (QWindowCreationError,
//   QIniError) after freeing what it had built.
// Single thread.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/gui/trv_gui_button.h"
#include "engine/gui/trv_gui_text.h"
#include "engine/gui/trv_window.h"

class GameDialog : public TRV_Window {
 protected:
  explicit GameDialog(const char* templateName);
  // Adds a button, list or slider to the elements with the menu sounds.
  void addControl(TRV_GUIelement& control);
};

class ChoiceDialog : public GameDialog {
 public:
  // How a button reacts: on the press (the button went down this frame) or on its released
  // event (a release over it, or the cursor leaving it while held).
  enum class Trigger { Press, Click };
  struct Choice {
    size_t button;  // index in the button list
    Trigger trigger;
    int result;
  };

  TRV_GUIButton& button(size_t index) { return *buttons.at(index); }
  size_t buttonCount() const { return buttons.size(); }
  TRV_GUIText& text(size_t index) { return *texts.at(index); }
  size_t textCount() const { return texts.size(); }

 protected:
  // Choices are polled in the order given; when two answer in one frame the later decides.
  ChoiceDialog(const char* templateName, std::initializer_list<const char*> buttonNames,
               std::initializer_list<const char*> textNames, std::initializer_list<Choice> choices);
  void OnProcess() override;

 private:
  std::vector<std::unique_ptr<TRV_GUIButton>> buttons;
  std::vector<std::unique_ptr<TRV_GUIText>> texts;
  std::vector<Choice> choices;
};
