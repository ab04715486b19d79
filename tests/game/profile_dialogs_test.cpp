// The player dialogs on the shipped data, driven by synthetic mouse and key events: a first
// player made from the name input, the window that cannot be left without a player, rows
// picked and chosen, rename onto an existing name, delete with its question, and names
// that are hostile to Lua and printf kept byte for byte through the input and profiles.lua.
#include "game/dialogs/profile_dialogs.h"

#include <gtest/gtest.h>

#include <lua.hpp>
#include <string>
#include <vector>

#include "engine/core/utf8.h"
#include "tests/game/dialog_fixture.h"
#include "tests/support/synthetic_input.h"

namespace {

using Names = std::vector<std::string>;

class ProfileDialogs : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    if (!started_) return;
    // The shipped profiles.lua holds none; each test makes its own players.
    ASSERT_TRUE(listProfiles().empty());
  }

  // One key pressed and released over two frames each, the window processed meanwhile.
  void Key(TRV_Window& w, SDL_Keycode sym, SDL_Scancode sc, bool shift = false) {
    if (shift) KeyEvent(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, true);
    KeyEvent(sym, sc, true);
    Frames(2, 0, 0, false, &w);
    KeyEvent(sym, sc, false);
    if (shift) KeyEvent(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, false);
    Frames(2, 0, 0, false, &w);
  }
  // Letters (capitals with Shift), digits and spaces, as the player types them.
  void Type(TRV_Window& w, const std::string& text) {
    for (char c : text) {
      if (c >= 'A' && c <= 'Z') {
        Key(w, c - 'A' + 'a', static_cast<SDL_Scancode>(SDL_SCANCODE_A + (c - 'A')), true);
      } else if (c >= 'a' && c <= 'z') {
        Key(w, c, static_cast<SDL_Scancode>(SDL_SCANCODE_A + (c - 'a')));
      } else if (c == ' ') {
        Key(w, SDLK_SPACE, SDL_SCANCODE_SPACE);
      } else if (c >= '1' && c <= '9') {
        Key(w, c, static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (c - '1')));
      }
    }
  }
  void Enter(TRV_Window& w) { Key(w, SDLK_RETURN, SDL_SCANCODE_RETURN); }
  void Backspace(TRV_Window& w) { Key(w, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE); }
  static void KeyEvent(SDL_Keycode sym, SDL_Scancode sc, bool down) { fixture::Key(down, sym, sc); }

  // A click on row i of the list (a little left of the text's centre).
  void ClickRow(QProfilesWindow& w, int row) {
    const auto [x, y] = w.rowPos(row);
    Click(w, {x - 40, y});
  }
  void DoubleClickRow(QProfilesWindow& w, int row) {
    const auto [x, y] = w.rowPos(row);
    for (int i = 0; i < 2; ++i) {
      Frames(2, x - 40, y, true, &w);
      Frames(2, x - 40, y, false, &w);
    }
  }
  // Lets the shared effects end twice over, so a closing child finishes and then an owner
  // that its answer closed.
  void Settle(TRV_Window& w) {
    PassEffectTime(w);
    PassEffectTime(w);
  }

  static void Reload() { loadProfiles(getGameLua().GetState(), getActiveProfile()); }
};

TEST_F(ProfileDialogs, WithNoPlayerTheNameInputOpensAndEscapeCannotLeave) {
  QProfilesWindow w;
  Show(w);
  QInputStringWindow& input = w.nameWindow();
  EXPECT_FALSE(input.IsFinished());
  EXPECT_EQ(input.field().Record().GetText(), "Player");
  EXPECT_TRUE(input.field().Record().IsEditing());

  Escape(w);  // cancels the name input only
  Settle(w);
  EXPECT_TRUE(input.IsFinished());
  EXPECT_FALSE(Answered(w));

  Frames(2, 0, 0, false, &w);
  Escape(w);  // the profiles window asks for a name again instead of closing
  Settle(w);
  EXPECT_FALSE(Answered(w));
  EXPECT_FALSE(input.IsFinished());
  EXPECT_EQ(input.field().Record().GetText(), "Player");

  // Blanks and Enter close the input and make nobody.
  Click(w, Inside(input.field()));
  EXPECT_EQ(input.field().Record().GetText(), "") << "a click on the suggested name clears it";
  Type(w, "   ");
  Enter(w);
  Settle(w);
  EXPECT_TRUE(input.IsFinished());
  EXPECT_TRUE(listProfiles().empty());
  EXPECT_FALSE(Answered(w));
}

