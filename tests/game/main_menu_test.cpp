/*
 * Drives a real T_MainMenu frame by frame with synthetic mouse and key input, then checks its
 * state, its open window, the player profile and the commands it pushes into the shared module
 * queue. A test prepares the profile, builds a menu with Open or directly, acts through
 * ClickButton or PressKey and runs frames until a condition holds. The queue, the active profile
 * and highScoreEntryPending live outside the menu, so SetUp and TearDown bring them to a known
 * state. What a menu should find at start-up has to be set before it is built.
 */
#include "game/screens/main_menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/media/screen_transition.h"
#include "game/app/module_dispatcher.h"
#include "game/core/module_manager.h"
#include "game/dialogs/high_scores.h"
#include "tests/game/dialog_fixture.h"

namespace {

namespace names = data_names;
using Commands = std::vector<std::pair<int, int>>;

constexpr int kAwayX = 400, kAwayY = 590;

class MainMenu : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    // Without a started engine there is no profile to prepare, so the rest is skipped.
    if (!started_) return;
    SCRCONV_Init();
    profile_ = getActiveProfile();
    profile_->name = "Ann";
    // With help on, Story would open the help window instead of fading out at once.
    profile_->showHelp = false;
    profile_->returnModule = MODULE_GAME;
    // The last two values are max_accessible_level and current_level, so both begin at 1.
    profile_->records[GAMETYPE_STORY] = {3, 0, 0, 1, 1};
    profile_->setGameMode(GAMETYPE_STORY);
    highScoreEntryPending = false;
    DrainQueue();
  }

  void TearDown() override {
    // The menu goes before the base fixture tears down the engine it runs on.
    menu_.reset();
    DrainQueue();
    highScoreEntryPending = false;
    DialogFixture::TearDown();
  }

  static Commands DrainQueue() {
    // The loop asks isEmpty because popping an empty queue gives {0, 0} rather than failing.
    Commands out;
    while (!getModulManager().isEmpty()) out.push_back(getModulManager().popCommand());
    return out;
  }

  // The menu in the real loop, the mouse away from every button unless told.
  bool RunUntil(const std::function<bool()>& done, int x = kAwayX, int y = kAwayY,
                bool left = false, int limit = 600) {
    return RunModuleUntil(*menu_, done, x, y, left, limit);
  }
  void RunFrames(int n, int x = kAwayX, int y = kAwayY, bool left = false) {
    // The condition is itself the counter: with n = 4 it turns true at its fourth call. RunUntil's
    // default limit still applies.
    int left_frames = n;
    RunUntil([&] { return --left_frames <= 0; }, x, y, left);
  }

  // The menu built and faded in, its mode buttons in place.
  void Open() {
    // The new menu is constructed before the assignment destroys the old one, so for a moment two
    // exist when a test calls Open again.
    menu_ = std::make_unique<T_MainMenu>();
    // MAIN alone is too early, as the buttons are in place only at sub-step 2. A failed ASSERT
    // here leaves Open but not the calling test.
    ASSERT_TRUE(RunUntil([&] {
      return menu_->getState() == T_MainMenu::MAIN && menu_->getSubStep() == 2;
    }));
  }
  // Eight frames in all: four hovering so the button sees the pointer, two pressed, two released
  // at the same point.
  void ClickAt(int x, int y) {
    RunFrames(4, x, y, false);
    RunFrames(2, x, y, true);
    RunFrames(2, x, y, false);
  }
  void ClickButton(const char* name) {
    // The position is read at the moment of the click, since the groups slide; the point 40, 20
    // from the corner has to lie inside the button.
    TRV_GUIButton& b = menu_->button(name);
    ClickAt(b.GetScreenX() + 40, b.GetScreenY() + 20);
  }
  // Runs until the menu has queued its commands (it then stands in its fade-in state).
  Commands LeaveAndCollect() {
    // If nothing is queued in time, this records a failure and the caller gets an empty list.
    EXPECT_TRUE(RunUntil([] { return !getModulManager().isEmpty(); }));
    return DrainQueue();
  }
  // A key pressed and released over a few frames.
  void PressKey(SDL_Keycode sym, SDL_Scancode code, bool shift = false) {
    // Shift goes down before the letter and comes up after it, so the letter is typed while it is
    // held.
    if (shift) fixture::Key(true, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT);
    fixture::Key(true, sym, code);
    RunFrames(2);
    fixture::Key(false, sym, code);
    if (shift) fixture::Key(false, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT);
    RunFrames(2);
  }
  void TypeLetters(const std::string& text) {
    for (char c : text) {
      if (c == ' ') {
        PressKey(SDLK_SPACE, SDL_SCANCODE_SPACE);
      } else {
        const bool upper = c >= 'A' && c <= 'Z';
        const char lower = upper ? static_cast<char>(c - 'A' + 'a') : c;
        // SDL's letter scancodes run from A to Z without gaps: 'B' becomes 'b', offset 1, pressed
        // with shift. Only letters and spaces can be typed this way.
        PressKey(lower, static_cast<SDL_Scancode>(SDL_SCANCODE_A + (lower - 'a')), upper);
      }
    }
  }
  void ClearEdit() {
    // Needs an edit on the screen. "Ann" takes three presses of four frames each.
    while (!menu_->getNameEdit()->Record().GetText().empty()) {
      PressKey(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
    }
  }

  // Not owned: this is the active profile itself, so changes made here are what the menu sees.
  T_TamberlinProfile* profile_ = nullptr;
  std::unique_ptr<T_MainMenu> menu_;
};

