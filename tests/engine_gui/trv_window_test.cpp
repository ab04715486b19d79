#include "engine/gui/trv_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/timing.h"
#include "engine/gui/trv_gui_button.h"
#include "tests/engine_gui/window_fixture.h"

namespace {

// An effect of a fixed number of updates with a fixed alpha; counts its restarts.
class StepFx : public TRV_I_Transformer {
 public:
  StepFx(int length, int alpha) : length(length), alpha(alpha) {}
  void Update(int) override { ++step; }
  void Restart() override {
    step = 0;
    ++restarts;
  }
  void Stop() override { step = length; }
  bool IsFinished() override { return step >= length; }
  void GetPos(float out[2]) override { out[0] = out[1] = 0; }
  int GetValue() override { return 0; }
  void GetColor(TRV_Color& out) override { out = TRV_Color(alpha, 255, 255, 255); }
  float GetAngle() override { return 0; }
  float GetScale() override { return 1; }

  int length, alpha, step = 0, restarts = 0;
};

// W_DIALOG (96 x 64, centred on (400, 300): start (352, 268)) with an OK button at (4, 24)
// and a No button at (50, 24) inside it.
class TestDialog : public TRV_Window {
 public:
  explicit TestDialog(TRV_I_Transformer* openFx = nullptr, TRV_I_Transformer* closeFx = nullptr)
      : TRV_Window("W_DIALOG", -1, -1, 1, openFx, closeFx), ok("dlg_ok"), no("dlg_no") {
    AddElement(&ok);
    AddElement(&no);
  }
  void OnProcess() override {
    ++onProcessCalls;
    if (ok.WasClicked()) {
      result = TRV_WIN_RESULT_FIRST;
      Close();
    } else if (no.WasClicked()) {
      result = TRV_WIN_RESULT_SECOND;
      Close();
    }
  }
  bool CanCancel() override { return cancellable; }

  TRV_GUIButton ok, no;
  int onProcessCalls = 0;
  bool cancellable = true;
};

// Hands the child's result to the owner and closes it, as the game's handlers do.
class PassResult : public TWinResultHandler {
 public:
  void OnResult(TRV_Window* owner, TRV_Window* child) override {
    calls.push_back({owner, child});
    owner->SetResult(child->GetResult(nullptr));
    owner->Close();
  }
  std::vector<std::pair<TRV_Window*, TRV_Window*>> calls;
};

constexpr int kStartX = 352, kStartY = 268;
constexpr int kOkX = kStartX + 4 + 10, kOkY = kStartY + 24 + 10;  // inside the OK button
constexpr int kNoX = kStartX + 50 + 10;
constexpr int kFrameX = kStartX + 40, kFrameY = kStartY + 8;  // on the top row of the frame

class Dialog : public window_fixture::WindowFixture {
 protected:
  // Frames of input, each followed by the dialog's Process, until it finishes.
  void Run(TRV_Window& w, int x, int y, bool left, int frames, std::set<SDL_Keycode> keys = {}) {
    for (int i = 0; i < frames && !w.IsFinished(); ++i) {
      TIME_SetDelta(20);
      Frame(x, y, left, keys);
      w.Process();
    }
  }
  // Hover, press and release over a point.
  void Click(TRV_Window& w, int x, int y) {
    Run(w, x, y, false, 4);
    Run(w, x, y, true, 4);
    Run(w, x, y, false, 4);
  }
  // A key held since before the window counts only after a release, so one frame without.
  void Escape(TRV_Window& w) {
    Run(w, 0, 0, false, 1);
    Run(w, 0, 0, false, 2, {SDLK_ESCAPE});
    Run(w, 0, 0, false, 1);
  }
};

TEST_F(Dialog, ButtonClickGivesItsResultAndEscapeCancels) {
  TestDialog d;
  d.Open();
  EXPECT_EQ(d.GetStartXY(), std::make_pair(kStartX, kStartY));
  EXPECT_EQ(d.ok.GetScreenX(), kStartX + 4);
  EXPECT_EQ(d.ok.GetScreenY(), kStartY + 24);
  Click(d, kOkX, kOkY);
  EXPECT_TRUE(d.IsFinished());
  EXPECT_EQ(d.GetResult(nullptr), TRV_WIN_RESULT_FIRST);

  d.Open();  // again: the result starts from none
  EXPECT_FALSE(d.IsFinished());
  EXPECT_EQ(d.GetResult(nullptr), TRV_WIN_RESULT_NONE);
  Click(d, kNoX, kOkY);
  EXPECT_EQ(d.GetResult(nullptr), TRV_WIN_RESULT_SECOND);

  d.Open();
  Escape(d);
  EXPECT_TRUE(d.IsFinished());
  EXPECT_EQ(d.GetResult(nullptr), TRV_WIN_RESULT_CANCEL);
}

TEST_F(Dialog, CancelTable) {
  struct Case {
    bool cancellable, closeEffect;
    int result;
    bool closing, finished;
  } cases[] = {
      {true, false, TRV_WIN_RESULT_CANCEL, false, true},  // finished in the same Process
      {true, true, TRV_WIN_RESULT_CANCEL, true, false},   // the close effect runs first
      {false, true, TRV_WIN_RESULT_NONE, false, false},   // may not be cancelled
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cancellable) + std::to_string(c.closeEffect));
    StepFx close(3, 255);
    TestDialog d(nullptr, c.closeEffect ? &close : nullptr);
    d.cancellable = c.cancellable;
    d.Open();
    Escape(d);
    EXPECT_EQ(d.GetResult(nullptr), c.result);
    EXPECT_EQ(d.IsClosing(), c.closing);
    EXPECT_EQ(d.IsFinished(), c.finished);
    if (c.closing) {
      Run(d, 0, 0, false, 10);
      EXPECT_TRUE(d.IsFinished());
      EXPECT_EQ(close.step, 3) << "finished as soon as the effect ended";
    }
  }
}

