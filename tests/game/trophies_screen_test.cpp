/*
 * Runs the trophy cabinet in the real loop with a scripted mouse and checks how a new trophy is
 * presented, how an owned one is enlarged, and the ways out. The profile is filled before Open(),
 * since building the screen already reads and corrects the pending trophy. A test then steps to a
 * named state, clicks, and reads the result from the screen's elements, the profile or the command
 * queue. The mouse rests off the trophies by default, as hovering alone can show a hint.
 */
#include "game/screens/trophies_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/media/screen_transition.h"
#include "game/app/module_dispatcher.h"
#include "game/core/module_manager.h"
#include "game/dialogs/exit_window.h"
#include "tests/game/dialog_fixture.h"

namespace {

using State = TTropiesScreen::State;

// Where trophy t stands in the shipped cabinet, and a point on no trophy.
int TrophyX(int t) { return 170 + (t % 5) * 115; }
// Five trophies to a row: trophy 7 is in column 2 of row 1, at x 170 + 230 = 400 and y 156 + 120 =
// 276.
int TrophyY(int t) { return 156 + (t / 5) * 120; }
constexpr int kAwayX = 40, kAwayY = 40;

class TrophiesScreen : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    if (!started_) return;
    SCRCONV_Init();
    profile_ = getActiveProfile();
    profile_->trophies.fill(0);
    profile_->new_trophy = -1;
    profile_->returnModule = MODULE_MAINMENU;
  }

  // The command queue is shared and outlives the test, so it is emptied here; a command left in it
  // would break the isEmpty() checks of a later test.
  void TearDown() override {
    screen_.reset();
    while (!getModulManager().isEmpty()) getModulManager().popCommand();
    DialogFixture::TearDown();
  }

  void Open() { screen_ = std::make_unique<TTropiesScreen>(); }

  // The screen in the real loop, the mouse on no trophy unless told.
  bool RunUntil(const std::function<bool()>& done, int x = kAwayX, int y = kAwayY,
                bool left = false, int limit = 600) {
    return RunModuleUntil(*screen_, done, x, y, left, limit);
  }
  bool RunFrames(int n, int x = kAwayX, int y = kAwayY, bool left = false) {
    // Counts down once per call of the condition, so n = 3 stops on the third call, and n = 0
    // stops on the first, just as 1 does.
    int left_frames = n;
    return RunUntil([&] { return --left_frames <= 0; }, x, y, left);
  }
  bool RunToState(State wanted, int x = kAwayX, int y = kAwayY) {
    return RunUntil([&] { return screen_->getState() == wanted; }, x, y);
  }
  // A press of the left button (the pick and continue actions fire on it), then its release.
  void ClickAt(int x, int y) {
    // Begins and ends with the button up, so two clicks in a row are two presses and not one long
    // hold.
    RunFrames(3, x, y, false);
    RunFrames(2, x, y, true);
    RunFrames(2, x, y, false);
  }

  TRV_GUIelement& Element(int id) const { return *screen_->getGroup().Get(id); }
  bool ImageShown(int t) const { return Element(TTropiesScreen::kFirstImage + t).IsVisible(); }
  bool BackEnabled() const { return Element(TTropiesScreen::kBackButton).IsEnabled(); }

  T_TamberlinProfile* profile_ = nullptr;
  std::unique_ptr<TTropiesScreen> screen_;
};

TEST_F(TrophiesScreen, WithNothingPendingTheCabinetOpensAtOnceShowingTheOwnedTrophies) {
  profile_->trophies[3] = 1;
  profile_->trophies[14] = 1;
  Open();
  ASSERT_TRUE(RunToState(State::Normal));
  for (int t = 0; t < TTropiesScreen::kTrophies; ++t) {
    EXPECT_EQ(ImageShown(t), t == 3 || t == 14) << "trophy " << t;
  }
  EXPECT_TRUE(BackEnabled());
  // The owned ones sparkle.
  EXPECT_TRUE(RunUntil([&] { return screen_->getSparkCount() > 0; }));
}

TEST_F(TrophiesScreen, TheDispatcherBuildsItAsModuleTen) {
  ModuleDispatcher dispatcher;
  dispatcher.startModule(MODULE_TROPHIES);
  EXPECT_NE(dynamic_cast<TTropiesScreen*>(dispatcher.getCurrentModule()), nullptr);
}

