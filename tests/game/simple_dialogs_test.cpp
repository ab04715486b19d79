// The game's small dialogs on the shipped data, answered by synthetic mouse and keyboard
// input: which button gives which result, on the press or only on the released event,
// Escape, the exit dialog's dog and what confirming an exit does, message lines, and the
// shared opening effect.
#include "game/dialogs/simple_dialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <lua.hpp>
#include <memory>

#include "game/dialogs/exit_window.h"
#include "game/dialogs/ingame_window.h"
#include "game/dialogs/message_window.h"
#include "tests/game/dialog_fixture.h"

namespace {

using Trigger = ChoiceDialog::Trigger;
using Factory = std::function<std::unique_ptr<ChoiceDialog>()>;

// The lambda names the concrete type while Factory returns the base class, so the tests can build
// a dialog from a table row. Each call gives a new object, owned by the caller.
template <class T>
Factory Make() {
  return [] { return std::make_unique<T>(); };
}

struct Dialog {
  const char* name;
  Factory make;
};

// The names are lookup keys as well as trace labels: the button table in the first test finds its
// dialog by them, so a rename here has to be made there too.
const Dialog kDialogs[] = {
    {"exit", Make<QExitWindow>()},          {"message", Make<QMessageWindow>()},
    {"lose life", Make<QLoseLifeWindow>()}, {"endless closed", Make<QEndlessCloedWindow>()},
    {"mosaic", Make<QMosaicWindow>()},      {"wallpaper", Make<QConfirmWallpaperSetWindow>()},
    {"abort", Make<TAbortWindow>()},
};

class SimpleDialogs : public DialogFixture {};

TEST_F(SimpleDialogs, EachButtonAnswersOnThePressOrOnlyOnItsReleasedEvent) {
  // Indexes for button(): in the dialogs with two buttons the confirming one is 0 and the refusing
  // one 1. The one-button rows use a plain 0.
  enum { kYes, kNo };
  const struct {
    const char* dialog;
    size_t button;
    Trigger trigger;
    int result;
  } cases[] = {
      {"exit", kYes, Trigger::Click, 3},      {"exit", kNo, Trigger::Click, 4},
      {"message", 0, Trigger::Click, 0},      {"lose life", kYes, Trigger::Press, 3},
      {"lose life", kNo, Trigger::Click, 4},  {"endless closed", 0, Trigger::Press, 0},
      {"mosaic", kYes, Trigger::Click, 3},    {"mosaic", kNo, Trigger::Click, 4},
      {"wallpaper", kYes, Trigger::Press, 3}, {"wallpaper", kNo, Trigger::Click, 4},
      {"abort", kYes, Trigger::Press, 3},     {"abort", kNo, Trigger::Click, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.dialog) + " button " + std::to_string(c.button));
    const Dialog* d = nullptr;
    // A mismatch keeps d as it was, so the scan ends on the matching entry. The name must be in
    // kDialogs, because d is dereferenced on the next line.
    for (const Dialog& each : kDialogs) d = std::string(each.name) == c.dialog ? &each : d;
    std::unique_ptr<ChoiceDialog> dialog = d->make();
    Show(*dialog);
    const auto at = Inside(dialog->button(c.button));
    Press(*dialog, at);
    // This checks both ways: a Press row must have its answer already, a Click row must not have
    // one before the release below.
    EXPECT_EQ(Answered(*dialog), c.trigger == Trigger::Press) << "while the button is held";
    Release(*dialog, at);
    EXPECT_TRUE(Answered(*dialog));
    PassEffectTime(*dialog);
    EXPECT_TRUE(dialog->IsFinished());
    EXPECT_EQ(dialog->GetResult(nullptr), c.result);
  }
}

TEST_F(SimpleDialogs, EscapeCancelsEveryDialog) {
  // The loop takes in the one-button dialogs too, so Escape has to cancel even where there is no
  // "no" button to stand for it.
  for (const Dialog& d : kDialogs) {
    SCOPED_TRACE(d.name);
    std::unique_ptr<ChoiceDialog> dialog = d.make();
    Show(*dialog);
    Escape(*dialog);
    PassEffectTime(*dialog);
    EXPECT_TRUE(dialog->IsFinished());
    EXPECT_EQ(dialog->GetResult(nullptr), TRV_WIN_RESULT_CANCEL);
  }
}

TEST_F(SimpleDialogs, LeavingAHeldButtonIsItsReleasedEvent) {
  QExitWindow exit;
  Show(exit);
  Press(exit, Inside(exit.button(1)));
  Frames(kSettleFrames, 400, 40, true, &exit);  // dragged off "no", still held
  EXPECT_TRUE(Answered(exit));
  PassEffectTime(exit);
  // This is the result a full click on the same button gives, the 4 in the exit dialog's "no" row
  // of the first test.
  EXPECT_EQ(exit.GetResult(nullptr), TRV_WIN_RESULT_SECOND);
}

