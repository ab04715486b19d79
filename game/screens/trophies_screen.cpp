/*
 * Runs the trophy cabinet as a state machine stepped once per frame: Process lets the widget group
 * take its input, moves the state on in update, then draws what that state calls for. A fade from
 * dark leads either straight to Normal or through the presentation of a pending trophy; Normal can
 * branch into an enlargement and back, or into Closing. Effects are loaded when a phase begins,
 * stepped by the advance helpers and read by draw, so the sprite and effects that a state draws
 * must be set before that state is entered.
 */
#include "game/screens/trophies_screen.h"

#include <cstdio>
#include <string>

#include "engine/core/hge_handle.h"
#include "engine/core/ini.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/gui/trv_gui_image.h"
#include "engine/media/screen_transition.h"
#include "engine/media/sound.h"
#include "game/core/data_names.h"
#include "game/core/fx_apply.h"
#include "game/core/game_lua.h"
#include "game/core/module_manager.h"
#include "game/core/profile_manager.h"
#include "game/dialogs/exit_window.h"
#include "platform/hge.h"

// Lives outside the class and so outlasts a screen: constructor and destructor both clear it, or a
// dialog left open by one screen would make the next screen's first close request count as the
// yes.
bool trophiesExitWindowOpen = false;

namespace {

constexpr const char* kTag = "A0_TROPHIES";
constexpr int kActionRepeatMs = 100;

// A name made of a format and trophy number n from 1 (or a spark number).
std::string Numbered(const char* format, int n) {
  // The format must take exactly one int; a longer result is cut to 63 characters. Trophy index 0
  // is passed in as 1, while the spark sprites pass their k from 0 unchanged.
  char name[64];
  std::snprintf(name, sizeof name, format, n);
  return name;
}

void LoadFx(CFX& fx, const std::string& name) {
  // No position is passed, unlike a spark's CFX, which gets its x and y in the first two of these
  // places.
  fx.Load(name.c_str(), FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN);
}

// The caption of trophy t from texts.NEW_TROPHIES; a missing one is logged and left empty.
std::string Caption(int t) {
  char text[256];
  const std::string key = Numbered(data_names::kTrophyCaptionFormat, t + 1);
  INI_GetStr(text, "texts", data_names::kTrophyCaptions, key.c_str());
  // Asked directly after the read it reports on; text has no initial value, so it is returned only
  // when the read succeeded.
  if (INI_Failed()) {
    LOG_Module(LOG_ERROR, kTag, "Caption", "texts.%s.%s is missing", data_names::kTrophyCaptions,
               key.c_str());
    return "";
  }
  return text;
}

void Draw(TRV_I_Drawable& drawable) { drawable.Draw(TRV_OWN_POS, TRV_OWN_POS, 0.0f, 1.0f, 0.0f); }

// The colour is put on the sprite itself, so it is set before each drawing: light1 and light2
// serve both the presentation and the enlargement and must not keep the colour of the effect drawn
// last.
void DrawSpriteWithFx(TRV_Sprite& sprite, const CFX& fx) {
  applyFxColorToSprite(sprite, fx);
  drawWithFx(sprite, fx);
}

void DrawTextWithFx(TRV_GUIText& text, const CFX& fx) {
  applyFxColorToGui(text, fx);
  drawWithFx(text, fx);
}

}  // namespace

