/*
 * Runs the level map as a state machine: the screen fades in, the cloth drops, then the player may
 * choose a level or a button, and leaving waits for the dark before the next module is queued.
 * Process updates first and draws afterwards, unless the update has handed the screen to another
 * module. The chosen and the opened levels live in the active profile's mode record, which the
 * helpers read anew and clamp before indexing footprints. Drawn positions on the cloth are shifted
 * by linenFx, so they follow its fall.
 */
#include "game/screens/story_map.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/timing.h"
#include "engine/gui/trv_gui_element.h"
#include "engine/media/cursor.h"
#include "engine/media/screen_transition.h"
#include "engine/media/sound.h"
#include "engine/media/video.h"
#include "game/core/data_names.h"
#include "game/core/game_lua.h"
#include "game/core/module_manager.h"
#include "game/core/profile_manager.h"
#include "game/dialogs/exit_window.h"
#include "game/dialogs/tips_window.h"

namespace {

namespace dn = data_names;

constexpr int kClickRepeatMs = 100;
constexpr int kRightRepeatMs = 300;
constexpr int kKeyShiftLeft = 53;
constexpr int kKeyA = 29;
constexpr int kTipNoTime = 30;
constexpr int kTipFromLevel = 11;
// Within this distance of the cursor the girl fades, never below kGirlMinAlpha.
constexpr float kGirlFadeDistance = 150.0f;
constexpr int kGirlMinAlpha = 50;
// 150 * 1.7 = 255, so the girl reaches full opacity right at the edge of the fade distance,
// without a jump.
constexpr float kGirlFadeRate = 1.7f;

void Draw(TRV_I_Drawable& d) { d.Draw(TRV_OWN_POS, TRV_OWN_POS, 0.0f, 1.0f, 0.0f); }

// Needs an active profile with a mode record, since the result is dereferenced at once.
GameModeData& Record() { return *getActiveProfile()->getModeRecord(); }

float CursorDistance(float x, float y) {
  return std::hypot(static_cast<float>(CUR_GetX()) - x, static_cast<float>(CUR_GetY()) - y);
}

}  // namespace

T_Map::T_Map()
    : background(dn::kMapBackground),
      linen(dn::kMapLinen),
      root(dn::kMapRoot),
      branch1(dn::kMapBranch1),
      branch2(dn::kMapBranch2),
      magpiePads(dn::kMapMagpiePads),
      dogLeft(dn::kMapDogLeft),
      dogRight(dn::kMapDogRight),
      manLeft(dn::kMapManLeft),
      manRight(dn::kMapManRight),
      manLeftBright(dn::kMapManLeftBright),
      manRightBright(dn::kMapManRightBright),
      magpie(dn::kMapMagpieAnim, true, TRV_GetMainTimeStream()),
      girl(dn::kMapGirlAnim, true, TRV_GetMainTimeStream()),
      play(dn::kMapPlayButton),
      timeless(dn::kMapTimelessButton),
      menu(dn::kMapMenuButton),
      linenFx(dn::kFxMapLinenAppear, TRV_GetMainTimeStream()),
      click(TRV_ACT_RELEASE, kClickRepeatMs),
      shift(TRV_ACT_PRESS, 0),
      right(TRV_ACT_PRESS, kRightRepeatMs),
      keyA(TRV_ACT_PRESS, 0),
      exitWindow(std::make_shared<QExitWindow>()) {
  shift.AddBinding(INP_DEVICE_KEYBOARD, kKeyShiftLeft);
  shift.AddBinding(INP_DEVICE_KEYBOARD, INP_KEY_SHIFT);
  right.AddBinding(INP_DEVICE_KEYBOARD, INP_KEY_RIGHT);
  keyA.AddBinding(INP_DEVICE_KEYBOARD, kKeyA);

  TRV_LuaValue data = getGameLua().Get(dn::kMapDataTable);
  leaves.load(data.GetField("leaves"));
  precisionDistance = data.GetField("precision_distance").ToFloat();
  const TRV_LuaValue prints = data.GetField("footprint");
  // Levels count from 1 as Lua does, the array from 0: level n is footprints[n - 1].
  for (int i = 0; i < kFootprints; ++i) {
    const TRV_LuaValue entry = prints.GetIndex(i + 1);
    FootprintRecord& f = footprints[i];
    f.x = static_cast<float>(entry.GetIndex(1).ToInt());
    f.y = static_cast<float>(entry.GetIndex(2).ToInt());
    f.angle = static_cast<float>(entry.GetIndex(3).ToInt());
    f.foot = entry.GetIndex(4).ToInt();
    f.flip = entry.GetIndex(5).ToInt() != 0;
  }

  click.AddBinding(INP_DEVICE_MOUSE, INP_MOUSE_LEFT);
  linenFx.Restart();
  const TRV_LuaValue ps = data.GetField("ps_play_coords");
  particles.Add(dn::kPsMapPlay, ps.GetIndex(1).ToInt(), ps.GetIndex(2).ToInt(), true);
}

