// The in-game menu and the options window on the shipped data, driven by synthetic input:
// resume, abort with its question (and the main menu's commands that a confirmed abort
// queues), help, options as modal children; the options shown, applied to the mixer, the
// cursor and the window, saved to options.lua and read back, and what Escape keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "game/core/module_manager.h"
#include "game/dialogs/ingame_window.h"
#include "game/dialogs/options_file.h"
#include "tests/game/dialog_fixture.h"

namespace {

// Each test builds its own menu, shows it through the base fixture and sends input to the menu
// alone, even when a child dialog is open, so the menu's routing to its modal child is tested
// along the way. The children are reached as members of the menu, to aim clicks and read results.
// A closing window is checked in two stages: whether it has answered, then, after its effect time
// has passed, whether it is finished. The settings are globals that outlive a menu, so every test
// starts from the values set here.
class IngameMenu : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    // If the base setup did not start the game, nothing below may touch the profile or the window.
    if (!started_) return;
    while (!getModulManager().isEmpty()) getModulManager().popCommand();
    // The two volumes differ so that a mix-up of music and sound shows; later tests compare
    // against 40 and 60.
    musicVolume = 40;
    soundVolume = 60;
    customCursors = true;
    Q_SetWindowed(false);
    Q_SetScreenBpp(32);
    getActiveProfile()->showTips = true;
  }
  // Commands left in the shared queue would otherwise reach the next test.
  void TearDown() override {
    while (!getModulManager().isEmpty()) getModulManager().popCommand();
    DialogFixture::TearDown();
  }

  // The middle of a list's right arrow (the look "list_options" has it at 220, 4, 32 x 32).
  static std::pair<int, int> NextItem(TRV_GUIList& list) { return Inside(list, 236, 20); }
  // The knob of a volume slider at its value (a 200-pixel travel for 0 to 100).
  static std::pair<int, int> Knob(TRV_GUISlider& slider) {
    // Two pixels make one volume step: value 40 puts the knob at x = 40 * 2 + 12 = 92, value 60 at
    // 132.
    return Inside(slider, slider.Record().GetValue() * 2 + 12, 8);
  }
  // The in-game menu shown with its options window open over it.
  QOptionsWindow& OpenOptions(TIngameWindow& menu) {
    // The returned window is a member of the menu, so the reference holds only while the menu
    // lives.
    Show(menu);
    Click(menu, Inside(menu.optionsButton));
    return menu.optionsWindow;
  }
  // Takes the knob, moves it by dx pixels and lets it go there.
  void DragKnob(TRV_Window& dialog, TRV_GUISlider& slider, int dx) {
    // The position is read once, before the press: the value changes during the drag, and Knob
    // would then give another point.
    const auto [x, y] = Knob(slider);
    Press(dialog, {x, y});
    Frames(2, x + dx, y, true, &dialog);
    Release(dialog, {x + dx, y});
  }
};

TEST_F(IngameMenu, ResumeClosesWithNoResultAndEscapeCancels) {
  TIngameWindow menu;
  Show(menu);
  Click(menu, Inside(menu.resumeButton));
  PassEffectTime(menu);
  EXPECT_TRUE(menu.IsFinished());
  EXPECT_EQ(menu.GetResult(nullptr), TRV_WIN_RESULT_NONE);
  // The same object is shown again, so its finished state and first result must not carry over.
  Show(menu);
  Escape(menu);
  PassEffectTime(menu);
  EXPECT_EQ(menu.GetResult(nullptr), TRV_WIN_RESULT_CANCEL);
}

TEST_F(IngameMenu, AbortAsksFirstAndOnlyYesLeavesForTheMainMenu) {
  TIngameWindow menu;
  Show(menu);
  Click(menu, Inside(menu.abortButton));
  // No: the question closes with 4 and the menu stays open.
  Click(menu, Inside(menu.abortWindow.button(1)));
  PassEffectTime(menu);
  EXPECT_TRUE(menu.abortWindow.IsFinished());
  EXPECT_EQ(menu.abortWindow.GetResult(nullptr), TRV_WIN_RESULT_SECOND);
  // Idle frames give the menu a chance to react to its closed child before it is checked for
  // staying open.
  Frames(2, 0, 0, false, &menu);
  EXPECT_FALSE(Answered(menu));
  // Yes, on the press: both close and the menu answers 3.
  Click(menu, Inside(menu.abortButton));
  Press(menu, Inside(menu.abortWindow.button(0)));
  PassEffectTime(menu);
  EXPECT_TRUE(Answered(menu));
  // The first wait covers the question's closing, this second one the menu's own.
  PassEffectTime(menu);
  EXPECT_TRUE(menu.IsFinished());
  ASSERT_EQ(menu.GetResult(nullptr), TRV_WIN_RESULT_FIRST);
  // What the game does with that 3.
  queueAbortToMainMenu();
  const std::pair<int, int> wanted[] = {
      {CMD_DESTROY_MODULE, MODULE_GAME},
      {CMD_CREATE_MODULE, MODULE_MAINMENU},
      {CMD_SET_CURRENT, MODULE_MAINMENU},
  };
  // Popping checks content and order together; the empty queue afterwards shows that nothing else
  // was added.
  for (const auto& w : wanted) EXPECT_EQ(getModulManager().popCommand(), w);
  EXPECT_TRUE(getModulManager().isEmpty());
}

