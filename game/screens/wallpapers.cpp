/*
 * Shows a gallery of wallpapers, presents a newly awarded one, and lets the selected one be
 * previewed or set on the desktop. Process steps a state machine and then draws: after the fade
 * from dark a pending award runs through its effect before choosing starts, and choosing leads to
 * the preview, the mosaic or the way out. Looks and the pending award are kept in the active
 * profile; new_wallpaper, presented and mosaicWallpaper count from 1, while the arrays, selected
 * and hovered count from 0. One child pointer names the open window, which is processed only while
 * choosing but drawn in any state.
 */
#include "game/screens/wallpapers.h"

#include <string>

#include "engine/core/calc.h"
#include "engine/core/log.h"
#include "engine/core/lua_script.h"
#include "engine/media/cursor.h"
#include "engine/media/screen_transition.h"
#include "engine/media/sound.h"
#include "engine/media/wallpaper.h"
#include "game/core/data_names.h"
#include "game/core/fx_apply.h"
#include "game/core/game_lua.h"
#include "game/core/module_manager.h"
#include "game/core/profile_manager.h"
#include "game/screens/mosaic.h"

namespace {

namespace names = data_names;
constexpr const char* kTag = "A0_WALLPAPERS";
constexpr float kNotGiven = -1000.0f;
constexpr int kMouseDevice = 3, kLeftButton = 4, kRightButton = 5;
constexpr int kKeyboardDevice = 1, kAnyKey = -100;
constexpr float kPreviewScale = 0.795f;
// The values of the profile's wallpapers entries. A click on a closed one brings a message, on an
// earned one the offer of its mosaic, and a solved one can be selected.
enum { kClosed = 0, kEarned = 1, kSolved = 2 };

void Draw(TRV_I_Drawable& d) { d.Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 1); }

}  // namespace

T_WallPapers::T_WallPapers()
    : background(names::kWallpaperBackground),
      highlight(names::kWallpaperHighlight),
      active(names::kWallpaperActive),
      caption(names::kWallpaperCaption),
      previewText(names::kWallpaperPreviewText),
      modeList(names::kWallpaperModeList),
      setButton(names::kWallpaperSetButton),
      previewButton(names::kWallpaperPreviewButton),
      okButton(names::kWallpaperOkButton),
      clickAction(TRV_ACT_RELEASE, 100),
      dismissAction(TRV_ACT_RELEASE, 100) {
  // Names count from 1, so index 0 holds the text and the three sprites numbered 1.
  for (int w = 0; w < kCount; ++w) {
    texts[w] =
        std::make_unique<TRV_GUIText>(names::numberedName(names::kWallpaperTextFormat, w + 1));
    closedSprites[w] = MakeSprite(names::numberedName(names::kWallpaperClosedFormat, w + 1));
    notSolvedSprites[w] = MakeSprite(names::numberedName(names::kWallpaperNotSolvedFormat, w + 1));
    openSprites[w] = MakeSprite(names::numberedName(names::kWallpaperOpenFormat, w + 1));
  }
  clickAction.AddBinding(kMouseDevice, kLeftButton);
  dismissAction.AddBinding(kMouseDevice, kLeftButton);
  dismissAction.AddBinding(kMouseDevice, kRightButton);
  dismissAction.AddBinding(kKeyboardDevice, kAnyKey);
}

T_WallPapers::~T_WallPapers() = default;

bool T_WallPapers::OnCloseRequest() {
  if (child == &exitWin) return true;
  openChildWindow(exitWin);
  return false;
}

void T_WallPapers::openChildWindow(TRV_Window& window) {
  // child owns nothing, it only points at the window; setting it is what makes choose process the
  // window and draw show it.
  child = &window;
  child->Open();
}

void T_WallPapers::showMessage(const char* name) {
  // One window serves all messages, so its text is set before each opening.
  messageWin.setMessage(name);
  openChildWindow(messageWin);
}

void T_WallPapers::Process() {
  // Only choose sets this, so the highlight goes out in a frame where the cursor is on no solved
  // wallpaper or a window is open.
  hovered = -1;
  logic();
  draw();
}