TEST_F(MainMenu, TheDispatcherBuildsItAsModuleOneWithEveryGroupAboveTheScreen) {
  ModuleDispatcher dispatcher;
  dispatcher.startModule(MODULE_MAINMENU);
  // The dispatcher owns this menu, so menu_ stays null in this test.
  auto* menu = dynamic_cast<T_MainMenu*>(dispatcher.getCurrentModule());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->getState(), T_MainMenu::FADE_IN);
  // GetY is the resting place and GetScreenY the current one: a button resting at 450 would stand
  // at -150 here.
  for (const char* name : {names::kMainMenuStory, names::kMainMenuWallpapers,
                           names::kMainMenuOptionsOk, names::kMainMenuHighScoresOk}) {
    TRV_GUIButton& b = menu->button(name);
    EXPECT_EQ(b.GetScreenY(), static_cast<int>(b.GetY()) - 600) << name;
  }
  // Placing again with the same offset does not move them further.
  menu->placeModeButtons();
  EXPECT_EQ(menu->button(names::kMainMenuStory).GetScreenY(),
            static_cast<int>(menu->button(names::kMainMenuStory).GetY()) - 600);
}

// Each way out of the menu: the commands queued after the fade, whether the menu is kept, the
// mode chosen and the module the next screen returns to.
TEST_F(MainMenu, EachModeButtonQueuesItsModuleCommands) {
  profile_->records[GAMETYPE_STORY].max_accessible_level = 50;  // endless open
  struct Case {
    const char* button;
    Commands commands;
    int gameMode;
    int returnModule;
  };
  // Story and Endless destroy the menu, module 1, before creating the next module. Trophies and
  // Wallpapers leave it alive and name it as the module to return to.
  const Case cases[] = {
      {names::kMainMenuStory, {{CMD_DESTROY_MODULE, 1}, {CMD_CREATE_MODULE, 2}, {CMD_SET_CURRENT, 2}},
       GAMETYPE_STORY, MODULE_GAME},
      {names::kMainMenuEndless, {{CMD_DESTROY_MODULE, 1}, {CMD_CREATE_MODULE, 7}, {CMD_SET_CURRENT, 7}},
       GAMETYPE_ENDLESS, MODULE_GAME},
      {names::kMainMenuTrophies, {{CMD_CREATE_MODULE, 10}, {CMD_SET_CURRENT, 10}}, GAMETYPE_STORY,
       MODULE_MAINMENU},
      {names::kMainMenuWallpapers, {{CMD_CREATE_MODULE, 11}, {CMD_SET_CURRENT, 11}}, GAMETYPE_STORY,
       MODULE_MAINMENU},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // The Endless row leaves another mode behind and the Trophies row another return module, which
    // would otherwise carry over into the next row.
    profile_->setGameMode(GAMETYPE_STORY);
    profile_->returnModule = MODULE_GAME;
    Open();
    ClickButton(c.button);
    EXPECT_EQ(menu_->getState(), T_MainMenu::FADE_OUT);
    EXPECT_EQ(LeaveAndCollect(), c.commands);
    EXPECT_EQ(menu_->getState(), T_MainMenu::FADE_IN);  // as it is when made current again
    EXPECT_EQ(profile_->gameMode, c.gameMode);
    EXPECT_EQ(profile_->returnModule, c.returnModule);
  }
}