TEST_F(Dialog, EscapeDuringTheCloseEffectCancelsAndRestartsIt) {
  StepFx close(20, 255);
  TestDialog d(nullptr, &close);
  d.Open();
  Click(d, kOkX, kOkY);
  ASSERT_TRUE(d.IsClosing());
  ASSERT_EQ(d.GetResult(nullptr), TRV_WIN_RESULT_FIRST);
  const int restarts = close.restarts;
  Escape(d);
  EXPECT_EQ(d.GetResult(nullptr), TRV_WIN_RESULT_CANCEL);
  EXPECT_EQ(close.restarts, restarts + 1);
  EXPECT_LT(close.step, 3);
}

TEST_F(Dialog, ModalChildRunsAloneAndItsResultReachesTheHandler) {
  TestDialog owner, child;
  PassResult handler;
  owner.Open();
  Run(owner, 0, 0, false, 1);
  const int ownerSteps = owner.onProcessCalls;
  owner.OpenChild(&child, &handler);

  // Escape reaches only the child; the owner's steps wait, also on the frame it finishes.
  Escape(owner);
  EXPECT_EQ(child.GetResult(nullptr), TRV_WIN_RESULT_CANCEL);
  EXPECT_EQ(owner.onProcessCalls, ownerSteps);
  ASSERT_EQ(handler.calls.size(), 1u);
  EXPECT_EQ(handler.calls[0].first, &owner);
  EXPECT_EQ(handler.calls[0].second, &child);
  EXPECT_EQ(owner.GetResult(nullptr), TRV_WIN_RESULT_CANCEL) << "set by the handler";
  EXPECT_TRUE(owner.IsFinished());

  // A child's button answers through the handler the same way; the owner resumes after it.
  owner.Open();
  owner.OpenChild(&child, &handler);
  Click(owner, kOkX, kOkY);
  ASSERT_EQ(handler.calls.size(), 2u);
  EXPECT_EQ(owner.GetResult(nullptr), TRV_WIN_RESULT_FIRST);
}

TEST_F(Dialog, ResultHandlerMayOpenTheNextChild) {
  TestDialog owner, first, second;
  PassResult pass;
  struct OpenSecond : TWinResultHandler {
    void OnResult(TRV_Window* owner, TRV_Window* child) override {
      seen = child;
      owner->OpenChild(next, pass);
    }
    TRV_Window* next;
    TWinResultHandler* pass;
    TRV_Window* seen = nullptr;
  } openSecond;
  openSecond.next = &second;
  openSecond.pass = &pass;
  owner.Open();
  owner.OpenChild(&first, &openSecond);
  Escape(owner);
  EXPECT_EQ(openSecond.seen, &first);
  EXPECT_FALSE(owner.IsFinished());
  const int ownerSteps = owner.onProcessCalls;
  Click(owner, kOkX, kOkY);
  EXPECT_EQ(owner.onProcessCalls, ownerSteps) << "the second child ran alone";
  ASSERT_EQ(pass.calls.size(), 1u);
  EXPECT_EQ(pass.calls[0].second, &second);
  EXPECT_EQ(owner.GetResult(nullptr), TRV_WIN_RESULT_FIRST);
}