TEST_F(SimpleDialogs, TheDogLooksAtTheButtonUnderTheCursor) {
  QExitWindow exit;
  Show(exit);
  // What each mood draws where the first one's description places it in the window.
  std::unique_ptr<TRV_Sprite> moods[] = {MakeSprite("win_exit_sad_dog"),
                                         MakeSprite("win_exit_sad_dog_2"),
                                         MakeSprite("win_exit_sad_dog_3")};
  float pos[2];
  moods[0]->GetDrawXY(pos);
  const auto [sx, sy] = exit.GetStartXY();
  // All moods are drawn at the same place, so position cannot tell them apart. The texture
  // coordinates of the first vertex can, as they say which picture was used.
  auto texelOf = [](const platform::RecordedQuad& q) {
    return std::make_pair(q.v[0].tx, q.v[0].ty);
  };
  std::vector<std::pair<float, float>> texels;
  // Called only to throw away what was recorded so far. Without it the first mood's quads would
  // include earlier drawing and the size check of one would fail.
  Drawn();
  for (auto& m : moods) {
    m->Draw(sx + pos[0], sy + pos[1], 0.0f, 1.0f, 1.0f);
    const std::vector<platform::RecordedQuad> q = Drawn();
    ASSERT_EQ(q.size(), 1u);
    texels.push_back(texelOf(q[0]));
  }
  ASSERT_NE(texels[0], texels[1]);
  ASSERT_NE(texels[1], texels[2]);
  const struct {
    const char* where;
    std::pair<int, int> at;
    size_t mood;
  } cases[] = {
      {"over yes", Inside(exit.button(0)), 1},
      {"over no", Inside(exit.button(1)), 2},
      {"over the question", {sx + 160, sy + 130}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    // Three frames let the dog react to the new cursor position. Their quads are then discarded
    // and a single frame is measured, or the same dog would be counted several times.
    Frames(3, c.at.first, c.at.second, false, &exit);
    Drawn();
    Frame(c.at.first, c.at.second, false, false, &exit);
    int seen = 0;
    for (const platform::RecordedQuad& q : Drawn()) {
      if (static_cast<int>(q.v[0].x) == static_cast<int>(sx + pos[0]) &&
          static_cast<int>(q.v[0].y) == static_cast<int>(sy + pos[1]) &&
          texelOf(q) == texels[c.mood]) {
        ++seen;
      }
    }
    EXPECT_EQ(seen, 1) << "one dog, in this mood";
  }
}

TEST_F(SimpleDialogs, ConfirmingAnExitSavesProfilesAndScoresThenRaisesTheQuitFlag) {
  createProfile("Ann");
  selectProfile("Ann");
  HighScores::insert(1, 98765, "Ann");
  // Set by hand so that the check after confirmExit proves the flag is left alone: only the quit
  // flag may change.
  Q_RunningFlag = 1;
  confirmExit();
  EXPECT_TRUE(Q_QuitFlag);
  EXPECT_EQ(Q_RunningFlag, 1);
  EXPECT_NE(UserFile("profiles.lua").find("\"Ann\""), std::string::npos);
  EXPECT_NE(UserFile("highscores.lua").find("{name = \"Ann\", score = 98765}"), std::string::npos);
}

TEST_F(SimpleDialogs, AMessageShowsItsLinesUpToTheFirstGap) {
  ASSERT_EQ(luaL_dostring(INI_GetState(),
                          "gui.TEXTS.win_message_probe_0 = { 160, 40, 'one', 'font_ui', 2, 1 }\n"
                          "gui.TEXTS.win_message_probe_1 = { 160, 70, 'two', 'font_ui', 2, 1 }\n"
                          "gui.TEXTS.win_message_probe_3 = { 160, 99, 'four', 'font_ui', 2, 1 }"),
            0);
  QMessageWindow message;
  message.setMessage("probe");
  ASSERT_EQ(message.lineCount(), 2u);
  EXPECT_EQ(message.line(1).GetText(), "two");
  Show(message);
  const auto [sx, sy] = message.GetStartXY();
  // A line's screen position is the window's start plus the offset in its description, here 160
  // and 70 from probe_1.
  EXPECT_EQ(message.line(1).GetScreenX(), sx + 160);
  EXPECT_EQ(message.line(1).GetScreenY(), sy + 70);
  message.setMessage("no_such_message");
  EXPECT_EQ(message.lineCount(), 0u);
  message.setMessage("options_restart");
  EXPECT_EQ(message.lineCount(), 2u);
}

// All dialogs hold the one pair of effects: opening a second dialog starts the fade-in over
// for the first as well.
TEST_F(SimpleDialogs, OpeningADialogRestartsTheSharedFadeForEveryDialog) {
  QMosaicWindow first;
  QConfirmWallpaperSetWindow second;
  // Gives the alpha of the first quad drawn, which is the top byte of its colour: 0x80FFFFFF
  // shifted right by 24 is 128. With nothing drawn it gives -1, so an undrawn window cannot pass
  // for a fully transparent one.
  auto frameAlpha = [this](TRV_Window& w) {
    Drawn();
    w.Draw(TRV_OWN_POS, TRV_OWN_POS, 0.0f, 1.0f, 0.0f);
    const std::vector<platform::RecordedQuad> q = Drawn();
    return q.empty() ? -1 : static_cast<int>(q.front().v[0].col >> 24);
  };
  first.Open();
  EXPECT_EQ(frameAlpha(first), 0);
  getWindowOpenFx()->Fx().Update(0.11f);  // half of the fade-in
  const int halfway = frameAlpha(first);
  // Half of 255 is about 127; the wide bounds only require a value clearly between hidden and
  // opaque.
  EXPECT_GT(halfway, 60);
  EXPECT_LT(halfway, 200);
  second.Open();
  EXPECT_EQ(frameAlpha(first), 0);
  EXPECT_EQ(frameAlpha(second), 0);
}

}  // namespace