TTropiesScreen::TTropiesScreen()
    : newTrophy(getActiveProfile()->new_trophy),
      back(data_names::kTrophiesBack),
      light1(data_names::kTrophyLight1),
      light2(data_names::kTrophyLight2),
      newTitle(data_names::kTrophyNewTitle),
      newCaption(data_names::kTrophyNewCaption),
      pick(TRV_ACT_PRESS, kActionRepeatMs),
      proceed(TRV_ACT_PRESS, kActionRepeatMs),
      escape(TRV_ACT_RELEASE, kActionRepeatMs),
      enlargeTitle(data_names::kTrophyEnlargeTitle),
      enlargeCaption(data_names::kTrophyEnlargeCaption) {
  // A pending trophy out of range (a hand-edited file, the developer key's -1) is none.
  if (newTrophy < 0 || newTrophy >= kTrophies) {
    // -1 is the ordinary "none" and passes unlogged; 15, for example, is logged before it is
    // dropped.
    if (newTrophy != -1) {
      LOG_Module(LOG_WARNING, kTag, "TTropiesScreen", "new_trophy %d is no trophy", newTrophy);
    }
    newTrophy = -1;
    getActiveProfile()->new_trophy = -1;
  }
  trophiesExitWindowOpen = false;

  TRV_LuaValue table = getGameLua().Get(data_names::kTrophiesScreenTable);
  group.Load(table.GetField("gui"));
  textFadeMs = table.GetField("new_tropy_texts_appear_time").ToInt();
  hintFadeMs = table.GetField("hint_appear_time").ToInt();

  pick.AddBinding(INP_DEVICE_MOUSE, INP_MOUSE_LEFT);
  proceed.AddBinding(INP_DEVICE_MOUSE, INP_MOUSE_LEFT);
  proceed.AddBinding(INP_DEVICE_MOUSE, INP_MOUSE_RIGHT);
  proceed.AddBinding(INP_DEVICE_KEYBOARD, ANY_KEY);
  escape.AddBinding(INP_DEVICE_KEYBOARD, INP_KEY_ESCAPE);

  for (TRV_Counter& timer : sparkTimers) timer.Load(data_names::kFxEmeraldSpark);
  // sparkSprites has three places, so kTrophySparks must not exceed 3.
  for (int k = 0; k < data_names::kTrophySparks; ++k) {
    sparkSprites[k] = std::make_shared<TRV_Sprite>(Numbered(data_names::kTrophySparkFormat, k));
  }
  newTitle.SetVisible(false, 0);
  newCaption.SetVisible(false, 0);

  // The back button, the images and the hints must all be there before anything is set.
  element(kBackButton);
  for (int t = 0; t < kTrophies; ++t) {
    // With fifteen trophies, t = 3 has image 4 and hint 19.
    element(kFirstImage + t);
    element(kFirstHint + t);
  }
  for (int t = 0; t < kTrophies; ++t) {
    // The pending trophy is hidden even if the profile already counts it as owned, so it is not
    // seen in its niche before finishPresentation puts it there.
    element(kFirstImage + t).SetVisible(owns(t) && t != newTrophy, 0);
  }
  const TRV_LuaValue bbox = table.GetField("bbox");
  const TRV_LuaValue area = table.GetField("spark_area");
  // Lua tables count from 1: trophy t reads entry t + 1, and its four numbers are entries 1 to 4.
  // An element that is no image only goes without its hit rectangle; its spark area is still read.
  for (int t = 0; t < kTrophies; ++t) {
    const TRV_LuaValue hit = bbox.GetIndex(t + 1);
    float r[4];
    for (int i = 0; i < 4; ++i) r[i] = hit.GetIndex(i + 1).ToFloat();
    if (auto* image = dynamic_cast<TRV_GUIImage*>(&element(kFirstImage + t))) {
      image->SetHitRect(r[0], r[1], r[2], r[3]);
    } else {
      LOG_Module(LOG_ERROR, kTag, "TTropiesScreen", "element %d is not an image", kFirstImage + t);
    }
    const TRV_LuaValue spark = area.GetIndex(t + 1);
    for (int i = 0; i < 4; ++i) r[i] = spark.GetIndex(i + 1).ToFloat();
    sparkAreas[t] = {r[0], r[1], r[2], r[3]};
  }
}

TTropiesScreen::~TTropiesScreen() { trophiesExitWindowOpen = false; }