T_Map::~T_Map() {
  VID_DeleteTexture(dn::kMapTextures[0]);
  VID_DeleteTexture(dn::kMapTextures[1]);
}

// The clamp keeps the result usable as a footprint count: a stored 0 still opens level 1, and a
// value above kFootprints cannot run past the array.
int T_Map::openedLevels() const {
  return std::clamp(Record().max_accessible_level, 1, kFootprints);
}

// A stored current level beyond the opened ones is pulled back: 9 with 6 opened gives 6. The
// record itself is not changed.
int T_Map::girlLevel() const { return std::clamp(Record().current_level, 1, openedLevels()); }

void T_Map::girlPosition(float out[2]) const {
  float at[2];
  linenFx.GetPos(at);
  const FootprintRecord& f = footprints[girlLevel() - 1];
  out[0] = at[0] + f.x;
  out[1] = at[1] + f.y;
}

void T_Map::Process() {
  updateMap();
  if (!skipDraw) draw();
  // skipDraw holds for one call and has to be asked for again.
  skipDraw = false;
}

// The first request opens the exit window and refuses to close; a request made while that window
// is already open is let through. Any other open child is replaced.
bool T_Map::OnCloseRequest() {
  if (child == exitWindow.get()) return true;
  child = exitWindow.get();
  exitWindow->Open();
  return false;
}

void T_Map::startGame() { leaveTo(MODULE_GAME); }

// Just notes the target and starts the fade; updateMap queues the module change once the screen is
// dark.
void T_Map::leaveTo(int module) {
  target = module;
  SCRCONV_StartFadingDark(0, 0);
  state = Leaving;
}

void T_Map::updateMap() {
  switch (state) {
    case Enter: {
      T_TamberlinProfile* profile = getActiveProfile();
      // With level 1 current, the comic is shown first. The map is not destroyed for it, and since
      // the state moves on to StartFade below, its later calls continue with the fade instead of
      // asking for the comic again.
      if (Record().current_level == 1) {
        profile->comicNumber = 1;
        profile->comicReturnModule = MODULE_MAP;
        getModulManager().pushCommand(CMD_CREATE_MODULE, MODULE_COMICS);
        getModulManager().pushCommand(CMD_SET_CURRENT, MODULE_COMICS);
        skipDraw = true;
      }
      SND_PlayMusic(dn::kMusicBonus, SND_NOT_GIVEN, SND_NOT_GIVEN);
      state = StartFade;
      break;
    }
    case StartFade:
      SCRCONV_StartFadingLight(0, 0);
      state = FadingIn;
      break;
    case FadingIn:
      if (SCRCONV_IsFadingLight()) break;
      // Restarted here so that the drop plays after the screen has become light.
      linenFx.Restart();
      SND_Play(dn::kSoundMapDown);
      state = ClothDown;
      break;
    case ClothDown:
      linenFx.Update(-1);
      if (linenFx.IsFinished()) state = Interactive;
      break;
    case Interactive:
      updateInteractive();
      break;
    default:
      break;
  }
  // Leaving has no case in the switch; its work is done here. The old module is queued for removal
  // before the new one is created and made current.
  if (state == Leaving && !handedOver && !SCRCONV_IsFadingDark()) {
    getModulManager().pushCommand(CMD_DESTROY_MODULE, MODULE_MAP);
    getModulManager().pushCommand(CMD_CREATE_MODULE, target);
    getModulManager().pushCommand(CMD_SET_CURRENT, target);
    skipDraw = true;
    handedOver = true;  // queued once: the dispatcher deletes the map at the next frame
  }
}

// Works by priority: an open child window first, then a due tip, then the map itself. The early
// returns keep clicks from reaching what lies beneath.
void T_Map::updateInteractive() {
  if (child) {
    child->Process();
    if (child->IsFinished()) {
      // The result has to be read before child is cleared. Only the exit window's first answer
      // leads to confirmExit.
      const bool confirmed =
          child == exitWindow.get() && child->GetResult(nullptr) == TRV_WIN_RESULT_FIRST;
      child = nullptr;
      if (confirmed) confirmExit();
    }
    return;
  }
  if (tip && tipDelay <= 0) {
    tip->Process();
    if (tip->IsFinished()) tip.reset();
    return;
  }
  if (!tip && tipDelay <= 0 && Record().max_accessible_level >= kTipFromLevel &&
      WinTips::canShow(kTipNoTime)) {
    // The tip is created now but stays hidden while the delay runs, and the map remains usable
    // meanwhile. A delay of 500 with steps of 16 is over after 32 of them.
    tipDelay = WinTips::getDelay(kTipNoTime);
    tip = WinTips::show(kTipNoTime, TRV_OWN_POS, TRV_OWN_POS);
    return;
  }
  if (tipDelay > 0) tipDelay -= TIME_GetDelta();
#ifdef TAMBERLIN_DEV_KEYS
  if (shift.IsTriggered() && keyA.IsTriggered() && right.IsTriggered()) {
    Record().max_accessible_level = kFootprints;
  }
#endif
  menu.Process();
  play.Process();
  timeless.Process();
  if (click.IsTriggered()) selectFootprint();
  // selectFootprint may already have started the game; without this check a button could change
  // the target in the same call.
  if (state != Interactive) return;
  if (menu.WasClicked()) {
    leaveTo(MODULE_MAINMENU);
  } else if (play.WasClicked()) {
    // The two buttons set the mode before starting. A start by clicking the girl goes past them
    // and keeps the mode last stored.
    getActiveProfile()->timeless = 0;
    startGame();
  } else if (timeless.WasClicked()) {
    getActiveProfile()->timeless = 1;
    startGame();
  }
}