void T_WallPapers::logic() {
  T_TamberlinProfile* profile = getActiveProfile();
  if (state_ == WALLPAPERS_FADE_IN) {
    SCRCONV_StartFadingLight(0, 0);
    SND_PlayMusic(names::kMusicWallpapers);
    state_ = WALLPAPERS_WAIT_LIGHT;
  } else if (state_ == WALLPAPERS_WAIT_LIGHT) {
    if (SCRCONV_IsFadingLight()) return;
    const int n = profile->new_wallpaper;
    if (n >= 1 && n <= kCount) {
      // Number 1 means openSprites[0] and wallpapers[0].
      presented = n;
      float at[2];
      openSprites[n - 1]->GetDrawXY(at);
      particles.Add(names::kPsNewWallpaper, static_cast<int>(at[0]), static_cast<int>(at[1]), true);
      SND_Play(names::kSoundNewWallpaper);
      appearFx.Load(names::kFxNewWallpaper, kNotGiven, kNotGiven, kNotGiven, kNotGiven);
      applyFxColorToSprite(*openSprites[n - 1], appearFx);
      state_ = WALLPAPERS_PRESENTING;
    } else {
      profile->new_wallpaper = 0;  // out of range: none
      // On return from the mosaic a wallpaper solved there becomes the selected one; if it is
      // still unsolved the selection stays as it was.
      if (mosaicWallpaper >= 1 && mosaicWallpaper <= kCount &&
          profile->wallpapers[mosaicWallpaper - 1] == kSolved)
        selected = mosaicWallpaper - 1;
      state_ = WALLPAPERS_CHOOSING;
    }
  } else if (state_ == WALLPAPERS_PRESENTING) {
    appearFx.Update(-1.0f);
    if (!appearFx.IsFinished()) return;
    // An award of a wallpaper already solved keeps it solved, and its mosaic is not offered.
    int& look = profile->wallpapers[presented - 1];
    const bool solved = look == kSolved;
    if (!solved) look = kEarned;
    mosaicWallpaper = presented;
    // Cleared only once the effect has ended, so an award cut short earlier stays pending in the
    // profile.
    profile->new_wallpaper = 0;
    state_ = WALLPAPERS_CHOOSING;
    if (!solved) openChildWindow(mosaicWin);
  } else if (state_ == WALLPAPERS_CHOOSING) {
    choose();
  } else if (state_ == WALLPAPERS_PREVIEW) {
    if (dismissAction.IsTriggered()) {
      preview.reset();
      state_ = WALLPAPERS_CHOOSING;
    }
  } else if (state_ == WALLPAPERS_LEAVING) {
    if (SCRCONV_IsFadingDark()) return;
    // The profile may have changed here, with a look set to earned or an award cleared, so it is
    // saved before this module is destroyed.
    saveProfiles();
    getModulManager().pushCommand(CMD_DESTROY_MODULE, MODULE_WALLPAPERS);
    getModulManager().pushCommand(CMD_SET_CURRENT, profile->returnModule);
    state_ = WALLPAPERS_FADE_IN;
  } else if (state_ == WALLPAPERS_TO_MOSAIC) {
    if (SCRCONV_IsFadingDark()) return;
    getModulManager().pushCommand(CMD_CREATE_MODULE, MODULE_MOSAIC);
    getModulManager().pushCommand(CMD_SET_CURRENT, MODULE_MOSAIC);
    // This module is not destroyed on the way to the mosaic. Starting again at the fade makes it
    // light up anew, and check mosaicWallpaper, once it is current again.
    state_ = WALLPAPERS_FADE_IN;
  }
}