TEST_F(MainMenu, TheEndlessButtonOnlyShowsItsDialogBeforeTheOpeningLevel) {
  // The limit comes from the game data, and the test takes the levels on both sides of it.
  const int openLevel = getGameLua().Get(names::kEndlessOpenLevel).ToInt();
  profile_->records[GAMETYPE_STORY].max_accessible_level = openLevel - 1;
  Open();
  EXPECT_FALSE(menu_->isEndlessOpen());
  ClickButton(names::kMainMenuEndless);
  EXPECT_EQ(menu_->getOpenWindow(), &menu_->endlessClosedWindow());
  EXPECT_EQ(menu_->getState(), T_MainMenu::MAIN);
  EXPECT_EQ(profile_->gameMode, GAMETYPE_STORY);
  // Long enough for a fade begun by mistake to show itself in the queue.
  RunFrames(30);
  EXPECT_TRUE(DrainQueue().empty());

  // The same menu answers differently at once, so the level is read from the profile at each call.
  profile_->records[GAMETYPE_STORY].max_accessible_level = openLevel;
  EXPECT_TRUE(menu_->isEndlessOpen());
}

TEST_F(MainMenu, AFinishedRunStartsAfreshAndAResumedOneIsKept) {
  // No lives left marks the run as finished: life and score return to the defaults, while levels 7
  // and 5 are kept.
  profile_->records[GAMETYPE_STORY] = {0, 900, 0, 7, 5};
  const GameModeData fresh = getDefaultProfile()->records[GAMETYPE_STORY];
  Open();
  ClickButton(names::kMainMenuStory);
  const GameModeData& story = profile_->records[GAMETYPE_STORY];
  EXPECT_EQ(story.life, fresh.life);
  EXPECT_EQ(story.score, fresh.score);
  EXPECT_EQ(story.max_accessible_level, 7);
  EXPECT_EQ(story.current_level, 5);

  // Endless differs from Story: a finished run also drops from level 9 to 1. With two lives left,
  // the record stays exactly as it was.
  for (const auto& [before, after] :
       {std::pair<GameModeData, GameModeData>{{0, 500, 3, 9, 9}, {1, 0, 0, 1, 1}},
        std::pair<GameModeData, GameModeData>{{2, 500, 3, 9, 8}, {2, 500, 3, 9, 8}}}) {
    profile_->records[GAMETYPE_STORY].max_accessible_level = 50;
    profile_->records[GAMETYPE_ENDLESS] = before;
    // Set so that the check below can see it cleared, for a resumed run as well as a new one.
    profile_->timeless = 1;
    Open();
    ClickButton(names::kMainMenuEndless);
    const GameModeData& endless = profile_->records[GAMETYPE_ENDLESS];
    EXPECT_EQ(endless.life, after.life);
    EXPECT_EQ(endless.score, after.score);
    EXPECT_EQ(endless.max_accessible_level, after.max_accessible_level);
    EXPECT_EQ(endless.current_level, after.current_level);
    EXPECT_EQ(profile_->timeless, 0);
  }
}

TEST_F(MainMenu, StoryWithHelpOnFadesOnlyOnceTheHelpWindowHasClosed) {
  profile_->showHelp = true;
  Open();
  ClickButton(names::kMainMenuStory);
  EXPECT_EQ(menu_->getOpenWindow(), &menu_->helpWindow());
  // The open window has to hold back the fade; only closing it with Escape lets the commands
  // through.
  RunFrames(60);
  EXPECT_TRUE(DrainQueue().empty());
  PressKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  const Commands toMap = {{CMD_DESTROY_MODULE, 1}, {CMD_CREATE_MODULE, 2}, {CMD_SET_CURRENT, 2}};
  EXPECT_EQ(LeaveAndCollect(), toMap);
}

TEST_F(MainMenu, APlayerWithoutANameIsAskedForOne) {
  profile_->name.clear();
  // Open is not used, because the wait is for the profiles dialog and not for the mode buttons.
  menu_ = std::make_unique<T_MainMenu>();
  EXPECT_TRUE(RunUntil([&] { return menu_->getOpenWindow() == &menu_->profilesWindow(); }));
  EXPECT_EQ(menu_->button(names::kMainMenuPlayerLines[2]).Record().GetCaption(),
            std::string("No player yet."));
}

TEST_F(MainMenu, ACloseRequestOpensTheExitDialogAndASecondOneCloses) {
  Open();
  // False refuses the close and asks the player; true, given while the exit dialog is open, lets
  // it happen.
  EXPECT_FALSE(menu_->OnCloseRequest());
  EXPECT_EQ(menu_->getOpenWindow(), &menu_->exitWindow());
  EXPECT_TRUE(menu_->OnCloseRequest());
  // Over another dialog the first request still asks.
  Open();
  ClickButton(names::kMainMenuHelp);
  ASSERT_EQ(menu_->getOpenWindow(), &menu_->helpWindow());
  EXPECT_FALSE(menu_->OnCloseRequest());
  EXPECT_EQ(menu_->getOpenWindow(), &menu_->exitWindow());
  EXPECT_FALSE(Q_QuitFlag);
}

