/*
 * Shows a comic from the Lua data page by page, cross-fading between pages, then hands control to
 * the module named in the profile. Process updates and then draws; the state runs from Enter
 * through FadingIn to Reading, alternates with Turning, and ends with Leave and Leaving.
 */
#include "game/screens/comics_screen.h"

#include <utility>

#include "engine/core/input.h"
#include "engine/gui/trv_gui_element.h"
#include "engine/media/screen_transition.h"
#include "engine/media/sound.h"
#include "game/core/data_names.h"
#include "game/core/game_lua.h"
#include "game/core/module_manager.h"
#include "game/core/profile_manager.h"

namespace {

namespace dn = data_names;

constexpr int kForwardRepeatMs = 100;

TRV_LuaValue Comic(int number) { return getGameLua().Get(dn::kComicsTable).GetIndex(number); }

std::shared_ptr<TRV_Sprite> Page(int number, int page) {
  return std::make_shared<TRV_Sprite>(Comic(number).GetIndex(page).ToString());
}

bool Disabled() { return getGameLua().Get(dn::kComicsDisabled).ToBool(); }

void Draw(TRV_I_Drawable& d) { d.Draw(TRV_OWN_POS, TRV_OWN_POS, 0.0f, 1.0f, 0.0f); }

}  // namespace

// Needs an active profile. Members are initialised in declaration order, so number must stay
// declared ahead of pageCount and shown, which use it.
ComicsScreen::ComicsScreen()
    : number(getActiveProfile()->comicNumber),
      pageCount(Comic(number).Length()),
      shown(Page(number, 1)),
      next(dn::kComicsNextButton),
      prev(dn::kComicsPrevButton),
      forward(TRV_ACT_RELEASE, kForwardRepeatMs) {
  forward.AddBinding(INP_DEVICE_KEYBOARD, INP_KEY_ESCAPE);
  forward.AddBinding(INP_DEVICE_KEYBOARD, INP_KEY_ENTER);
  shown->SetColor(TRV_COLOR_WHITE);
}

void ComicsScreen::Process() {
  update();
  draw();
}

// Doesn't check the range; update calls it only for pages from 1 to pageCount.
void ComicsScreen::turnTo(int newPage) {
  page = newPage;
  incoming = Page(number, page);
  turn.Load(dn::kFxComicsChangePage, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN);
  state = Turning;
}

void ComicsScreen::update() {
  switch (state) {
    case Enter:
      // A disabled comic skips the fades and hands over on a later update.
      if (Disabled()) {
        state = Leaving;
      } else {
        SCRCONV_StartFadingLight(0, 0);
        state = FadingIn;
      }
      SND_PlayMusic(dn::kMusicBonus, SND_NOT_GIVEN, SND_NOT_GIVEN);
      return;
    case FadingIn:
      if (!SCRCONV_IsFadingLight()) state = Reading;
      return;
    case Leaving:
      // handedOver keeps the commands from being queued again if another update comes before the
      // module is gone.
      if (!handedOver && !SCRCONV_IsFadingDark()) {
        getModulManager().pushCommand(CMD_DESTROY_MODULE, MODULE_COMICS);
        getModulManager().pushCommand(CMD_SET_CURRENT, getActiveProfile()->comicReturnModule);
        handedOver = true;
      }
      return;
    default:
      break;
  }
  if (state == Reading) {
    if (page >= 2) {
      prev.Process();
      if (prev.WasClicked()) turnTo(page - 1);
    }
    // Checked again because a click on prev may have begun a turn, and a second turn in the same
    // update would replace it.
    if (state == Reading) {
      next.Process();
      if (next.WasClicked() || forward.IsTriggered()) {
        if (page < pageCount) {
          turnTo(page + 1);
        } else {
          state = Leave;
        }
      }
    }
  }
  if (state == Turning) {
    turn.Update(-1.0f);
    // The two alphas add up to 255: at 64 the old page has 64 and the new one 191.
    const int a = static_cast<int>(turn.GetColorA());
    shown->SetColor(TRV_Color(a, 255, 255, 255));
    incoming->SetColor(TRV_Color(255 - a, 255, 255, 255));
    if (turn.IsFinished()) {
      std::swap(shown, incoming);
      // Pages are shared by name: the one left behind must show whole when it comes back.
      shown->SetColor(TRV_COLOR_WHITE);
      state = Reading;
    }
  }
  if (state == Leave) {
    SCRCONV_StartFadingDark(0, 0);
    state = Leaving;
  }
}

void ComicsScreen::draw() {
  if (Disabled()) return;
  Draw(*shown);
  if (state == Turning) Draw(*incoming);
  if (page > 1) Draw(prev);
  Draw(next);
}