TRV_GUIelement& TTropiesScreen::element(int id) const {
  std::shared_ptr<TRV_GUIelement> widget = group.Get(id);
  // The constructor asks once for each id used here, so a gap in the gui table shows when the
  // screen is created and not in the middle of Process.
  if (!widget) throw QError("trophies_screen.gui has no element " + std::to_string(id));
  return *widget;
}

// The button stays off under an open exit dialog, whatever ends meanwhile.
void TTropiesScreen::setBackEnabled(bool on) const {
  element(kBackButton).SetEnabled(on && !exitWindow);
}

bool TTropiesScreen::owns(int t) const { return getActiveProfile()->trophies[t] != 0; }

void TTropiesScreen::Process() {
  group.Process();
  update();
  draw();
  // Rendered after draw, so the particles lie over the cabinet and over an open dialog.
  particles.Update();
  particles.Render();
}

bool TTropiesScreen::OnCloseRequest() {
  if (trophiesExitWindowOpen) return true;
  exitWindow = std::make_shared<QExitWindow>();
  exitWindow->Open();
  trophiesExitWindowOpen = true;
  setBackEnabled(false);
  return false;
}

void TTropiesScreen::update() {
  switch (state) {
    case State::Appear:
      SND_PlayMusic(data_names::kMusicBonus, SND_NOT_GIVEN, SND_NOT_GIVEN);
      SCRCONV_SetHalo(0);
      SCRCONV_StartFadingLight(0, 0);
      state = State::Appearing;
      break;
    case State::Appearing:
      if (SCRCONV_IsFadingLight()) break;
      if (newTrophy < 0) {
        state = State::Normal;
      } else {
        setBackEnabled(false);
        state = State::NewTrophyAppear;
      }
      break;
    case State::NewTrophyAppear:
      // This state lasts a single frame, so the sound starts once, and presented exists before the
      // first state that draws it.
      SND_Play(data_names::kSoundTrophyNew);
      presented =
          std::make_shared<TRV_Sprite>(Numbered(data_names::kTrophySpriteFormat, newTrophy + 1));
      LoadFx(light1Fx, data_names::kFxLightAppear);
      LoadFx(light2Fx, data_names::kFxLightAppear2);
      LoadFx(trophyFx, data_names::kFxNewTrophyAppear);
      newTitle.SetVisible(true, textFadeMs);
      newCaption.SetVisible(true, textFadeMs);
      newCaption.SetText(Caption(newTrophy));
      state = State::NewTrophyAppearing;
      break;
    case State::NewTrophyAppearing:
      if (advancePresentation()) state = State::NewTrophyInput;
      break;
    case State::NewTrophyInput:
      // trophyFx is not stepped here: the trophy rests where its appearance ended while the lights
      // run on.
      light1Fx.Update();
      light2Fx.Update();
      if (proceed.IsTriggered()) state = State::NewTrophyDisappear;
      break;
    case State::NewTrophyDisappear:
      LoadFx(light1Fx, data_names::kFxLightDisappear);
      LoadFx(light2Fx, data_names::kFxLightDisappear2);
      // Each trophy has its own effect for the way to its niche; an enlarged trophy returns by the
      // same one.
      LoadFx(trophyFx, Numbered(data_names::kFxTrophyDisappearFormat, newTrophy + 1));
      newTitle.SetVisible(false, textFadeMs);
      newCaption.SetVisible(false, textFadeMs);
      state = State::NewTrophyDisappearing;
      break;
    case State::NewTrophyDisappearing:
      if (advancePresentation()) finishPresentation();
      break;
    case State::Normal:
      updateNormal();
      break;
    case State::Closing:
      if (SCRCONV_IsFadingDark()) break;
      getModulManager().pushCommand(CMD_DESTROY_MODULE, MODULE_TROPHIES);
      getModulManager().pushCommand(CMD_SET_CURRENT, getActiveProfile()->returnModule);
      // Leaving Closing at once keeps a further call from queueing the two commands again.
      state = State::Appear;
      break;
    default:
      break;
  }

  // The enlargement's states follow one another within a frame.
  if (state == State::TrophyEnlarge && advanceEnlargement()) state = State::TrophyLargeStay;
  // Reached in the very frame the motion ends, so a key pressed then already counts. The effects
  // are still stepped here because texts and lights may outlast the motion.
  if (state == State::TrophyLargeStay) {
    advanceEnlargement();
    if (proceed.IsTriggered()) {
      LoadFx(enlargeMotion, Numbered(data_names::kFxTrophyDisappearFormat, enlargedTrophy + 1));
      LoadFx(text1Fx, data_names::kFxTrophyText1Hide);
      LoadFx(text2Fx, data_names::kFxTrophyText2Hide);
      LoadFx(effect1Fx, data_names::kFxTrophyEffect1Hide);
      LoadFx(effect2Fx, data_names::kFxTrophyEffect2Hide);
      state = State::TrophyDeenlarge;
    }
  }
  if (state == State::TrophyDeenlarge && advanceEnlargement()) {
    // The enlarged sprite is not drawn once the state is Normal, so the niche image has to return
    // in the same frame or the trophy would vanish for a moment.
    element(kFirstImage + enlargedTrophy).SetVisible(true, 0);
    setBackEnabled(true);
    state = State::Normal;
  }
}

