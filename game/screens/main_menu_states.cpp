// The main menu's per-frame logic: its states, what each button does, the panels' slides,
// the name entry of a new high score, its dialogs and the close request.
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/media/screen_transition.h"
#include "engine/media/sound.h"
#include "engine/media/video.h"
#include "game/core/data_names.h"
#include "game/core/game_lua.h"
#include "game/core/module_manager.h"
#include "game/core/profile_manager.h"
#include "game/dialogs/high_scores.h"
#include "game/dialogs/options_file.h"
#include "game/dialogs/options_window.h"
#include "game/screens/main_menu.h"

namespace {

namespace names = data_names;
constexpr const char* kTag = "A0_MAINMENU";

// Only spaces count as blank: an empty string or one of three spaces gives npos and is blank,
// while a tab counts as a character.
bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

void T_ExitWinHandler::OnResult(TRV_Window*, TRV_Window* child) {
  if (child->GetResult(nullptr) == TRV_WIN_RESULT_FIRST) confirmExit();
}

// While a window is open the switch is skipped, so the step counters and a running slide stand
// still, yet draw goes on showing the menu behind it.
void T_MainMenu::Process() {
  updatePlayerLines();
  if (openWindow) {
    processWindow();
  } else {
    switch (state) {
      case FADE_IN:
        updateFadeIn();
        break;
      case MAIN:
        updateMain();
        break;
      case OPTIONS:
        updateOptionsPanel();
        break;
      case HIGH_SCORES:
        updateHighScorePanel();
        break;
      case FADE_OUT:
        updateFadeOut();
        // The commands are queued: the screen is dark and is left now.
        if (!SCRCONV_IsFadingDark()) return;
        break;
      default:
        break;
    }
  }
  draw();
}

const char* T_MainMenu::windowName(const TRV_Window* window) const {
  if (window == &exitWin) return "exit";
  if (window == &profilesWin) return "profiles";
  if (window == &helpWin) return "help";
  if (window == &endlessClosedWin) return "endless closed";
  return "message";
}

void T_MainMenu::updatePlayerLines() {
  const std::string& name = getActiveProfile()->name;
  playerLines[1]->SetCaption(name);
  const std::string* captions = name.empty() ? captionWithoutName : captionWithName;
  playerLines[2]->SetCaption(captions[0]);
  playerLines[3]->SetCaption(captions[1]);
}

// Takes ownership of newHandler, which is null when nobody needs the result. A window opened over
// another takes its place, and the earlier handler is deleted without being called.
void T_MainMenu::showWindow(TRV_Window* window, TWinResultHandler* newHandler) {
  LOG_Module(LOG_INFO, kTag, "showWindow", "%s", windowName(window));
  openWindow = window;
  window->Open();
  handler.reset(newHandler);
}

// openWindow and handler are cleared before OnResult runs, so the handler can open another window
// through showWindow without having it wiped here, and its own object lives in done until the call
// returns.
void T_MainMenu::processWindow() {
  openWindow->Process();
  if (!openWindow->IsFinished()) return;
  TRV_Window* child = openWindow;
  openWindow = nullptr;
  if (handler) {
    std::unique_ptr<TWinResultHandler> done = std::move(handler);
    done->OnResult(nullptr, child);
  }
}

bool T_MainMenu::OnCloseRequest() {
  if (openWindow == &exitWin) return true;
  showWindow(&exitWin, new T_ExitWinHandler);
  return false;
}

// The story record decides even when another mode is selected. With an open level of 30, a
// max_accessible_level of 29 keeps the mode closed and 30 opens it.
bool T_MainMenu::isEndlessOpen() {
  const int openLevel = getGameLua().Get(names::kEndlessOpenLevel).ToInt();
  return getActiveProfile()->records[GAMETYPE_STORY].max_accessible_level >= openLevel;
}

// Takes the default profile's story values except the two level numbers, which come from the copy
// made before the overwrite: a player without lives starts afresh but keeps the levels reached.
void T_MainMenu::resetStoryRecordFromDefault(GameModeData& record) {
  const GameModeData kept = record;
  record = getDefaultProfile()->records[GAMETYPE_STORY];
  record.max_accessible_level = kept.max_accessible_level;
  record.current_level = kept.current_level;
}

// slide tells slideFrame which effect to follow, so this must run before the first frame of a
// move. The groups share both effects, hence the restart.
void T_MainMenu::startSlide(bool in) {
  slide = in ? &linenAppear : &linenDisappear;
  slide->Restart();
  SND_Play(in ? names::kSoundWindowIn : names::kSoundWindowOut);
}

// The effect's position becomes the group's offset, place moves the widgets by it, and the shadow
// takes the effect's colour. A position of (0, -150) puts a button described at y 400 at 250. The
// move is applied before the finish is reported, so the group rests at the effect's last position.
bool T_MainMenu::slideFrame(Offset& offset, void (T_MainMenu::*place)()) {
  slide->Update(-1);
  float at[2];
  slide->GetPos(at);
  offset = {at[0], at[1]};
  (this->*place)();
  TRV_Color colour;
  slide->GetColor(colour);
  linenShadow.SetColor(colour);
  return slide->IsFinished();
}

// Only notes the destination; updateFadeOut queues the module commands once the screen is dark.
// With destroy false the menu stays alive and mainStep keeps its value, so the mode buttons are
// still in place when it returns.
void T_MainMenu::leaveFor(int module, bool destroy) {
  target = module;
  destroySelf = destroy;
  state = FADE_OUT;
  fadeOutStep = 0;
}

void T_MainMenu::updateFadeIn() {
  if (fadeInStep == 0) {
    SCRCONV_StartFadingLight(0, 0);
    SND_PlayMusic(names::kMusicMenu);
    linenShadow.SetColor(TRV_Color(0, 0, 0, 0));
    fadeInStep = 1;
    return;
  }
  if (SCRCONV_IsFadingLight()) return;
  fadeInStep = 0;
  LOG_Module(LOG_INFO, kTag, "updateFadeIn", highScoreEntryPending ? "shown, a score to name" : "shown");
  if (highScoreEntryPending) {
    state = HIGH_SCORES;
    shownMode = getActiveProfile()->gameMode;
  } else {
    state = MAIN;
    shownMode = 0;
  }
}

// mainStep 0 starts the slide in, 1 follows it, 2 is the live menu and 3 slides the buttons out
// before state becomes nextState. Step 3 ends by setting 0, so coming back from a panel brings the
// buttons in again.
void T_MainMenu::updateMain() {
  T_TamberlinProfile* profile = getActiveProfile();
  switch (mainStep) {
    case 0:
      startSlide(true);
      mainStep = 1;
      return;
    case 1:
      if (slideFrame(modeOffset, &T_MainMenu::placeModeButtons)) {
        mainStep = 2;
        LOG_Module(LOG_INFO, kTag, "updateMain", "buttons ready");
      }
      return;
    case 3:
      if (slideFrame(modeOffset, &T_MainMenu::placeModeButtons)) {
        mainStep = 0;
        state = nextState;
      }
      return;
    default:
      break;
  }

  // A player must have a name before anything else.
  if (profile->name.empty()) {
    showWindow(&profilesWin, nullptr);
    return;
  }
  for (TRV_GUIButton* b : {&exitButton, &helpButton, &optionsButton, &highScoresButton,
                           &trophiesButton, &wallpapersButton, &storyButton, &endlessButton}) {
    b->Process();
  }
  for (auto& line : playerLines) line->Process();

  bool entered = false;
  for (TRV_GUIButton* b : {&exitButton, &helpButton, &optionsButton, &highScoresButton}) {
    // WasEntered stands first so that || cannot skip the call once entered is true; the whole
    // group still gives at most one sound per frame.
    entered = b->WasEntered() || entered;
  }
  for (auto& line : playerLines) entered = line->WasEntered() || entered;
  if (entered) SND_Play(names::kSoundMenuMoveNormal);
  if (storyButton.WasEntered()) SND_Play(names::kSoundMoveStory);
  if (endlessButton.WasEntered()) SND_Play(names::kSoundMoveEndless);

  if (storyButton.WasClicked()) {
    profile->setGameMode(GAMETYPE_STORY);
    GameModeData& story = profile->records[GAMETYPE_STORY];
    if (story.life <= 0) resetStoryRecordFromDefault(story);
    leaveFor(MODULE_MAP, true);
    // The fade to the map waits for the help window to close.
    if (profile->showHelp) showWindow(&helpWin, nullptr);
  }
  if (endlessButton.WasClicked()) {
    if (isEndlessOpen()) {
      profile->setGameMode(GAMETYPE_ENDLESS);
      profile->timeless = 0;
      GameModeData& endless = *profile->getModeRecord();
      if (endless.life <= 0) endless = {1, 0, 0, 1, 1};
      leaveFor(MODULE_GAME, true);
    } else {
      showWindow(&endlessClosedWin, nullptr);
    }
  }
  if (playerLines[0]->WasClicked()) showWindow(&profilesWin, nullptr);
  if (helpButton.WasClicked()) showWindow(&helpWin, nullptr);
  if (wallpapersButton.WasClicked()) {
    profile->returnModule = MODULE_MAINMENU;
    leaveFor(MODULE_WALLPAPERS, false);
  }
  if (optionsButton.WasClicked()) {
    startSlide(false);
    nextState = OPTIONS;
    mainStep = 3;
  }
  if (highScoresButton.WasClicked()) {
    startSlide(false);
    nextState = HIGH_SCORES;
    mainStep = 3;
  }
  if (trophiesButton.WasClicked()) {
    profile->returnModule = MODULE_MAINMENU;
    leaveFor(MODULE_TROPHIES, false);
  }
  if (exitButton.WasClicked() || escapeAct.IsTriggered()) {
    showWindow(&exitWin, new T_ExitWinHandler);
  }
}

// The state returns to FADE_IN before the commands are queued, so a menu kept alive fades in when
// it is current again. The target's create command goes ahead of the one that makes it current.
void T_MainMenu::updateFadeOut() {
  if (fadeOutStep == 0) {
    SCRCONV_StartFadingDark(0, 0);
    fadeOutStep = 1;
    return;
  }
  if (SCRCONV_IsFadingDark()) return;
  fadeOutStep = 0;
  fadeInStep = 0;
  state = FADE_IN;
  LOG_Module(LOG_INFO, kTag, "updateFadeOut", "to module %d", target);
  ModulManager& queue = getModulManager();
  if (destroySelf) queue.pushCommand(CMD_DESTROY_MODULE, MODULE_MAINMENU);
  queue.pushCommand(CMD_CREATE_MODULE, target);
  queue.pushCommand(CMD_SET_CURRENT, target);
}

// optionsStep runs like mainStep: 0 fills the controls and starts the slide, 1 follows it, 2
// handles input and 3 slides out. Filling comes first so that the panel arrives with its settings
// shown.
void T_MainMenu::updateOptionsPanel() {
  switch (optionsStep) {
    case 0:
      showOptionSettings(optionControls());
      startSlide(true);
      optionsStep = 1;
      return;
    case 1:
      if (slideFrame(optionsOffset, &T_MainMenu::placeOptionsPanel)) optionsStep = 2;
      return;
    case 3:
      // The buttons keep their looks while the cloth leaves; their clicks do nothing.
      optionsOk.Process();
      optionsCancel.Process();
      if (slideFrame(optionsOffset, &T_MainMenu::placeOptionsPanel)) {
        optionsStep = 0;
        state = MAIN;
      }
      return;
    default:
      break;
  }
  for (TRV_GUIelement* w : std::initializer_list<TRV_GUIelement*>{
           &sliderMusic, &sliderSound, &listFullscreen, &listQuality, &listCursors, &listShowTips,
           &optionsOk}) {
    w->Process();
  }
  // The volumes follow a held knob live.
  if (sliderMusic.Record().IsDragging()) {
    musicVolume = sliderMusic.Record().GetValue();
    applyOptions();
  }
  if (sliderSound.Record().IsDragging()) {
    soundVolume = sliderSound.Record().GetValue();
    applyOptions();
  }
  if (takeOptionLists(optionControls())) {
    messageWin.setMessage(names::kMessageOptionsRestart);
    showWindow(&messageWin, nullptr);
  }
  // Escape ends the panel the same way as OK, so nothing is undone. The window mode is switched
  // only here, while the volumes were already applied during the drag.
  if (optionsOk.WasClicked() || escapeAct.IsTriggered()) {
    VID_SetWindowed(windowedChosen(optionControls()));
    startSlide(false);
    writeOptions();
    optionsStep = 3;
  }
}

void T_MainMenu::setNameEdit(std::unique_ptr<TRV_GUIEdit> edit) { nameEdit = std::move(edit); }

// The name is stored before the edit is destroyed, since text may refer to the edit's own record.
// shownMode still names the right table because the mode list is disabled while a name is typed.
void T_MainMenu::storeTypedName(const std::string& text) {
  HighScores::setName(shownMode + 1, namePlace, text);
  setNameEdit(nullptr);
  highScoreModeList.SetEnabled(true);
}

void T_MainMenu::updateHighScorePanel() {
  switch (highScoreStep) {
    case 0: {
      startSlide(true);
      highScoreStep = 1;
      if (!highScoreEntryPending) return;
      T_TamberlinProfile* profile = getActiveProfile();
      const int mode = profile->gameMode;
      GameModeData* record = profile->getModeRecord();
      const int score = record ? record->score : 0;
      // Asked before insert, this is the place the score will take, counted from 0. With a row
      // height of 20, place 2 puts the edit 40 below the first row's; a place equal to
      // maxPosition() opens no edit.
      namePlace = HighScores::position(mode + 1, score);
      if (namePlace < HighScores::maxPosition()) {
        auto edit = std::make_unique<TRV_GUIEdit>(names::kMainMenuNameEdit);
        edit->SetText(profile->name.c_str());
        // The edit's described position is its corner's offset from the row's name.
        edit->SetPosValue(columnNames.GetX() + edit->GetX(),
                          columnNames.GetY() + static_cast<float>(namePlace) * rowHeight +
                              edit->GetY());
        edit->Record().SetEditing(true);
        setNameEdit(std::move(edit));
        HighScores::insert(mode + 1, score, profile->name);
        // The row is inserted with the profile's name and then emptied, so that no text shows
        // under the edit.
        HighScores::setName(mode + 1, namePlace, "");
        highScoreModeList.SetEnabled(false);
        shownMode = mode;
        highScoreModeList.Record().SetSelected(mode);
      }
      // Cleared whether or not the score reached the table, so a second visit cannot enter it
      // again.
      if (record) record->score = 0;
      highScoreEntryPending = false;
      return;
    }
    case 1:
      if (slideFrame(highScoreOffset, &T_MainMenu::placeHighScorePanel)) highScoreStep = 2;
      return;
    case 3:
      highScoresOk.Process();
      if (slideFrame(highScoreOffset, &T_MainMenu::placeHighScorePanel)) {
        // Saving waits for the end of the slide, so a name confirmed with Return is saved only
        // when the panel closes.
        HighScores::save();
        highScoreStep = 0;
        state = MAIN;
      }
      return;
    default:
      break;
  }
  highScoresOk.Process();
  if (nameEdit) {
    nameEdit->Process();
    // The edit keeps the keyboard until a name is given.
    if (!nameEdit->Record().IsEditing()) nameEdit->Record().SetEditing(true);
    if (returnAct.IsTriggered()) {
      const std::string text = nameEdit->Record().GetText();
      if (!IsBlank(text)) storeTypedName(text);
    }
  } else {
    highScoreModeList.Process();
    if (highScoreModeList.WasClicked()) shownMode = highScoreModeList.Record().GetSelected();
  }
  if (highScoresOk.WasClicked() || escapeAct.IsTriggered()) {
    if (nameEdit) storeTypedName(nameEdit->Record().GetText());
    highScoreModeList.SetEnabled(true);
    startSlide(false);
    highScoreStep = 3;
  }
}