TEST_F(IngameMenu, EscapeReachesOnlyTheOpenChild) {
  TIngameWindow menu;
  Show(menu);
  Click(menu, Inside(menu.abortButton));
  // Escape goes to the menu, yet only the question is cancelled; the menu must remain unanswered.
  Escape(menu);
  PassEffectTime(menu);
  EXPECT_EQ(menu.abortWindow.GetResult(nullptr), TRV_WIN_RESULT_CANCEL);
  Frames(2, 0, 0, false, &menu);
  EXPECT_FALSE(Answered(menu));
}

TEST_F(IngameMenu, HelpOpensTheHelpWindowOnceOneIsGiven) {
  TIngameWindow menu;
  Show(menu);
  Click(menu, Inside(menu.helpButton));
  Click(menu, Inside(menu.resumeButton));
  EXPECT_TRUE(Answered(menu)) << "help opened nothing, so resume still answers";

  TAbortWindow help;  // any dialog stands in for the help window
  int creditsShown = 0;
  menu.setHelpWindow(&help, [&creditsShown] { ++creditsShown; });
  // Resume has answered the menu above, so it has to be shown again before help can be clicked.
  Show(menu);
  Click(menu, Inside(menu.helpButton));
  EXPECT_EQ(creditsShown, 1);
  Click(menu, Inside(menu.resumeButton));
  EXPECT_FALSE(Answered(menu)) << "the help window is the modal child";
  Escape(menu);
  PassEffectTime(menu);
  EXPECT_TRUE(help.IsFinished());
  Click(menu, Inside(menu.resumeButton));
  EXPECT_TRUE(Answered(menu));
}

TEST_F(IngameMenu, OptionsShowTheCurrentSettings) {
  // Item 0 stands for fullscreen, 32 bits, own cursors and tips on. The third case shows that 24
  // bits selects item 1, just as 16 does.
  const struct {
    bool windowed;
    int bpp;
    bool ownCursors, tips;
    int items[4];  // fullscreen, quality, cursors, tips
  } cases[] = {
      {false, 32, true, true, {0, 0, 0, 0}},
      {true, 16, false, false, {1, 1, 1, 1}},
      {true, 24, true, false, {1, 1, 0, 1}},
  };
  TIngameWindow menu;
  QOptionsWindow& options = menu.optionsWindow;
  for (const auto& c : cases) {
    Q_SetWindowed(c.windowed);
    Q_SetScreenBpp(c.bpp);
    customCursors = c.ownCursors;
    getActiveProfile()->showTips = c.tips;
    // The colour depth doubles as a handy volume that changes per case, such as 16 for music and
    // 17 for sound.
    musicVolume = c.bpp;
    soundVolume = c.bpp + 1;
    // One window is reopened for all cases, so Open must read the settings afresh each time.
    options.Open();
    const TRV_GUIList* lists[] = {&options.fullscreenList, &options.qualityList,
                                  &options.cursorsList, &options.showtipsList};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lists[i]->Record().GetSelected(), c.items[i]) << i;
    EXPECT_EQ(options.musicSlider.Record().GetValue(), c.bpp);
    EXPECT_EQ(options.soundSlider.Record().GetValue(), c.bpp + 1);
  }
}