TEST_F(ProfileDialogs, ATypedNameBecomesTheActivePlayerAndClosesTheWindow) {
  QProfilesWindow w;
  Show(w);
  QInputStringWindow& input = w.nameWindow();
  Click(w, Inside(input.field()));
  Type(w, "Ann 2");
  Click(w, Inside(input.field()));
  EXPECT_EQ(input.field().Record().GetText(), "Ann 2") << "a click on a typed name keeps it";
  Enter(w);
  Settle(w);
  EXPECT_EQ(listProfiles(), Names{"Ann 2"});
  EXPECT_EQ(getActiveProfileName(), "Ann 2");
  EXPECT_EQ(w.selectedName(), "Ann 2");
  EXPECT_TRUE(w.IsFinished());
  EXPECT_EQ(w.GetResult(nullptr), TRV_WIN_RESULT_NONE);
}

TEST_F(ProfileDialogs, CreatingTheActiveNameAgainGivesAFreshPlayer) {
  createProfile("Bob");
  selectProfile("Bob");
  getActiveProfile()->td_elements_collected = 700;
  QProfilesWindow w;
  Show(w);
  Click(w, Inside(w.button(QProfilesWindow::kNew)));
  QInputStringWindow& input = w.nameWindow();
  ASSERT_FALSE(input.IsFinished());
  Click(w, Inside(input.field()));
  Type(w, "Bob");
  Enter(w);
  Settle(w);
  EXPECT_EQ(listProfiles(), Names{"Bob"});
  EXPECT_EQ(getActiveProfile()->td_elements_collected, 0);
}

TEST_F(ProfileDialogs, RowsArePickedByClickAndChosenByDoubleClick) {
  for (const char* name : {"Ann", "Bob", "Cid"}) createProfile(name);
  selectProfile("Ann");
  QProfilesWindow w;
  Show(w);
  EXPECT_EQ(w.selectedName(), "Ann");
  const int y0 = w.rowPos(0).second;
  // Row i's band runs half a row above and below its text's line.
  EXPECT_EQ(w.rowAt(y0), 0);
  EXPECT_EQ(w.rowAt(y0 + 15), 0);
  EXPECT_EQ(w.rowAt(y0 + 16), 1);
  EXPECT_EQ(w.rowAt(w.rowPos(2).second + 15), 2);
  EXPECT_EQ(w.rowAt(w.rowPos(3).second), -1);

  ClickRow(w, 2);
  EXPECT_EQ(w.selectedName(), "Cid");
  EXPECT_EQ(getActiveProfileName(), "Ann") << "a single click only selects";
  DoubleClickRow(w, 1);
  Settle(w);
  EXPECT_TRUE(w.IsFinished());
  EXPECT_EQ(w.GetResult(nullptr), TRV_WIN_RESULT_PROFILE);
  EXPECT_EQ(getActiveProfileName(), "Bob");
}

TEST_F(ProfileDialogs, WithSevenPlayersNewDoesNothing) {
  for (int i = 1; i <= MAX_PROFILES; ++i) createProfile("P" + std::to_string(i));
  QProfilesWindow w;
  Show(w);
  Click(w, Inside(w.button(QProfilesWindow::kNew)));
  Escape(w);
  Settle(w);
  EXPECT_TRUE(w.IsFinished()) << "no name input was in the way";
  EXPECT_EQ(w.GetResult(nullptr), TRV_WIN_RESULT_CANCEL);
}

