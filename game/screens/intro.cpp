/*
 * Runs the intro as a chain of numbered states that update advances by at most one step per frame
 * before draw shows the result. States 1 to 5 loop over the logos: load, fade in, wait, fade out.
 * When no further logo is found, states 6 to 9 fade in the loading screen, fill its bar and wait;
 * 10 and 11 fade to dark and queue the move to the main menu. One colour effect and one countdown
 * serve all stages, so each stage loads or sets them before a later state polls them.
 */
#include "game/screens/intro.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/media/screen_transition.h"
#include "engine/media/sound.h"
#include "engine/media/video.h"
#include "game/core/data_names.h"
#include "game/core/game_lua.h"
#include "game/core/module_manager.h"

namespace {

constexpr const char* kTag = "A0_INTRO";
constexpr int kDefaultLogoTimeToLive = 2500;
constexpr int kDefaultTimeWaitToClick = 8000;
constexpr int kTextFadeMs = 300;
constexpr int kProgressSounds = 33;
constexpr int kProgressMainMenu = 66;
constexpr int kProgressDone = 100;
constexpr float kFxNotGiven = -1000.0f;
constexpr float kOwnPosition = -10000.0f;

// A wait of the game data's `intro` table; bad data keeps the game going on a default.
int ReadWait(const char* key, int fallback) {
  try {
    return getGameLua().Get(data_names::kIntroTable).GetField(key).ToInt();
  } catch (const TRVE_LuaError& e) {
    LOG_Module(LOG_WARNING, kTag, "T_Intro", "intro.%s is not a number (%s): %d ms", key,
               e.GetMessage().c_str(), fallback);
    return fallback;
  }
}

}  // namespace

T_Intro::T_Intro()
    : back(data_names::kIntroBack),
      bar(data_names::kIntroProgressBar),
      loadingText(data_names::kIntroLoadingText),
      anykeyText(data_names::kIntroAnykeyText),
      skip(TRV_ACT_PRESS, 100),
      barWidth(static_cast<int>(bar.GetWidth())),
      barHeight(static_cast<int>(bar.GetHeight())),
      logoTimeToLive(ReadWait("logo_time_to_live", kDefaultLogoTimeToLive)),
      timeWaitToClick(ReadWait("time_wait_to_click", kDefaultTimeWaitToClick)) {
  // One unit wide at the start, the same minimum that showLoadingBar keeps. barWidth and barHeight
  // were read before this cut, so they hold the full size.
  bar.SetRect(0, 0, 1, barHeight);
  loadingText.SetVisible(true, 0);
  anykeyText.SetVisible(false, 0);
  skip.AddBinding(INP_DEVICE_MOUSE, INP_MOUSE_RIGHT);
  skip.AddBinding(INP_DEVICE_MOUSE, INP_MOUSE_LEFT);
  skip.AddBinding(INP_DEVICE_KEYBOARD, ANY_KEY);
}

T_Intro::~T_Intro() { deleteLogo(); }

void T_Intro::Process() {
  update();
  draw();
}

// The value -1 marks that no logo is held, so the destructor can call this again after state 5 has
// already freed the sprite.
void T_Intro::deleteLogo() {
  if (logo >= 0) VID_DeleteSprite(logo);
  logo = -1;
}

void T_Intro::update() {
  switch (state) {
    case 0:
      SND_PlayMusic(data_names::kMusicMenu, SND_NOT_GIVEN, SND_NOT_GIVEN);
      state = 1;
      break;
    case 1: {
      char name[VID_NAME_SIZE];
      std::snprintf(name, sizeof name, data_names::kLogoSpriteFormat, ++logoNumber);
      // Asked first, so the end of the series is not logged as a broken sprite.
      logo = VID_IsSpriteDescribed(name) ? VID_LoadSprite(name) : -1;
      if (logo < 0) {
        state = 6;
      } else {
        fx.Load(data_names::kFxIntroAppear, kFxNotGiven, kFxNotGiven, kFxNotGiven, kFxNotGiven);
        state = 2;
      }
      break;
    }
    case 2:
      fx.Update();
      if (fx.IsFinished()) {
        countdown.set(logoTimeToLive);
        state = 3;
      }
      break;
    case 3:
      // The wait is not counted down in the frame of the click.
      if (skip.IsTriggered() || countdown.tick()) state = 4;
      break;
    case 4:
      fx.Load(data_names::kFxIntroDisappear, kFxNotGiven, kFxNotGiven, kFxNotGiven, kFxNotGiven);
      state = 5;
      break;
    case 5:
      fx.Update();
      if (fx.IsFinished()) {
        // draw drops the tint as soon as the effect is finished, so a logo kept past this update
        // would show for one frame in full colour.
        deleteLogo();
        state = 1;
      }
      break;
    case 6:
      fx.Load(data_names::kFxIntroAppear, kFxNotGiven, kFxNotGiven, kFxNotGiven, kFxNotGiven);
      state = 7;
      break;
    case 7:
      fx.Update();
      if (fx.IsFinished()) state = 8;
      break;
    case 8:
      showLoadingBar();
      break;
    case 9:
      if (skip.IsTriggered() || countdown.tick()) state = 10;
      break;
    case 10:
      SCRCONV_SetHalo(0);
      SCRCONV_StartFadingDark(0, 0);
      state = 11;
      break;
    case 11:
      // Queued once: the dispatcher deletes the intro at the next frame.
      if (!handedOver && !SCRCONV_IsFadingDark()) {
        getModulManager().pushCommand(CMD_DESTROY_MODULE, MODULE_INTRO);
        getModulManager().pushCommand(CMD_SET_CURRENT, MODULE_MAINMENU);
        handedOver = true;
      }
      break;
    default:
      break;
  }
}

void T_Intro::showLoadingBar() {
  // Integer arithmetic: a bar 250 wide at progress 33 gives 250 * 33 / 100 = 82. The minimum of 1
  // keeps the rectangle from becoming empty when the bar is narrow.
  bar.SetRect(0, 0, std::max(1, barWidth * progress / 100), barHeight);
  if (progress == kProgressSounds) SND_LoadAll(SND_KIND_EFFECT);
  if (progress == kProgressMainMenu)
    getModulManager().pushCommand(CMD_CREATE_MODULE, MODULE_MAINMENU);
  // Progress counts from 1 and is compared after the increment, so the value 100 still gets its
  // full-width bar, and the move to state 9 happens in that same frame.
  if (++progress > kProgressDone) {
    loadingText.SetVisible(false, kTextFadeMs);
    anykeyText.SetVisible(true, kTextFadeMs);
    countdown.set(timeWaitToClick);
    state = 9;
  }
}

void T_Intro::draw() {
  VID_Clear(0, 0, 0);
  const bool tinted = !fx.IsFinished();
  if (tinted) VID_SetGlobalColor(fx.GetColorA(), fx.GetColorR(), fx.GetColorG(), fx.GetColorB());
  // State 7 is entered in the update that loads the effect, so the loading screen is not drawn
  // before its fade is ready. In state 6 neither branch draws and the frame stays black.
  if (state >= 7) {
    back.Draw(kOwnPosition, kOwnPosition, 0, 1.0f, 1.0f);
    bar.Draw(kOwnPosition, kOwnPosition, 0, 1.0f, 1.0f);
    loadingText.Draw(kOwnPosition, kOwnPosition, 0, 1.0f, 1.0f);
    anykeyText.Draw(kOwnPosition, kOwnPosition, 0, 1.0f, 1.0f);
  } else if (logo >= 0) {
    VID_DrawInt(logo, -1000, -1000, 0);
  }
  if (tinted) VID_ClearGlobalColor();
}