bool TTropiesScreen::advancePresentation() {
  trophyFx.Update();
  light1Fx.Update();
  light2Fx.Update();
  return trophyFx.IsFinished();
}

bool TTropiesScreen::advanceEnlargement() {
  // All five are stepped, but the motion alone decides the result: a slower text does not hold up
  // the change of state.
  for (CFX* fx : {&enlargeMotion, &text1Fx, &text2Fx, &effect1Fx, &effect2Fx}) fx->Update();
  return enlargeMotion.IsFinished();
}

void TTropiesScreen::finishPresentation() {
  particles.Add(data_names::kPsTrophyAwarded, 0, 0, true);
  // newTrophy is the index for both the image and the profile entry, so it is cleared after them.
  // A value of 4 shows image 5, sets trophies[4] to 1, and then both pending values become -1.
  element(kFirstImage + newTrophy).SetVisible(true, 0);
  T_TamberlinProfile* profile = getActiveProfile();
  profile->trophies[newTrophy] = 1;
  profile->new_trophy = -1;
  newTrophy = -1;
  setBackEnabled(true);
  state = State::Normal;
}

void TTropiesScreen::updateNormal() {
  // While the dialog is open nothing further down runs: no new sparks, no picking, no Escape.
  if (exitWindow) {
    exitWindow->Process();
    if (exitWindow->IsFinished()) {
      // The order matters: the flag is read before it is cleared, and the window is dropped before
      // setBackEnabled(true), which keeps the button off as long as exitWindow is set.
      const bool confirmed =
          trophiesExitWindowOpen && exitWindow->GetResult(nullptr) == TRV_WIN_RESULT_FIRST;
      trophiesExitWindowOpen = false;
      exitWindow.reset();
      setBackEnabled(true);
      if (confirmed) confirmExit();
    }
    return;
  }
  makeSparks();
  pickTrophies();
  // A trophy may just have been picked. Going on could turn the state to Closing in the same frame
  // and cut the enlargement off at its start.
  if (state != State::Normal) return;
  // Asked in this order: Escape is not polled when the button was clicked.
  if (element(kBackButton).WasClicked() || escape.IsTriggered()) {
    SCRCONV_SetHalo(0);
    SCRCONV_StartFadingDark(0, 0);
    state = State::Closing;
  }
}

