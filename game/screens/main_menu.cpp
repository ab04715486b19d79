// The main menu's construction, the placement of its sliding groups and its drawing; the
// per-frame logic is in main_menu_states.cpp.
#include "game/screens/main_menu.h"

#include <initializer_list>
#include <utility>

#include "engine/core/ini.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/media/cursor.h"
#include "engine/media/q_error.h"
#include "engine/media/render_stack.h"
#include "engine/media/sound.h"
#include "engine/media/video.h"
#include "game/core/data_names.h"
#include "game/core/game_lua.h"
#include "game/dialogs/high_scores.h"

namespace {

namespace names = data_names;
constexpr int kActionRepeatMs = 100;
constexpr float kPlayerLinesTilt = 0.1f * 57.29578f;  // 0.1 radian, in degrees

void Draw(TRV_I_Drawable& d) { d.Draw(TRV_OWN_POS, TRV_OWN_POS, 0.0f, 1.0f, 0.0f); }

// A widget at its described position plus an offset; never accumulates.
void Place(TRV_GUIelement& widget, const T_MainMenu::Offset& offset) {
  widget.SetPos(widget.GetX() + offset.x, widget.GetY() + offset.y);
}

// A caption of texts.SCREEN_MAINMENU; a missing one is empty.
std::string Caption(const char* key) {
  char text[256];
  INI_GetStr(text, "texts", names::kMainMenuTexts, key);
  return INI_Failed() ? std::string() : std::string(text);
}

}  // namespace

// T_MainMenu declares its two holders before its sprites, so they are built first and destroyed
// last. By the time the destructor below runs, the menu's own widgets are gone, and the user count
// it reads comes from other owners.
TextureHolder::TextureHolder(const char* textureName) : name(textureName) {
  VID_LoadTexture(name.c_str());
}

// A texture still drawn by another owner's sprites stays; one that no sprite holds any more
// was already freed by the last one's release, unless none ever took it.
TextureHolder::~TextureHolder() {
  if (VID_FindTexture(name.c_str()) >= 0 && VID_TextureUsers(name.c_str()) == 0) {
    VID_DeleteTexture(name.c_str());
  }
}

// Builds each widget at its described position and then moves the sliding groups away: their
// offsets start at (0, -600), so a button described at y 250 begins at -350 until a slide brings
// it in. Members are initialised in the order the header declares them, whatever the order of this
// list, so a new one that depends on another must be declared after it.
T_MainMenu::T_MainMenu()
    : buttonsTexture(names::kMainMenuButtonsTexture),
      backTexture(names::kMainMenuBackTexture),
      back(names::kMainMenuSprites[0]),
      linen(names::kMainMenuSprites[1]),
      linenShadow(names::kMainMenuSprites[2]),
      endlessClosed(names::kMainMenuSprites[3]),
      exitButton(names::kMainMenuExit),
      helpButton(names::kMainMenuHelp),
      optionsButton(names::kMainMenuOptions),
      highScoresButton(names::kMainMenuHighScores),
      storyButton(names::kMainMenuStory),
      endlessButton(names::kMainMenuEndless),
      wallpapersButton(names::kMainMenuWallpapers),
      trophiesButton(names::kMainMenuTrophies),
      sliderMusic(names::kMainMenuSliders[0]),
      sliderSound(names::kMainMenuSliders[1]),
      listFullscreen(names::kMainMenuOptionsLists[0]),
      listQuality(names::kMainMenuOptionsLists[1]),
      listCursors(names::kMainMenuOptionsLists[2]),
      listShowTips(names::kMainMenuOptionsLists[3]),
      optionsOk(names::kMainMenuOptionsOk),
      optionsCancel(names::kMainMenuOptionsCancel),
      highScoresOk(names::kMainMenuHighScoresOk),
      highScoreModeList(names::kMainMenuModeList),
      labelMode(names::kMainMenuHighScoreTexts[0]),
      labelName(names::kMainMenuHighScoreTexts[1]),
      labelScore(names::kMainMenuHighScoreTexts[2]),
      columnNumbers(names::kMainMenuHighScoreTexts[3]),
      columnNames(names::kMainMenuHighScoreTexts[4]),
      columnScores(names::kMainMenuHighScoreTexts[5]),
      escapeAct(TRV_ACT_RELEASE, kActionRepeatMs),
      returnAct(TRV_ACT_RELEASE, kActionRepeatMs),
      linenAppear(names::kFxLinenAppear, TRV_GetMainTimeStream()),
      linenDisappear(names::kFxLinenDisappear, TRV_GetMainTimeStream()) {
  // Filled before the click sounds are set, because that list dereferences playerLines[0].
  for (size_t i = 0; i < playerLines.size(); ++i) {
    playerLines[i] = std::make_unique<TRV_GUIButton>(names::kMainMenuPlayerLines[i]);
  }
  for (size_t i = 0; i < optionsTexts.size(); ++i) {
    optionsTexts[i] = std::make_unique<TRV_GUIText>(names::kMainMenuOptionsTexts[i]);
  }

  for (TRV_GUIelement* control : std::initializer_list<TRV_GUIelement*>{
           &sliderMusic, &sliderSound, &listFullscreen, &listQuality, &listCursors, &listShowTips,
           &optionsOk, &optionsCancel, &highScoresOk, &highScoreModeList}) {
    control->SetSoundOnCover(names::kSoundMenuMoveNormal);
    control->SetSoundOnClick(names::kSoundMenuIn);
  }
  // Their hover sounds are played by the main screen, once for all of them.
  for (TRV_GUIelement* control : std::initializer_list<TRV_GUIelement*>{
           &exitButton, &helpButton, &optionsButton, &highScoresButton, &trophiesButton,
           &wallpapersButton, playerLines[0].get(), &storyButton, &endlessButton}) {
    control->SetSoundOnClick(names::kSoundMenuIn);
  }

  TRV_LuaValue data = getGameLua().Get(names::kMainMenuData);
  rowHeight = data.GetField(names::kMainMenuRowHeight).ToInt();
  // The coordinates are the first and second entries of a Lua array, which counts from 1.
  const TRV_LuaValue logoAt = data.GetField(names::kMainMenuLogoCoords);
  const int logoX = logoAt.GetIndex(1).ToInt(), logoY = logoAt.GetIndex(2).ToInt();

  placeOptionsPanel();
  placeModeButtons();
  placeHighScorePanel();
  helpWin.setCreditsHidden(0);

  escapeAct.AddBinding(INP_DEVICE_KEYBOARD, INP_KEY_ESCAPE);
  returnAct.AddBinding(INP_DEVICE_KEYBOARD, INP_KEY_ENTER);
  logo.Add(names::kPsMainMenuLogo, logoX, logoY, true);

  SND_PlayMusic(names::kMusicMenu);
  CUR_SetNum(names::kCursorMenu);
  // Captions 0 and 1 are for a profile with a name, 2 and 3 for one without; updatePlayerLines
  // picks the pair each frame.
  captionWithName[0] = Caption(names::kMainMenuCaptions[0]);
  captionWithName[1] = Caption(names::kMainMenuCaptions[1]);
  captionWithoutName[0] = Caption(names::kMainMenuCaptions[2]);
  captionWithoutName[1] = Caption(names::kMainMenuCaptions[3]);
  LOG_Module(LOG_INFO, "A0_MAINMENU", "T_MainMenu", "built");
}

