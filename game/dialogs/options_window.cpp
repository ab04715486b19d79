/*
 * Moves settings between the controls and the places that hold them: the option globals, the
 * screen settings and the active profile. The window keeps no copy of the earlier values, so there
 * is nothing to go back to once a control has changed one. Opening copies the settings into the
 * controls and each frame copies changes back, while the fullscreen list alone waits for the done
 * button.
 */
#include "game/dialogs/options_window.h"

#include <initializer_list>

#include "engine/core/engine.h"
#include "engine/media/video.h"
#include "game/core/data_names.h"
#include "game/core/profile_manager.h"
#include "game/dialogs/options_file.h"

namespace {

namespace names = data_names;
// Positions in the lists, used both for showing a setting and for reading it back, so they must
// follow the order of the items.
constexpr int kFullScreenItem = 0, kWindowedItem = 1;
constexpr int kTrueColourItem = 0, kHighColourItem = 1;
constexpr int kOwnCursorsItem = 0, kSystemCursorItem = 1;
constexpr int kShowTipsItem = 0, kNoTipsItem = 1;
constexpr int kTrueColourBpp = 32, kHighColourBpp = 16;

// A held knob takes the window's drag and sets the volume from its value.
void FollowSlider(TRV_GUISlider& slider, int& volume, int window) {
  if (!slider.Record().IsDragging()) return;
  WIN_ForbidMovable(window);
  volume = slider.Record().GetValue();
  applyOptions();
}

}  // namespace

void showOptionSettings(const OptionControls& c) {
  c.music.Record().SetValue(musicVolume);
  c.sound.Record().SetValue(soundVolume);
  c.fullscreen.Record().SetSelected(Q_GetWindowed() ? kWindowedItem : kFullScreenItem);
  // Any depth other than 32 is shown as high colour, 24 for instance.
  c.quality.Record().SetSelected(Q_GetScreenBpp() == kTrueColourBpp ? kTrueColourItem
                                                                    : kHighColourItem);
  c.cursors.Record().SetSelected(customCursors ? kOwnCursorsItem : kSystemCursorItem);
  c.showtips.Record().SetSelected(getActiveProfile()->showTips ? kShowTipsItem : kNoTipsItem);
}

// Each list is asked on its own, so one click does not hide another. The result reports a click on
// the quality list; the previous depth is not compared. Only the cursors list needs applyOptions,
// since the other two settings are not among the option globals.
bool takeOptionLists(const OptionControls& c) {
  const bool quality = c.quality.WasClicked();
  if (quality) {
    // Takes effect at the next start, when screen.lua is read again.
    Q_SetScreenBpp(c.quality.Record().GetSelected() == kTrueColourItem ? kTrueColourBpp
                                                                       : kHighColourBpp);
  }
  if (c.cursors.WasClicked()) {
    customCursors = c.cursors.Record().GetSelected() == kOwnCursorsItem;
    applyOptions();
  }
  if (c.showtips.WasClicked()) {
    getActiveProfile()->showTips = c.showtips.Record().GetSelected() == kShowTipsItem;
  }
  return quality;
}

bool windowedChosen(const OptionControls& c) {
  return c.fullscreen.Record().GetSelected() == kWindowedItem;
}

QOptionsWindow::QOptionsWindow()
    : GameDialog(names::kWindowMedium),
      musicSlider(names::kOptionsSliders[0]),
      soundSlider(names::kOptionsSliders[1]),
      fullscreenList(names::kOptionsLists[0]),
      qualityList(names::kOptionsLists[1]),
      cursorsList(names::kOptionsLists[2]),
      showtipsList(names::kOptionsLists[3]),
      doneButton(names::kOptionsButtonDone),
      musicText(names::kOptionsTexts[0]),
      soundText(names::kOptionsTexts[1]),
      fullscreenText(names::kOptionsTexts[2]),
      qualityText(names::kOptionsTexts[3]),
      cursorsText(names::kOptionsTexts[4]),
      showtipsText(names::kOptionsTexts[5]) {
  for (TRV_GUIelement* control : std::initializer_list<TRV_GUIelement*>{
           &fullscreenList, &qualityList, &cursorsList, &showtipsList, &musicSlider, &soundSlider,
           &doneButton}) {
    addControl(*control);
  }
  for (TRV_GUIText* t :
       {&musicText, &soundText, &fullscreenText, &qualityText, &cursorsText, &showtipsText}) {
    AddElement(t);
  }
  // The lines of the notice are built once here; a click on the quality list only opens it.
  restartMessage.setMessage(names::kMessageOptionsRestart);
}

void QOptionsWindow::Open() {
  TRV_Window::Open();
  showOptionSettings(controls());
}

void QOptionsWindow::OnProcess() {
  FollowSlider(musicSlider, musicVolume, windowNumber);
  FollowSlider(soundSlider, soundVolume, windowNumber);
  if (takeOptionLists(controls())) OpenChild(&restartMessage, nullptr);
  if (doneButton.WasClicked()) {
    // Until done is pressed, a click on the fullscreen list changes nothing but the list.
    // writeOptions saves the volumes and the cursor mode, not this choice.
    VID_SetWindowed(windowedChosen(controls()));
    writeOptions();
    Close();
  }
}
