// The main menu (module 1): the backdrop with the main buttons (exit, help, options, high
// scores), four player lines, and three groups that slide in and out on a cloth panel: the
// mode buttons (story, endless, trophies, wallpapers), the options panel and the high-score
// panel with the entry of a new score's name.
// - States: 5 fades in from dark, 0 is the main screen, 1 the options panel, 2 the
//   high-score panel, 6 fades to dark and then queues the module commands: story (2,1),
//   (1,2), (3,2); endless (2,1), (1,7), (3,7); trophies (1,10), (3,10) and wallpapers
//   (1,11), (3,11) keep the menu alive with the profile's returnModule 1.
// - The endless mode stays closed (its dialog opens instead) until the story's
//   max_accessible_level reaches the game data's endless_game_open_level.
// - highScoreEntryPending, set by a finished game, opens the high-score panel with an edit
//   on the new score's row; the name typed there is stored when Return is pressed on a
//   name that is not blank, or as it stands on OK or Escape.
// - While a dialog is open the menu's state does not advance. A profile without a name
//   reopens the profiles window. A close request opens the exit dialog (answered no); a
//   second one while it is open is answered yes.
// - Names are printed literally and reach the high-score Lua text only through its quoting.
// The constructor throws when a sprite, widget, window or game-data value is missing;
// isEndlessOpen throws the Lua wrapper's error on a missing endless_game_open_level.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/trv_act.h"
#include "engine/gui/trv_gui_button.h"
#include "engine/gui/trv_gui_edit.h"
#include "engine/gui/trv_gui_list.h"
#include "engine/gui/trv_gui_slider.h"
#include "engine/gui/trv_gui_text.h"
#include "engine/gui/trv_window.h"
#include "engine/media/interfaces.h"
#include "engine/media/particles.h"
#include "engine/media/trv_fx.h"
#include "engine/media/trv_sprite.h"
#include "game/dialogs/exit_window.h"
#include "game/dialogs/help_window.h"
#include "game/dialogs/message_window.h"
#include "game/dialogs/options_window.h"
#include "game/dialogs/profile_dialogs.h"
#include "game/dialogs/simple_dialogs.h"

struct GameModeData;

// Keeps a texture loaded while the menu lives and frees it after, unless sprites of others
// still draw from it.
class TextureHolder {
 public:
  explicit TextureHolder(const char* name);
  ~TextureHolder();
  TextureHolder(const TextureHolder&) = delete;
  TextureHolder& operator=(const TextureHolder&) = delete;

 private:
  std::string name;
};

// Saves the profiles and ends the program when the exit dialog answers yes.
class T_ExitWinHandler : public TWinResultHandler {
 public:
  void OnResult(TRV_Window* owner, TRV_Window* child) override;
};

class T_MainMenu : public TRV_I_Module {
 public:
  enum State { MAIN = 0, OPTIONS = 1, HIGH_SCORES = 2, FADE_IN = 5, FADE_OUT = 6 };
  struct Offset {
    float x, y;
  };

  T_MainMenu();
  ~T_MainMenu() override;

  void Process() override;
  bool OnCloseRequest() override;

  void placeModeButtons();
  void placeOptionsPanel();
  void placeHighScorePanel();
  void draw();

  bool isEndlessOpen();
  static void resetStoryRecordFromDefault(GameModeData& record);
  void showWindow(TRV_Window* window, TWinResultHandler* handler);

  // For tests and the display.
  int getState() const { return state; }
  int getSubStep() const { return mainStep; }
  int getShownMode() const { return shownMode; }
  TRV_Window* getOpenWindow() const { return openWindow; }
  TRV_GUIEdit* getNameEdit() const { return nameEdit.get(); }
  TRV_GUIButton& button(const char* name);
  TRV_GUIList& modeList() { return highScoreModeList; }
  TRV_GUISlider& musicSlider() { return sliderMusic; }
  QExitWindow& exitWindow() { return exitWin; }
  QProfilesWindow& profilesWindow() { return profilesWin; }
  QHelpWindow& helpWindow() { return helpWin; }
  QEndlessCloedWindow& endlessClosedWindow() { return endlessClosedWin; }
  QMessageWindow& messageWindow() { return messageWin; }

 private:
  void drawModeButtons();
  void drawOptionsPanel();
  void drawHighScorePanel();
  void drawHighScoreTable();

  void updatePlayerLines();
  const char* windowName(const TRV_Window* window) const;  // for the log
  void processWindow();
  void updateFadeIn();
  void updateMain();
  void updateFadeOut();
  void updateOptionsPanel();
  void updateHighScorePanel();
  void leaveFor(int module, bool destroy);
  void startSlide(bool in);
  bool slideFrame(Offset& offset, void (T_MainMenu::*place)());
  void setNameEdit(std::unique_ptr<TRV_GUIEdit> edit);
  OptionControls optionControls() {
    return {sliderMusic, sliderSound, listFullscreen, listQuality, listCursors, listShowTips};
  }
  void storeTypedName(const std::string& text);

  TextureHolder buttonsTexture, backTexture;
  TRV_Sprite back, linen, linenShadow, endlessClosed;
  PSGroup logo;

  TRV_GUIButton exitButton, helpButton, optionsButton, highScoresButton;
  TRV_GUIButton storyButton, endlessButton, wallpapersButton, trophiesButton;
  std::array<std::unique_ptr<TRV_GUIButton>, 4> playerLines;

  std::array<std::unique_ptr<TRV_GUIText>, 7> optionsTexts;
  TRV_GUISlider sliderMusic, sliderSound;
  TRV_GUIList listFullscreen, listQuality, listCursors, listShowTips;
  TRV_GUIButton optionsOk, optionsCancel;

  std::unique_ptr<TRV_GUIEdit> nameEdit;

  TRV_GUIButton highScoresOk;
  TRV_GUIList highScoreModeList;
  TRV_GUIText labelMode, labelName, labelScore;
  TRV_GUIText columnNumbers, columnNames, columnScores;

  TRV_Act escapeAct, returnAct;
  int rowHeight = 0;
  int shownMode = 0;
  TRV_Fx linenAppear, linenDisappear;
  TRV_Fx* slide = nullptr;  // the cloth effect of the running slide
  std::string captionWithName[2], captionWithoutName[2];

  TRV_Window* openWindow = nullptr;
  std::unique_ptr<TWinResultHandler> handler;

  QExitWindow exitWin;
  QProfilesWindow profilesWin;
  QHelpWindow helpWin;
  QMessageWindow messageWin;
  QEndlessCloedWindow endlessClosedWin;

  int state = FADE_IN;
  int mainStep = 0, highScoreStep = 0, optionsStep = 0, fadeInStep = 0, fadeOutStep = 0;
  Offset modeOffset{0, -600}, optionsOffset{0, -600}, highScoreOffset{0, -600};
  int target = 0;
  bool destroySelf = false;
  int namePlace = -1;
  int nextState = 0;
};