TEST_F(IngameMenu, DraggingAVolumeChangesItLiveAndHoldsTheWindowStill) {
  TIngameWindow menu;
  QOptionsWindow& options = OpenOptions(menu);
  SND_PlayMusic("music_menu", 0, 0);  // own volume 80
  const auto start = options.GetStartXY();
  auto [x, y] = Knob(options.musicSlider);
  Press(menu, {x, y});
  for (int step = 1; step <= 4; ++step) {
    // Each step is 20 pixels to the left, or 10 volume units: from 40 the knob heads for 30, 20,
    // 10 and 0.
    Frame(x - 20 * step, y, true, false, &menu);
    const int value = options.musicSlider.Record().GetValue();
    EXPECT_EQ(musicVolume, value) << "each frame while the knob is held";
    // Calling back() on an empty list would be undefined, hence the assert.
    ASSERT_FALSE(PlayingVolumes().empty());
    // The slider's value is scaled by the music's own 80 percent, so 30 plays at 24.
    EXPECT_FLOAT_EQ(PlayingVolumes().back(), value * 0.8f) << "the music, after the samples";
  }
  EXPECT_LT(musicVolume, 40);
  EXPECT_EQ(options.GetStartXY(), start) << "the window is not dragged along";
  Release(menu, {x - 80, y});
}

TEST_F(IngameMenu, QualityAsksForARestartAndCursorsAndTipsApplyAtOnce) {
  TIngameWindow menu;
  QOptionsWindow& options = OpenOptions(menu);
  Click(menu, NextItem(options.qualityList));
  EXPECT_EQ(Q_GetScreenBpp(), 16);
  EXPECT_FALSE(options.restartMessage.IsFinished()) << "the restart notice is open";
  // The notice has to be closed first, or it would take the clicks meant for the lists below.
  Click(menu, Inside(options.restartMessage.button(0)));
  PassEffectTime(menu);
  EXPECT_TRUE(options.restartMessage.IsFinished());

  ASSERT_TRUE(customCursors);
  Click(menu, NextItem(options.cursorsList));
  EXPECT_FALSE(customCursors);
  // The system cursor is requested only after own cursors are off, as the request depends on that
  // setting.
  INP_WantSystemCursor(true);
  EXPECT_TRUE(INP_IsSystemCursor()) << "the system arrow is allowed again";
  Click(menu, NextItem(options.showtipsList));
  EXPECT_FALSE(getActiveProfile()->showTips);
}

TEST_F(IngameMenu, DoneSwitchesTheWindowAndSavesWhatReadsBack) {
  TIngameWindow menu;
  QOptionsWindow& options = OpenOptions(menu);
  Click(menu, NextItem(options.fullscreenList));
  EXPECT_FALSE(Q_GetWindowed()) << "nothing changes before done";
  // 60 pixels are about 30 units, taking the sound from 60 to near 90; the exact value is kept for
  // the read-back.
  DragKnob(menu, options.soundSlider, 60);
  const int sound = soundVolume;
  EXPECT_GT(sound, 60);
  Click(menu, Inside(options.doneButton));
  EXPECT_TRUE(Q_GetWindowed());
  EXPECT_EQ(UserFile("options.lua"), optionsText());
  // The globals are overwritten with other values, so only the file can bring the expected ones
  // back.
  musicVolume = soundVolume = 0;
  customCursors = false;
  readOptions();
  EXPECT_EQ(musicVolume, 40);
  EXPECT_EQ(soundVolume, sound);
  EXPECT_TRUE(customCursors);
  PassEffectTime(menu);
  EXPECT_FALSE(Answered(menu)) << "done closes the options, not the menu";
}

TEST_F(IngameMenu, EscapeFromTheOptionsKeepsTheVolumeButNotTheFileOrTheWindow) {
  // The file is written before the menu opens, as the reference that Escape must leave untouched.
  writeOptions();
  const std::string saved = UserFile("options.lua");
  TIngameWindow menu;
  QOptionsWindow& options = OpenOptions(menu);
  Click(menu, NextItem(options.fullscreenList));
  DragKnob(menu, options.soundSlider, -60);
  const int sound = soundVolume;
  EXPECT_LT(sound, 60);
  Escape(menu);
  PassEffectTime(menu);
  EXPECT_TRUE(options.IsFinished());
  EXPECT_EQ(soundVolume, sound);
  // A fresh sample reveals the volume the mixer really uses: with sound at 30 it plays at 30 * 0.7
  // = 21.
  SND_Play("menu_in");  // own volume 70
  const std::vector<float> volumes = PlayingVolumes();
  // Other sounds may still be playing, so one match anywhere is enough; the tolerance absorbs
  // float rounding.
  EXPECT_TRUE(std::any_of(volumes.begin(), volumes.end(),
                          [sound](float v) { return std::abs(v - sound * 0.7f) < 0.01f; }));
  EXPECT_EQ(UserFile("options.lua"), saved);
  EXPECT_FALSE(Q_GetWindowed());
}

}  // namespace