T_MainMenu::~T_MainMenu() = default;

// Finds a button by the text of its name, not by pointer, so a caller may pass its own string. The
// button stays owned by the menu, so the reference is valid only while the menu lives.
TRV_GUIButton& T_MainMenu::button(const char* name) {
  const std::pair<const char*, TRV_GUIButton*> buttons[] = {
      {names::kMainMenuExit, &exitButton},
      {names::kMainMenuHelp, &helpButton},
      {names::kMainMenuOptions, &optionsButton},
      {names::kMainMenuHighScores, &highScoresButton},
      {names::kMainMenuStory, &storyButton},
      {names::kMainMenuEndless, &endlessButton},
      {names::kMainMenuWallpapers, &wallpapersButton},
      {names::kMainMenuTrophies, &trophiesButton},
      {names::kMainMenuOptionsOk, &optionsOk},
      {names::kMainMenuOptionsCancel, &optionsCancel},
      {names::kMainMenuHighScoresOk, &highScoresOk},
      {names::kMainMenuPlayerLines[0], playerLines[0].get()},
      {names::kMainMenuPlayerLines[1], playerLines[1].get()},
      {names::kMainMenuPlayerLines[2], playerLines[2].get()},
      {names::kMainMenuPlayerLines[3], playerLines[3].get()}};
  for (const auto& [buttonName, b] : buttons) {
    if (std::string(buttonName) == name) return *b;
  }
  throw QError(std::string("the main menu has no button ") + name);
}

// slideFrame calls this through a member pointer, after it has written modeOffset: the offset must
// be current before the call.
void T_MainMenu::placeModeButtons() {
  for (TRV_GUIButton* b : {&storyButton, &endlessButton, &trophiesButton, &wallpapersButton}) {
    Place(*b, modeOffset);
  }
}

void T_MainMenu::placeOptionsPanel() {
  for (auto& text : optionsTexts) Place(*text, optionsOffset);
  for (TRV_GUIelement* w : std::initializer_list<TRV_GUIelement*>{
           &optionsOk, &optionsCancel, &sliderMusic, &sliderSound, &listFullscreen, &listQuality,
           &listCursors, &listShowTips}) {
    Place(*w, optionsOffset);
  }
}