// Lua tables count from 1, so position 17 holds id 16, and the message must give the id. FAIL()
// does not raise a QError, so the catch cannot hide a screen that was built after all.
TEST_F(TrophiesScreen, AGroupWithoutOneOfItsElementsStopsTheScreenNamingIt) {
  RunGameLua("table.remove(trophies_screen.gui, 17)");  // the first hint, id 16
  try {
    Open();
    FAIL() << "built without its first hint";
  } catch (const QError& e) {
    EXPECT_STREQ(e.what(), "trophies_screen.gui has no element 16");
  }
}

// The profile keeps trophy 4 pending until the cabinet reaches Normal, so a presentation cut short
// would still have it to show. While the screen waits for input its image stays hidden although it
// is owned. Afterwards only the pending mark is cleared, not the ownership.
TEST_F(TrophiesScreen, ANewTrophyIsPresentedAndOnlyClearedOnceItIsInItsNiche) {
  profile_->trophies[4] = 1;  // the game marks it owned when it awards it
  profile_->new_trophy = 4;
  Open();
  ASSERT_TRUE(RunToState(State::NewTrophyInput));
  EXPECT_FALSE(ImageShown(4));
  EXPECT_FALSE(BackEnabled());
  EXPECT_EQ(profile_->new_trophy, 4);
  EXPECT_EQ(screen_->getSparkCount(), 0u);  // the pending trophy does not sparkle

  // Any button sends it to its niche.
  ClickAt(kAwayX, kAwayY);
  EXPECT_NE(screen_->getState(), State::NewTrophyInput);
  EXPECT_EQ(profile_->new_trophy, 4);
  ASSERT_TRUE(RunToState(State::Normal));
  EXPECT_TRUE(ImageShown(4));
  EXPECT_TRUE(BackEnabled());
  EXPECT_EQ(profile_->new_trophy, -1);
  EXPECT_EQ(screen_->getNewTrophy(), -1);
  EXPECT_EQ(profile_->trophies[4], 1);
}

// Valid pending values are 0 to 14, with -1 for none; 15 is the first past the end. Both checks on
// new_trophy come before a frame has run, so building the screen must do the clearing.
TEST_F(TrophiesScreen, ANewTrophyOutOfRangeMeansNoneAndIsCleared) {
  for (int pending : {15, 16, 1000, -2, -1000}) {
    profile_->trophies.fill(0);
    profile_->trophies[0] = 1;
    profile_->new_trophy = pending;
    Open();
    EXPECT_EQ(screen_->getNewTrophy(), -1) << pending;
    EXPECT_EQ(profile_->new_trophy, -1) << pending;
    ASSERT_TRUE(RunToState(State::Normal)) << pending;
    EXPECT_TRUE(BackEnabled()) << pending;
    EXPECT_TRUE(ImageShown(0)) << pending;
    for (int t = 1; t < TTropiesScreen::kTrophies; ++t) EXPECT_FALSE(ImageShown(t)) << pending;
    // Destroyed here because the next Open() would otherwise build the new screen while the old
    // one still existed.
    screen_.reset();
  }
}

TEST_F(TrophiesScreen, AnOwnedTrophyIsEnlargedAndAnyButtonSendsItBackAnOtherDoesNothing) {
  profile_->trophies[7] = 1;
  Open();
  ASSERT_TRUE(RunToState(State::Normal));

  // Not owned: its hint shows while the cursor rests on it, and a click does nothing.
  RunFrames(3, TrophyX(2), TrophyY(2));
  EXPECT_TRUE(Element(TTropiesScreen::kFirstHint + 2).IsVisible());
  ClickAt(TrophyX(2), TrophyY(2));
  EXPECT_EQ(screen_->getState(), State::Normal);
  EXPECT_TRUE(BackEnabled());
  RunFrames(3, kAwayX, kAwayY);
  EXPECT_FALSE(Element(TTropiesScreen::kFirstHint + 2).IsVisible());

  ClickAt(TrophyX(7), TrophyY(7));
  EXPECT_EQ(screen_->getEnlargedTrophy(), 7);
  EXPECT_FALSE(ImageShown(7));
  EXPECT_FALSE(BackEnabled());
  EXPECT_FALSE(Element(TTropiesScreen::kFirstHint + 7).IsVisible());
  ASSERT_TRUE(RunToState(State::TrophyLargeStay, TrophyX(7), TrophyY(7)));
  EXPECT_FALSE(ImageShown(7));

  // Any button sends it back.
  RunFrames(2, kAwayX, kAwayY);
  // Clicked far from the trophy, as its return must not depend on where the cursor is.
  ClickAt(kAwayX, kAwayY);
  ASSERT_TRUE(RunToState(State::Normal));
  EXPECT_TRUE(ImageShown(7));
  EXPECT_TRUE(BackEnabled());
  EXPECT_TRUE(getModulManager().isEmpty());  // still on the screen
}

