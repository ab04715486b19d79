// QOptionsWindow: the options as the in-game menu shows them. The music and sound sliders
// change the volumes live while their knob is held, the quality list the colour depth of
// the next start (with a notice that a restart is needed), the cursors list the cursor mode
// and the tips list the active profile's tips switch at once; done switches between a
// window and full screen as the fullscreen list says, writes "options.lua" and closes.
// Escape keeps what was changed in memory but neither switches the screen mode nor writes
// the file. Every Open shows the current settings again.
#pragma once

#include "engine/gui/trv_gui_list.h"
#include "engine/gui/trv_gui_slider.h"
#include "game/dialogs/game_dialog.h"
#include "game/dialogs/message_window.h"

// The option controls as both the options window and the main menu's options panel show
// them.
struct OptionControls {
  TRV_GUISlider& music;
  TRV_GUISlider& sound;
  TRV_GUIList& fullscreen;
  TRV_GUIList& quality;
  TRV_GUIList& cursors;
  TRV_GUIList& showtips;
};
// The controls take the current settings.
void showOptionSettings(const OptionControls& c);
// Clicked lists change their settings at once; true when the quality changed, which needs
// a restart.
bool takeOptionLists(const OptionControls& c);
// The window mode the fullscreen list asks for.
bool windowedChosen(const OptionControls& c);

class QOptionsWindow : public GameDialog {
 public:
  QOptionsWindow();

  void Open() override;
  void OnProcess() override;

  TRV_GUISlider musicSlider, soundSlider;
  TRV_GUIList fullscreenList, qualityList, cursorsList, showtipsList;
  TRV_GUIButton doneButton;
  TRV_GUIText musicText, soundText, fullscreenText, qualityText, cursorsText, showtipsText;
  QMessageWindow restartMessage;

 private:
  OptionControls controls() {
    return {musicSlider, soundSlider, fullscreenList, qualityList, cursorsList, showtipsList};
  }
};