// The three columns and the name edit are left out because drawHighScoreTable adds the offset to
// them itself while drawing.
void T_MainMenu::placeHighScorePanel() {
  for (TRV_GUIelement* w : std::initializer_list<TRV_GUIelement*>{
           &labelName, &labelScore, &labelMode, &highScoresOk, &highScoreModeList}) {
    Place(*w, highScoreOffset);
  }
}

// Draws from back to front, so an open window covers the rest. All three groups are drawn in every
// state: nothing here tests whether a group is in use, and only its offset keeps it out of view.
void T_MainMenu::draw() {
  back.SetColor(TRV_COLOR_WHITE);
  Draw(back);
  // The main buttons fade back while a panel is out or the screen fades.
  if (state != MAIN) PushColor(TRV_Color(127, 255, 255, 255));
  for (TRV_GUIButton* b : {&exitButton, &helpButton, &optionsButton, &highScoresButton}) Draw(*b);
  // Turned about line 1 and put back there, so the lines lean where they stand.
  const float cx = playerLines[0]->GetScreenX(), cy = playerLines[0]->GetScreenY();
  PushTransform(cx, cy, cx, cy, kPlayerLinesTilt, 1.0f, 1.0f);
  for (auto& line : playerLines) Draw(*line);
  PopTransform();
  // draw leaves state alone, so this test agrees with the one above and the push gets its pop.
  if (state != MAIN) PopColor();

  drawModeButtons();
  drawOptionsPanel();
  drawHighScorePanel();
  logo.Update();
  logo.Render();
  if (openWindow) Draw(*openWindow);
}

// One cloth sprite serves all three groups: each drawing routine takes its position and adds the
// group's own offset. The shadow gets no offset here, only the colour that was last set on it.
void T_MainMenu::drawModeButtons() {
  float at[2];
  linen.GetDrawXY(at);
  linen.Draw(at[0] + modeOffset.x, at[1] + modeOffset.y, 0.0f, 1.0f, 0.0f);
  Draw(linenShadow);
  Draw(storyButton);
  Draw(endlessButton);
  if (!isEndlessOpen()) {
    // Laid over the button at its current screen position, so the closed picture travels with it
    // during a slide.
    endlessClosed.Draw(endlessButton.GetScreenX(), endlessButton.GetScreenY(), 0.0f, 1.0f, 0.0f);
  }
  Draw(trophiesButton);
  Draw(wallpapersButton);
}

void T_MainMenu::drawOptionsPanel() {
  float at[2];
  linen.GetDrawXY(at);
  linen.Draw(at[0] + optionsOffset.x, at[1] + optionsOffset.y, 0.0f, 1.0f, 0.0f);
  Draw(linenShadow);
  for (auto& text : optionsTexts) Draw(*text);
  for (TRV_GUIelement* w : std::initializer_list<TRV_GUIelement*>{
           &sliderMusic, &sliderSound, &listFullscreen, &listQuality, &listCursors, &listShowTips,
           &optionsOk}) {
    Draw(*w);
  }
}

void T_MainMenu::drawHighScorePanel() {
  float at[2];
  linen.GetDrawXY(at);
  linen.Draw(at[0] + highScoreOffset.x, at[1] + highScoreOffset.y, 0.0f, 1.0f, 0.0f);
  Draw(linenShadow);
  Draw(labelMode);
  Draw(labelName);
  Draw(labelScore);
  drawHighScoreTable();
  Draw(highScoresOk);
  Draw(highScoreModeList);
}

// Shows the table for shownMode, which counts from 0 while HighScores counts modes from 1. The
// table is read anew for each draw, so a name stored by storeTypedName needs no further step to
// appear.
void T_MainMenu::drawHighScoreTable() {
  const std::vector<HighScoreEntry> table = HighScores::read(shownMode + 1);
  for (size_t r = 0; r < table.size(); ++r) {
    // One set of three widgets is rewritten, moved and drawn for each row. With a row height of 20
    // and the panel at y offset 0, row index 2 gets dy 40 and prints number 3; while the panel
    // still stands at -600, dy is -560.
    const float dy = highScoreOffset.y + static_cast<float>(r) * rowHeight;
    columnNumbers.SetNumber(static_cast<int>(r) + 1);
    columnNumbers.SetPos(columnNumbers.GetX() + highScoreOffset.x, columnNumbers.GetY() + dy);
    Draw(columnNumbers);
    columnNames.SetText(table[r].name);
    columnNames.SetPos(columnNames.GetX() + highScoreOffset.x, columnNames.GetY() + dy);
    Draw(columnNames);
    columnScores.SetNumber(table[r].score);
    columnScores.SetPos(columnScores.GetX() + highScoreOffset.x, columnScores.GetY() + dy);
    Draw(columnScores);
  }
  // Drawn after the rows so the edit lies over its own row, whose name updateHighScorePanel has
  // emptied. Its stored position already includes the row, so only the panel's offset is added.
  if (nameEdit) {
    Place(*nameEdit, highScoreOffset);
    Draw(*nameEdit);
  }
}