void TTropiesScreen::makeSparks() {
  for (int t = 0; t < kTrophies; ++t) {
    if (!owns(t) || t == newTrophy) continue;
    // The timers stand still during an enlargement or an open dialog, since this runs in Normal
    // only, and go on from where they stopped.
    TRV_Counter& timer = sparkTimers[t];
    // Twice a frame: the sparks come at double the timer's pace.
    timer.Update(-1);
    timer.Update(-1);
    if (!timer.IsFinished()) continue;
    timer.Restart();
    const Rect& area = sparkAreas[t];
    const float x = Hge()->Random_Float(area.x1, area.x2);
    const float y = Hge()->Random_Float(area.y1, area.y2);
    const CFX line(data_names::kFxEmeraldSparkLine, x, y, FX_NOT_GIVEN, FX_NOT_GIVEN);
    // Random_Int can return either bound, hence the - 1: with three sprites k is 0, 1 or 2.
    const int k = Hge()->Random_Int(0, data_names::kTrophySparks - 1);
    sparks.add(createProlongedDrawer(sparkSprites[k], line));
  }
}

void TTropiesScreen::pickTrophies() {
  for (int t = 0; t < kTrophies; ++t) {
    TRV_GUIelement& image = element(kFirstImage + t);
    TRV_GUIelement& hint = element(kFirstHint + t);
    if (image.WasEntered()) hint.SetVisible(true, hintFadeMs);
    if (image.WasLeft()) hint.SetVisible(false, hintFadeMs);
    // Tested from left to right, so pick is asked only for an image under the cursor. startEnlarge
    // changes the state, which keeps the same click from picking a second trophy, while the
    // remaining hints are still handled.
    if (state == State::Normal && image.IsCovered() && pick.IsTriggered() && owns(t)) {
      SND_Play(data_names::kSoundMenuIn);
      hint.SetVisible(false, hintFadeMs);
      startEnlarge(t);
    }
  }
}

void TTropiesScreen::startEnlarge(int t) {
  // Hidden so that the trophy is not seen twice, in its niche and enlarged.
  element(kFirstImage + t).SetVisible(false, 0);
  enlarged = std::make_shared<TRV_Sprite>(Numbered(data_names::kTrophySpriteFormat, t + 1));
  LoadFx(enlargeMotion, Numbered(data_names::kFxTrophyToCenterFormat, t + 1));
  LoadFx(text1Fx, data_names::kFxTrophyText1Show);
  LoadFx(text2Fx, data_names::kFxTrophyText2Show);
  LoadFx(effect1Fx, data_names::kFxTrophyEffect1Show);
  LoadFx(effect2Fx, data_names::kFxTrophyEffect2Show);
  enlargeCaption.SetText(Caption(t));
  enlargedTrophy = t;
  state = State::TrophyEnlarge;
  setBackEnabled(false);
}

void TTropiesScreen::draw() {
  Draw(back);
  group.Draw();
  // Called in every state, not just Normal, so sparks already made run on while makeSparks is
  // idle.
  sparks.update();
  switch (state) {
    case State::NewTrophyAppearing:
    case State::NewTrophyInput:
    case State::NewTrophyDisappear:
    case State::NewTrophyDisappearing:
      DrawSpriteWithFx(light1, light1Fx);
      DrawSpriteWithFx(light2, light2Fx);
      DrawSpriteWithFx(*presented, trophyFx);
      break;
    case State::TrophyEnlarge:
    case State::TrophyLargeStay:
    case State::TrophyDeenlarge:
      DrawSpriteWithFx(light1, effect1Fx);
      DrawSpriteWithFx(light2, effect2Fx);
      DrawSpriteWithFx(*enlarged, enlargeMotion);
      DrawTextWithFx(enlargeTitle, text1Fx);
      DrawTextWithFx(enlargeCaption, text2Fx);
      break;
    default:
      break;
  }
  // Drawn outside the switch: both texts are still fading out for textFadeMs when the state may
  // have moved on, and their visibility decides whether they show.
  Draw(newTitle);
  Draw(newCaption);
  if (exitWindow) Draw(*exitWindow);
}