void T_WallPapers::choose() {
  T_TamberlinProfile* profile = getActiveProfile();
  if (child) {
    child->Process();
    if (!child->IsFinished()) return;
    TRV_Window* done = child;
    // Cleared before the result is acted on, because showMessage may set child to the next window
    // and that one must stay.
    child = nullptr;
    const int result = done->GetResult(nullptr);
    if (done == &exitWin && result == TRV_WIN_RESULT_FIRST) {
      confirmExit();
    } else if (done == &confirmWin && result == TRV_WIN_RESULT_FIRST) {
      showMessage(setDesktopWallpaper() ? names::kMessageWallpaperSet
                                        : names::kMessageWallpaperNotSet);
    } else if (done == &mosaicWin && result == TRV_WIN_RESULT_FIRST) {
      state_ = WALLPAPERS_TO_MOSAIC;
      SCRCONV_StartFadingDark(0, 0);
    }
    // The frame in which a window closes handles no button or wallpaper beneath it.
    return;
  }
  modeList.Process();
  setButton.Process();
  previewButton.Process();
  okButton.Process();
  // Asked once, ahead of the loop, so the answer is the same for whichever wallpaper lies under
  // the cursor.
  const bool clicked = clickAction.IsTriggered();
  const int x = CUR_GetX(), y = CUR_GetY();
  for (int w = 0; w < kCount; ++w) {
    float at[2];
    // The open sprite gives the place and size for the test, even where the closed or unsolved one
    // is drawn.
    openSprites[w]->GetDrawXY(at);
    if (!CAL_IsPointInRect(x, y, static_cast<int>(at[0]), static_cast<int>(at[1]),
                           static_cast<int>(openSprites[w]->GetWidth()),
                           static_cast<int>(openSprites[w]->GetHeight())))
      continue;
    const int look = profile->wallpapers[w];
    if (look == kSolved) hovered = w;
    if (clicked) {
      if (look == kSolved) {
        selected = w;
      } else if (look == kEarned) {
        mosaicWallpaper = w + 1;
        openChildWindow(mosaicWin);
      } else {
        showMessage(names::numberedName(names::kWallpaperClosedMessageFormat, w).c_str());
      }
    }
    // Only the first wallpaper under the cursor counts, should two overlap.
    break;
  }
  if (previewButton.WasClicked()) {
    // Loaded on demand and released on dismissal. The loop above may just have changed selected; 0
    // loads preview 1.
    preview = MakeSprite(names::numberedName(names::kWallpaperPreviewFormat, selected + 1));
    state_ = WALLPAPERS_PREVIEW;
  }
  if (setButton.WasClicked()) openChildWindow(confirmWin);
  if (okButton.WasClicked()) {
    SCRCONV_StartFadingDark(0, 0);
    state_ = WALLPAPERS_LEAVING;
  }
}

bool T_WallPapers::setDesktopWallpaper() {
  static const int kStyles[] = {0, 1, 2};
  const int item = modeList.Record().GetSelected();
  // Item 2 gives style 2; an item outside 0 to 2, such as -1, falls back to style 0.
  const int style = item >= 0 && item < 3 ? kStyles[item] : 0;
  std::string name;
  // A Lua error over the file name is logged and becomes false, so the player gets the "not set"
  // message and the screen carries on.
  try {
    name = getGameLua().Get(names::kWallpaperFilenames).GetIndex(selected + 1).ToString();
  } catch (const TRVE_LuaError& e) {
    LOG_Module(LOG_ERROR, kTag, "setDesktopWallpaper", "%s[%i]: %s", names::kWallpaperFilenames,
               selected + 1, e.what());
    return false;
  }
  // The && keeps the desktop untouched unless the conversion to a bitmap has returned 1.
  return VID_ConvertJpg2Bmp(name.c_str(), names::kWallpaperBitmap) == 1 &&
         VID_SetWallpaper(names::kWallpaperBitmap, style) == 1;
}

void T_WallPapers::draw() {
  const T_TamberlinProfile* profile = getActiveProfile();
  Draw(background);
  Draw(caption);
  Draw(modeList);
  Draw(setButton);
  Draw(previewButton);
  Draw(okButton);
  for (auto& text : texts) Draw(*text);
  for (int w = 0; w < kCount; ++w) {
    // The one appearing is drawn alone, in the effect's colour.
    if (state_ == WALLPAPERS_PRESENTING && w == presented - 1) continue;
    const int look = profile->wallpapers[w];
    // Any value other than solved or earned is drawn as closed.
    Draw(look == kSolved   ? *openSprites[w]
         : look == kEarned ? *notSolvedSprites[w]
                           : *closedSprites[w]);
  }
  if (state_ == WALLPAPERS_PRESENTING) {
    applyFxColorToSprite(*openSprites[presented - 1], appearFx);
    Draw(*openSprites[presented - 1]);
  }
  float at[2];
  // Both frames borrow their place from the open sprite and come after the wallpapers, so they lie
  // on top; hovered must be tested first because -1 is no index.
  openSprites[selected]->GetDrawXY(at);
  active.Draw(at[0], at[1], 0, 1, 1);
  if (hovered >= 0) {
    openSprites[hovered]->GetDrawXY(at);
    highlight.Draw(at[0], at[1], 0, 1, 1);
  }
  if (state_ == WALLPAPERS_PREVIEW && preview) {
    preview->Draw(0, 0, 0, kPreviewScale, kPreviewScale);
    Draw(previewText);
  }
  particles.Update();
  particles.Render();
  // Drawn last, so an open window covers the preview and the particles too.
  if (child) child->Draw(TRV_OWN_POS, TRV_OWN_POS, 0, 1, 0);
}