void T_Map::selectFootprint() {
  GameModeData& record = Record();
  bool changed = false;
  const int opened = openedLevels();
  // Where reaches overlap, the highest level wins: with level 2 current and the cursor near 3 and
  // 4, the loop sets 3 and then 4.
  for (int level = 1; level <= opened; ++level) {
    const FootprintRecord& f = footprints[level - 1];
    if (cursorNear(f) && level != record.current_level) {
      record.current_level = level;
      changed = true;
    }
  }
  // A click that moves the girl does not also start the level; that takes another click, on her.
  if (changed) return;
  float at[2], hot[2];
  girlPosition(at);
  girl.GetHotSpotXY(hot);
  // Converts the cursor to the girl sprite's own coordinates, measured from its top-left corner.
  // Girl at x 400, hot spot 30 and cursor 410 give 40. The whole rectangle counts, transparent
  // parts included.
  const float x = CUR_GetX() - at[0] + hot[0];
  const float y = CUR_GetY() - at[1] + hot[1];
  if (x > 0 && x < girl.GetWidth() && y > 0 && y < girl.GetHeight()) startGame();
}

// Reach is measured from the footprint's own place, without the cloth's offset.
bool T_Map::cursorNear(const FootprintRecord& f) const {
  return CursorDistance(f.x, f.y) < precisionDistance;
}

void T_Map::draw() {
  background.SetColor(TRV_COLOR_WHITE);
  Draw(background);
  float at[2];
  linenFx.GetPos(at);
  drawFootprints(at[0], at[1]);
  Draw(magpie);
  Draw(root);
  Draw(branch1);
  Draw(branch2);
  Draw(magpiePads);
  Draw(play);
  Draw(timeless);
  Draw(menu);
  leaves.draw(0, 0);
  particles.Update();
  particles.Render();
  // Hidden until its delay has run out, the same condition under which updateInteractive processes
  // it.
  if (tip && tipDelay <= 0) Draw(*tip);
  if (child) Draw(*child);
}

void T_Map::drawFootprints(float dx, float dy) {
  float pos[2];
  linen.GetDrawXY(pos);
  linen.Draw(pos[0] + dx, pos[1] + dy, 0.0f, 1.0f, 0.0f);
  const int opened = openedLevels();
  // Levels not yet opened show the dog's prints, opened ones the man's, in the left or right form
  // that foot selects.
  for (int i = opened; i < kFootprints; ++i) {
    const FootprintRecord& f = footprints[i];
    (f.foot == 0 ? dogLeft : dogRight).Draw(f.x + dx, f.y + dy, f.angle, 1.0f, 0.0f);
  }
  for (int i = 0; i < opened; ++i) {
    const FootprintRecord& f = footprints[i];
    // The same test as in selectFootprint, so a print lights up exactly where a click would reach
    // it.
    const bool near = cursorNear(f);
    TRV_Sprite& print =
        f.foot == 0 ? (near ? manLeftBright : manLeft) : (near ? manRightBright : manRight);
    print.Draw(f.x + dx, f.y + dy, f.angle, 1.0f, 0.0f);
  }
  const FootprintRecord& f = footprints[girlLevel() - 1];
  const float d = CursorDistance(f.x + dx, f.y + dy);
  const bool fading = d < kGirlFadeDistance;
  if (fading) {
    // At distance 100 alpha is 170; at 20 it would be 34 and is raised to 50, so she never
    // vanishes under the cursor.
    const int alpha = std::max(kGirlMinAlpha, static_cast<int>(d * kGirlFadeRate));
    girl.SetColor(TRV_Color(alpha, 255, 255, 255));
  }
  girl.SetFlip(f.flip, false);
  girl.Draw(f.x + dx, f.y + dy, 0.0f, 1.0f, 0.0f);
  // The sprite keeps its colour between frames, and nothing else here resets it, so she would stay
  // faded after the cursor had moved away.
  if (fading) girl.SetColor(TRV_COLOR_WHITE);
}