TEST_F(TrophiesScreen, TheBackButtonFadesOutAndHandsOverToTheReturnModule) {
  // Differs from the main menu set in SetUp, so the last command proves that the profile's value
  // is used.
  profile_->returnModule = MODULE_GAME;
  Open();
  ASSERT_TRUE(RunToState(State::Normal));
  TRV_GUIelement& back = Element(TTropiesScreen::kBackButton);
  const int x = back.GetScreenX() + 100, y = back.GetScreenY() + 25;
  RunFrames(12, x, y, false);
  RunFrames(12, x, y, true);
  RunFrames(4, x, y, false);
  ASSERT_TRUE(RunUntil([] { return !getModulManager().isEmpty(); }));
  // The cabinet is destroyed first, then the return module is made current. No create command is
  // queued, so that module must exist already.
  EXPECT_EQ(getModulManager().popCommand(),
            std::make_pair(int{CMD_DESTROY_MODULE}, int{MODULE_TROPHIES}));
  EXPECT_EQ(getModulManager().popCommand(), std::make_pair(int{CMD_SET_CURRENT}, int{MODULE_GAME}));
  EXPECT_TRUE(getModulManager().isEmpty());
}

TEST_F(TrophiesScreen, TheExitDialogsYesSavesTheProfilesWithThePresentedTrophy) {
  createProfile("Ann");
  selectProfile("Ann");
  // Set after Ann is selected but through the pointer taken in SetUp, so that pointer must still
  // lead to the active profile.
  profile_->trophies[2] = 1;
  profile_->new_trophy = 2;
  Open();
  ASSERT_TRUE(RunToState(State::NewTrophyInput));
  // Asked during the presentation: the dialog opens but waits for the cabinet.
  EXPECT_FALSE(screen_->OnCloseRequest());
  ASSERT_NE(screen_->getExitWindow(), nullptr);
  EXPECT_TRUE(trophiesExitWindowOpen);
  // This click goes to the presentation, not to the waiting dialog. Reaching Normal before Yes is
  // what puts new_trophy = -1 in the saved file.
  ClickAt(kAwayX, kAwayY);
  ASSERT_TRUE(RunToState(State::Normal));
  EXPECT_EQ(profile_->new_trophy, -1);
  EXPECT_FALSE(BackEnabled());  // under the dialog

  // The reference is good only until Yes is handled and getExitWindow() turns null, so nothing
  // uses it after the click.
  QExitWindow& dialog = *screen_->getExitWindow();
  RunFrames(20);  // the dialog's opening
  TRV_GUIButton& yes = dialog.button(0);
  const int x = yes.GetScreenX() + 40, y = yes.GetScreenY() + 20;
  RunFrames(12, x, y, false);
  RunFrames(12, x, y, true);
  RunFrames(2, x, y, false);
  ASSERT_TRUE(RunUntil([] { return Q_QuitFlag; }));
  EXPECT_EQ(screen_->getExitWindow(), nullptr);
  EXPECT_FALSE(trophiesExitWindowOpen);
  const std::string saved = UserFile("profiles.lua");
  EXPECT_NE(saved.find("\"Ann\""), std::string::npos);
  EXPECT_NE(saved.find("new_trophy = -1;"), std::string::npos) << saved;
  EXPECT_NE(saved.find("trophies = { 0, 0, 1, 0,"), std::string::npos) << saved;
}

TEST_F(TrophiesScreen, ASecondCloseRequestWhileTheDialogIsOpenClosesTheProgram) {
  Open();
  ASSERT_TRUE(RunToState(State::Normal));
  EXPECT_FALSE(screen_->OnCloseRequest());
  // Returning true only permits closing: the quit flag is not set and the dialog stays open, so No
  // can still be answered below.
  EXPECT_TRUE(screen_->OnCloseRequest());
  // No: the dialog closes and the cabinet carries on.
  QExitWindow& dialog = *screen_->getExitWindow();
  RunFrames(20);
  TRV_GUIButton& no = dialog.button(1);
  const int x = no.GetScreenX() + 40, y = no.GetScreenY() + 20;
  RunFrames(12, x, y, false);
  RunFrames(12, x, y, true);
  RunFrames(2, x, y, false);
  ASSERT_TRUE(RunUntil([&] { return screen_->getExitWindow() == nullptr; }));
  EXPECT_FALSE(Q_QuitFlag);
  EXPECT_TRUE(BackEnabled());
  EXPECT_EQ(screen_->getState(), State::Normal);
}

}  // namespace
