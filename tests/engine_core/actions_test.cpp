/*
 * Feeds keyboard and mouse events into the input layer and checks in which frames an action
 * answers down, up or double down. The timing tests bind keys or buttons to an action, let Run
 * step through a scripted series of frames and compare the frames that fired with the expected
 * list. Time comes from the frame length passed in, so repeat delays and double press windows can
 * be worked out to the frame. Other tests cover forced answers, bad handles and the limits on
 * bindings and records, and some drive the same actions through the TRV_Act wrapper.
 */
#include "engine/core/actions.h"

#include "engine/core/trv_act.h"
#include "tests/engine_core/input_fixture.h"

namespace {

class Actions : public InputFixture {
 protected:
  ActId SpaceAction(int repeatMs) {
    const ActId act = ACT_Create(repeatMs);
    EXPECT_GE(act, 0);
    ACT_Add(act, INP_DEVICE_KEYBOARD, INP_KEY_SPACE);
    return act;
  }
  // Runs frames of ms each; before frame i, script(i) may feed events. The frames in
  // which ask() answered true.
  template <typename Script, typename Ask>
  std::vector<int> Run(int frames, int ms, Script script, Ask ask) {
    // Events go in before Frame and the question comes after it, so a press fed at i can already
    // answer at i. Run asks once a frame, which matters for answers that are used up by being
    // read.
    std::vector<int> fired;
    for (int i = 0; i < frames; ++i) {
      script(i);
      Frame(ms);
      if (ask()) fired.push_back(i);
    }
    return fired;
  }
};

TEST_F(Actions, HeldKeyRepeatsAfterTheFirstDelayThenEveryPeriod) {
  const ActId act = SpaceAction(100);
  // Both limits must be exceeded, not just reached: at frame 9 the key has been held for exactly
  // 400 ms and stays silent, and so does frame 12, 100 ms after the repeat at 10.
  ACT_SetFirstRepeatTime(act, 400);
  const auto fired = Run(
      17, 50,
      [](int i) {
        if (i == 1) Space(true);
      },
      [act] { return ACT_IsDown(act); });
  // The press, then held time first above 400 ms (450), then each further 100 ms passed.
  EXPECT_EQ(fired, (std::vector<int>{1, 10, 13, 16}));
}

TEST_F(Actions, RepeatZeroFiresEveryHeldFrameAndMinusOneOnlyAtThePress) {
  const ActId everyFrame = SpaceAction(0);
  // A period of -5 behaves as -1 does: below zero there is no repeat.
  const ActId once = SpaceAction(-5);
  std::vector<int> onceFired;
  const auto fired = Run(
      6, 20,
      [](int i) {
        if (i == 1) Space(true);
        if (i == 4) Space(false);
      },
      [&] {
        if (ACT_IsDown(once)) onceFired.push_back(-1);
        return ACT_IsDown(everyFrame);
      });
  EXPECT_EQ(fired, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(onceFired.size(), 1u);
}

TEST_F(Actions, KeyHeldAtCreationOrResetCountsOnlyAfterARelease) {
  Space(true);
  // Lets the input layer see Space as held before the action exists.
  Frame();
  const ActId act = SpaceAction(0);
  const auto script = [](int i) {
    if (i == 3) Space(false);
    if (i == 4) Space(true);
  };
  EXPECT_EQ(Run(6, 20, script, [act] { return ACT_IsDown(act); }), (std::vector<int>{4, 5}));
  // Focus came back with the key still held: silent until it is released and pressed again.
  ACT_ResetAll();
  // The first run ended with Space still down from its press at 4, so the same script serves
  // again.
  EXPECT_EQ(Run(6, 20, script, [act] { return ACT_IsDown(act); }), (std::vector<int>{4, 5}));
}

TEST_F(Actions, ReleaseIsAnsweredOnce) {
  const ActId act = ACT_Create(100);
  ACT_Add(act, INP_DEVICE_MOUSE, INP_MOUSE_LEFT);
  const auto fired = Run(
      6, 20,
      [](int i) {
        if (i == 1) Button(true, SDL_BUTTON_LEFT);
        if (i == 3) Button(false, SDL_BUTTON_LEFT);
      },
      [act] { return ACT_IsUp(act); });
  EXPECT_EQ(fired, (std::vector<int>{3}));
}

TEST_F(Actions, AnyKeyBindingReportsTheReleaseOfEveryKey) {
  const ActId act = ACT_Create(100);
  ACT_Add(act, INP_DEVICE_MOUSE, INP_MOUSE_RIGHT);
  // One action may mix devices: the releases of F6 at 3 and of the right button at 7 both come out
  // of it.
  ACT_Add(act, INP_DEVICE_KEYBOARD, ANY_KEY);
  const auto fired = Run(
      10, 20,
      [](int i) {
        if (i == 1) Key(true, SDL_SCANCODE_F6, SDLK_F6);
        if (i == 3) Key(false, SDL_SCANCODE_F6, SDLK_F6);
        if (i == 5) Button(true, SDL_BUTTON_RIGHT);
        if (i == 7) Button(false, SDL_BUTTON_RIGHT);
      },
      [act] { return ACT_IsUp(act); });
  EXPECT_EQ(fired, (std::vector<int>{3, 7}));
  EXPECT_EQ(Run(
                3, 20,
                [](int i) {
                  if (i == 0) Space(true);
                },
                [act] { return ACT_IsDown(act); }),
            std::vector<int>{0})
      << "any key also presses";
}

TEST_F(Actions, DoublePressNeedsTheSecondPressWithinTheWindowAfterARelease) {
  Q_SetStateInt(Q_STATE_DOUBLE_PRESS_MS, 300);
  struct Case {
    int gapMs;
    bool fires;
  } cases[] = {{100, true}, {200, true}, {300, true}, {350, false}, {400, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gapMs);
    const ActId act = SpaceAction(-1);
    // A gap of 300 ms is 6 frames: release at 1, second press at 7, still a double press. With 350
    // ms it is 7 frames, and the press at 8 comes too late.
    const int gapFrames = c.gapMs / 50;  // from the release to the second press
    const auto fired = Run(
        gapFrames + 3, 50,
        [gapFrames](int i) {
          if (i == 0 || i == gapFrames + 1) Space(true);
          // The last release leaves Space up, since the next case's action would ignore a key
          // already held when it is created.
          if (i == 1 || i == gapFrames + 2) Space(false);
        },
        [act] { return ACT_IsDoubleDown(act); });
    EXPECT_EQ(fired, c.fires ? std::vector<int>{gapFrames + 1} : std::vector<int>{});
    ACT_Delete(act);
  }
}

TEST_F(Actions, ThirdPressWithinTheWindowIsADoublePressAgain) {
  Q_SetStateInt(Q_STATE_DOUBLE_PRESS_MS, 300);
  const ActId act = SpaceAction(-1);
  // Presses of two frames: the second one, still held after its double press, arms a new
  // pair when it is released.
  const auto fired = Run(
      9, 50,
      [](int i) {
        if (i % 3 == 0) Space(true);
        if (i % 3 == 2) Space(false);
      },
      [act] { return ACT_IsDoubleDown(act); });
  EXPECT_EQ(fired, (std::vector<int>{3, 6}));
}

TEST_F(Actions, ForcedAnswersComeOnceAndClearEachOther) {
  const ActId act = SpaceAction(-1);
  // No frame runs in this test, so the answers come from the forced flags alone.
  ACT_SetDown(act);
  ACT_SetUp(act);
  EXPECT_TRUE(ACT_IsDown(act));
  EXPECT_FALSE(ACT_IsUp(act)) << "the forced down cleared the forced up";
  EXPECT_FALSE(ACT_IsDown(act));
  ACT_SetUp(act);
  EXPECT_TRUE(ACT_IsUp(act));
  EXPECT_FALSE(ACT_IsUp(act));
}

TEST_F(Actions, BadHandlesAreLoggedAndAnswerFalse) {
  const ActId freed = ACT_Create(0);
  ACT_Delete(freed);
  // One handle below the table, one just past its end, and one in range but no longer in use.
  for (ActId bad : {-1, ACT_MAX, freed}) {
    SCOPED_TRACE(bad);
    const std::string text = ": wrong act [" + std::to_string(bad) + "]";
    EXPECT_FALSE(ACT_IsDown(bad));
    EXPECT_FALSE(ACT_IsUp(bad));
    EXPECT_EQ(ACT_Add(bad, INP_DEVICE_KEYBOARD, 0), 0);
    EXPECT_TRUE(Logged("[ ERROR :( ] Q_ACT.ACT_IsDown" + text));
    EXPECT_TRUE(Logged("Q_ACT.ACT_IsUp" + text));
    EXPECT_TRUE(Logged("Q_ACT.ACT_Add" + text));
  }
  EXPECT_FALSE(ACT_IsDoubleDown(-7));
  EXPECT_TRUE(Logged("Q_ACT.ACT_IsDown: wrong act [-7]")) << "the double press logs as ACT_IsDown";
}

TEST_F(Actions, NinthBindingIsRefused) {
  const ActId act = ACT_Create(0);
  for (int i = 1; i <= ACT_MAX_BINDINGS; ++i) EXPECT_EQ(ACT_Add(act, INP_DEVICE_KEYBOARD, i), i);
  // The return value is the number of bindings held, so a refusal repeats 8 instead of giving 9.
  EXPECT_EQ(ACT_Add(act, INP_DEVICE_KEYBOARD, INP_KEY_SPACE), ACT_MAX_BINDINGS);
  EXPECT_TRUE(Logged("Q_ACT.ACT_Add: act [" + std::to_string(act) + "] holds 8 bindings"));
  Space(true);
  Frame();
  EXPECT_FALSE(ACT_IsDown(act));
}

TEST_F(Actions, FullTableGivesMinusOneAndTheWrapperThrows) {
  for (int i = 0; i < ACT_MAX; ++i) ASSERT_EQ(ACT_Create(0), i);
  EXPECT_EQ(ACT_Create(0), -1);
  EXPECT_TRUE(Logged("Q_ACT.ACT_Create: array is overfilled"));
  try {
    TRV_Act act(TRV_ACT_PRESS, 0);
    FAIL() << "no error";
  } catch (const TRV_ActError& e) {
    // The catch takes the base type, so the cast checks that the creation error itself was thrown.
    EXPECT_NE(dynamic_cast<const TRV_ActCreationError*>(&e), nullptr);
    EXPECT_STREQ(e.what(), "ne poshlo");
  }
  // Frees one record in the middle of the full table; as the only free one, it has to be handed
  // out again as 500.
  ACT_Delete(500);
  { TRV_Act act(TRV_ACT_PRESS, 0); }  // takes the freed record and gives it back
  EXPECT_EQ(ACT_Create(0), 500);
}

TEST_F(Actions, WrapperInModeAnyReportsPressesAndDoublePressesButNoRelease) {
  Q_SetStateInt(Q_STATE_DOUBLE_PRESS_MS, 300);
  TRV_Act act(TRV_ACT_ANY, -1);
  act.AddBinding(INP_DEVICE_KEYBOARD, INP_KEY_SPACE);
  const auto fired = Run(
      9, 50,
      [](int i) {
        if (i == 1 || i == 4) Space(true);
        if (i == 3 || i == 7) Space(false);
      },
      [&act] { return act.IsTriggered(); });
  // 1 the press; 4 the second press; 5 its double press, still held; no release at 3 or 7.
  EXPECT_EQ(fired, (std::vector<int>{1, 4, 5}));
}

TEST_F(Actions, WrapperModesAnswerTheirOwnEvent) {
  struct Case {
    int mode;
    std::vector<int> fired;
  } cases[] = {{TRV_ACT_PRESS, {1}}, {TRV_ACT_RELEASE, {3}}, {TRV_ACT_DOUBLE, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // Made anew in each pass, so its destructor returns the record before the next mode is tried.
    TRV_Act act(c.mode, -1);
    act.AddBinding(INP_DEVICE_MOUSE, INP_MOUSE_LEFT);
    const auto fired = Run(
        5, 20,
        [](int i) {
          if (i == 1) Button(true, SDL_BUTTON_LEFT);
          if (i == 3) Button(false, SDL_BUTTON_LEFT);
        },
        [&act] { return act.IsTriggered(); });
    EXPECT_EQ(fired, c.fired);
  }
}

}  // namespace