TEST_F(ProfileDialogs, RenamingOntoAnotherPlayersNameReplacesThatPlayer) {
  createProfile("Amy");
  createProfile("Bob");
  selectProfile("Amy");
  getActiveProfile()->td_elements_collected = 500;
  selectProfile("Bob");
  QProfilesWindow w;
  Show(w);
  ClickRow(w, 0);
  ASSERT_EQ(w.selectedName(), "Amy");
  Click(w, Inside(w.button(QProfilesWindow::kRename)));
  QInputStringWindow& input = w.nameWindow();
  EXPECT_EQ(input.field().Record().GetText(), "Amy");
  for (int i = 0; i < 3; ++i) Backspace(w);
  Type(w, "Bob");
  Enter(w);
  Settle(w);
  EXPECT_FALSE(Answered(w)) << "renaming keeps the window open";
  EXPECT_EQ(listProfiles(), Names{"Bob"});
  EXPECT_EQ(w.selectedName(), "Bob");
  // The active player is now the renamed one, with its own progress.
  EXPECT_EQ(getActiveProfileName(), "Bob");
  EXPECT_EQ(getActiveProfile()->td_elements_collected, 500);
}

TEST_F(ProfileDialogs, DeletingAsksFirstThenSelectsTheOldestAndSaves) {
  for (const char* name : {"Amy", "Bob", "Cid"}) createProfile(name);
  selectProfile("Cid");
  QProfilesWindow w;
  Show(w);
  QDeletePlayerWindow& question = w.deleteWindow();

  Click(w, Inside(w.button(QProfilesWindow::kDelete)));
  EXPECT_EQ(question.text(1).GetText(), "Cid");
  Click(w, Inside(question.button(1)));  // keep
  Settle(w);
  EXPECT_EQ(listProfiles().size(), 3u);

  Click(w, Inside(w.button(QProfilesWindow::kDelete)));
  Click(w, Inside(question.button(0)));
  Settle(w);
  EXPECT_EQ(listProfiles(), (Names{"Amy", "Bob"}));
  EXPECT_EQ(getActiveProfileName(), "Amy");
  EXPECT_EQ(w.selectedName(), "Amy");
  EXPECT_EQ(UserFile("profiles.lua").find("Cid"), std::string::npos);
  EXPECT_NE(UserFile("profiles.lua").find("ACTIVE_PROFILE = \"Amy\""), std::string::npos);

  for (int left = 2; left > 0; --left) {
    Click(w, Inside(w.button(QProfilesWindow::kDelete)));
    Click(w, Inside(question.button(0)));
    Settle(w);
  }
  EXPECT_TRUE(listProfiles().empty());
  EXPECT_EQ(w.selectedName(), "");
  EXPECT_FALSE(Answered(w));
}

// Names from a hand-edited or shared profiles.lua reach the name input through rename; the
// keyboard itself types only letters, digits, minus and space. Whatever the bytes, the name
// comes back from the saved file as it was typed, and nothing in it runs.
TEST_F(ProfileDialogs, HostileNamesSurviveTheInputAndTheSavedFile) {
  const std::string kLong = "Zo\xC3\xAB" + std::string(296, 'w') + "!";
  const std::string names[] = {
      "say \"hi\" 'there'",
      "%n%s%d%%",
      "back\\slash\\",
      "]] = nil; os.exit() --",
      "\"] = nil; os.exit(1) --",
      kLong,
      "J\xC3\xB6rg \xC3\x85ngstr\xC3\xB6m \xE6\x9D\x8E",
  };
  for (const std::string& hostile : names) {
    SCOPED_TRACE(hostile.substr(0, 40));
    for (const std::string& n : listProfiles()) deleteProfile(n);
    createProfile("Amy");
    createProfile(hostile);
    selectProfile(hostile);
    QProfilesWindow w;
    Show(w);
    ASSERT_EQ(w.selectedName(), hostile);
    Click(w, Inside(w.button(QProfilesWindow::kRename)));
    QInputStringWindow& input = w.nameWindow();
    // The field holds at most 99 bytes, cut before a character, never inside one.
    const std::string shown = input.field().Record().GetText();
    ASSERT_EQ(shown, hostile.substr(0, UTF8_WholePrefix(hostile.data(), hostile.size(), 99)));
    Backspace(w);
    Enter(w);
    Settle(w);
    std::string expected = shown;
    expected.resize(UTF8_WholePrefix(shown.data(), shown.size(), shown.size() - 1));
    ASSERT_EQ(getActiveProfileName(), expected);

    saveProfiles();
    Reload();
    EXPECT_EQ(listProfiles(), (Names{"Amy", expected}));
    EXPECT_EQ(getActiveProfileName(), expected);
  }
}

}  // namespace