TEST_F(Dialog, ChildWithoutHandlerIsDroppedAndTheOwnerResumes) {
  TestDialog owner, child;
  owner.Open();
  owner.OpenChild(&child, nullptr);
  Click(owner, kNoX, kOkY);
  EXPECT_EQ(child.GetResult(nullptr), TRV_WIN_RESULT_SECOND);
  EXPECT_FALSE(owner.IsFinished()) << "the click went to the child only";
  const int steps = owner.onProcessCalls;
  Run(owner, 0, 0, false, 1);
  EXPECT_EQ(owner.onProcessCalls, steps + 1);
}

TEST_F(Dialog, DraggedByTheFrameButNotFromAnElement) {
  TestDialog d;
  d.Open();
  Run(d, kFrameX, kFrameY, false, 1);
  Run(d, kFrameX, kFrameY, true, 1);            // armed
  Run(d, kFrameX + 30, kFrameY + 20, true, 1);  // moved, buttons with it in the same frame
  EXPECT_EQ(d.GetStartXY(), std::make_pair(kStartX + 30, kStartY + 20));
  EXPECT_EQ(d.ok.GetScreenX(), kStartX + 30 + 4);
  EXPECT_EQ(d.ok.GetScreenY(), kStartY + 20 + 24);
  Run(d, kFrameX + 30, kFrameY + 20, false, 1);

  // Pressed over the OK button and moved: the window stays.
  const int okX = kOkX + 30, okY = kOkY + 20;
  Run(d, okX, okY, false, 2);
  Run(d, okX, okY, true, 2);
  Run(d, okX + 40, okY + 40, true, 2);
  EXPECT_EQ(d.GetStartXY(), std::make_pair(kStartX + 30, kStartY + 20));
}

TEST_F(Dialog, OpeningFadeTintsTheWindowButNotItsChild) {
  StepFx open(100, 60);
  TestDialog owner(&open), child;
  owner.Open();
  owner.OpenChild(&child, nullptr);
  Drawn();
  owner.Draw(0, 0, 0, 1, 0);
  std::vector<int> alphas;
  for (const platform::RecordedQuad& q : SpriteQuads()) alphas.push_back(q.v[0].col >> 24);
  // The owner's 8 frame parts and 2 buttons at the fade's alpha, then the child's at full.
  ASSERT_EQ(alphas.size(), 20u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(alphas[i], 60) << i;
  for (int i = 10; i < 20; ++i) EXPECT_EQ(alphas[i], 255) << i;
}

TEST_F(Dialog, FailedConstructionThrowsTheTemplateNameAndHoldsNothing) {
  // A leaked Escape action a try would fill the action table long before the last one.
  for (int i = 0; i < ACT_MAX + 10; ++i) {
    try {
      struct Missing : TRV_Window {
        Missing() : TRV_Window("W_MISSING", -1, -1, 1, nullptr, nullptr) {}
        void OnProcess() override {}
      } missing;
      FAIL() << "built";
    } catch (const QWindowCreationError& e) {
      ASSERT_STREQ(e.what(), "W_MISSING");
    }
  }
  EXPECT_TRUE(Logged("Q_WINDOW.WIN_Add: sd window \"W_MISSING\" has not been found"));
}

TEST_F(Dialog, TwentyFirstWindowIsRefused) {
  std::vector<std::unique_ptr<TestDialog>> dialogs;
  for (int i = 0; i < WIN_MAX_INSTANCES; ++i) dialogs.push_back(std::make_unique<TestDialog>());
  EXPECT_THROW(TestDialog(), QWindowCreationError);
  EXPECT_TRUE(Logged("[ ERROR :( ] Q_WINDOW.WIN_Add2: array is overfilled"));
  dialogs.pop_back();  // its window is freed with it
  EXPECT_NO_THROW(TestDialog());
}

}  // namespace