TEST_F(MainMenu, OptionsAndHighScoresSlideTheirPanelsInAndEscapeBringsTheModesBack) {
  for (const char* name : {names::kMainMenuOptions, names::kMainMenuHighScores}) {
    SCOPED_TRACE(name);
    Open();
    ClickButton(name);
    // This compares addresses, not text, which works because the loop takes its names from the
    // same constants.
    const int panel = name == names::kMainMenuOptions ? T_MainMenu::OPTIONS : T_MainMenu::HIGH_SCORES;
    ASSERT_TRUE(RunUntil([&] { return menu_->getState() == panel; }));
    const char* ok = panel == T_MainMenu::OPTIONS ? names::kMainMenuOptionsOk
                                                  : names::kMainMenuHighScoresOk;
    // The state changes before the panel arrives, so this waits until the sliding offset is gone.
    ASSERT_TRUE(RunUntil([&] {
      TRV_GUIButton& b = menu_->button(ok);
      return b.GetScreenY() == static_cast<int>(b.GetY());
    }));
    RunFrames(3);
    PressKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(RunUntil([&] { return menu_->getState() == T_MainMenu::MAIN; }));
  }
}

// A finished game's score: the panel opens with an edit on its row; Return with a blank name
// keeps the edit, Return with a name stores it, quoted into the table's Lua.
TEST_F(MainMenu, APendingScoreIsNamedInTheHighScoreTable) {
  // The mode comes first because getModeRecord then gives the Endless record to put the score in.
  profile_->setGameMode(GAMETYPE_ENDLESS);
  profile_->getModeRecord()->score = 2000000000;  // above any shipped score: place 0
  highScoreEntryPending = true;
  menu_ = std::make_unique<T_MainMenu>();
  ASSERT_TRUE(RunUntil([&] { return menu_->getNameEdit() != nullptr; }));
  // Flag and score are used up once the edit appears, so a later menu would not enter the same
  // score again.
  EXPECT_FALSE(highScoreEntryPending);
  EXPECT_EQ(profile_->getModeRecord()->score, 0);
  EXPECT_EQ(menu_->getShownMode(), GAMETYPE_ENDLESS);
  // The list is locked while a name is being typed, so the shown table cannot change under the
  // edit.
  EXPECT_FALSE(menu_->modeList().IsEnabled());
  EXPECT_EQ(menu_->getNameEdit()->Record().GetText(), "Ann");
  // The row is already in the table with an empty name. Tables are numbered one above their game
  // mode.
  EXPECT_EQ(HighScores::read(GAMETYPE_ENDLESS + 1).at(0).name, "");
  RunFrames(90);  // the panel in place

  ClearEdit();
  TypeLetters("  ");
  PressKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
  ASSERT_NE(menu_->getNameEdit(), nullptr) << "a blank name was taken";

  ClearEdit();
  TypeLetters("Bo X");
  PressKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
  EXPECT_EQ(menu_->getNameEdit(), nullptr);
  EXPECT_TRUE(menu_->modeList().IsEnabled());
  const std::vector<HighScoreEntry> table = HighScores::read(GAMETYPE_ENDLESS + 1);
  EXPECT_EQ(table.at(0).name, "Bo X");
  EXPECT_EQ(table.at(0).score, 2000000000);
}

TEST_F(MainMenu, OkStoresTheNameEvenWhenEmptyAndAScoreOffTheTableShowsNoEdit) {
  profile_->getModeRecord()->score = 2000000000;
  highScoreEntryPending = true;
  menu_ = std::make_unique<T_MainMenu>();
  ASSERT_TRUE(RunUntil([&] { return menu_->getNameEdit() != nullptr; }));
  RunFrames(90);
  ClearEdit();
  // Unlike Return, OK accepts a blank name and closes the edit.
  ClickButton(names::kMainMenuHighScoresOk);
  EXPECT_EQ(menu_->getNameEdit(), nullptr);
  EXPECT_EQ(HighScores::read(GAMETYPE_STORY + 1).at(0).name, "");

  menu_.reset();
  profile_->getModeRecord()->score = -1;  // below every place
  highScoreEntryPending = true;
  menu_ = std::make_unique<T_MainMenu>();
  // No edit will come for this score, so the wait is for the panel's state instead.
  ASSERT_TRUE(RunUntil([&] { return menu_->getState() == T_MainMenu::HIGH_SCORES; }));
  RunFrames(5);
  EXPECT_EQ(menu_->getNameEdit(), nullptr);
  EXPECT_FALSE(highScoreEntryPending);
  // The score is cleared even though it earned no place.
  EXPECT_EQ(profile_->getModeRecord()->score, 0);
}

}  // namespace
