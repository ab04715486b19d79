/*
 * Draws sprite objects on the null backend and compares the quads it recorded. A TRV_Sprite holds
 * an engine sprite by its id; copies share that sprite and add to its holder count, and the last
 * holder to go deletes it. MakeSprite reads a description and answers a plain sprite, a counter
 * animation or a line animation, with a red placeholder for a name it can't find. The animations
 * advance while being drawn, by the time of their stream. The sprites are locals of the test
 * bodies, so they are gone before TearDown closes the video module.
 */
#include "engine/media/trv_sprite.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/timing.h"
#include "platform/null_gfx.h"
#include "tests/engine_media/fx_store.h"

namespace {

// The video module on the recording null backend, with a 2 x 2 picture for "tex".
class TrvSpriteTest : public FxStore {
 protected:
  // The null backend has to be chosen before System_Initiate, and the picture written and entered
  // in TEXTURES before a sprite loads it. A failed ASSERT here skips the test body, but TearDown
  // still runs.
  void SetUp() override {
    hge_->System_SetState(HGE_NULLGFX, true);
    ASSERT_TRUE(hge_->System_Initiate()) << hge_->System_GetErrorMessage();
    const std::string picture = dir_ + "/tex.bmp";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFFFFFFFF);
    ASSERT_EQ(SDL_SaveBMP(s, picture.c_str()), 0);
    SDL_FreeSurface(s);
    Run(("TEXTURES.tex = '" + picture + "'").c_str());
    ASSERT_EQ(VID_Init(), 1);
    log_ = platform::NullGfx_Log();
    ASSERT_NE(log_, nullptr);
  }
  void TearDown() override {
    // The video module goes first, while the platform its textures belong to is still running.
    VID_Destroy();
    hge_->System_Shutdown();
    TIME_SetDelta(0);
  }

  // Draws one scene and answers the quads it recorded.
  template <typename F>
  std::vector<platform::RecordedQuad> Scene(F draw) {
    // The platform batches quads, so the log is read after Gfx_EndScene has flushed them. The
    // answer is a copy, which the Reset of a later scene leaves alone.
    log_->Reset();
    hge_->Gfx_BeginScene();
    draw();
    hge_->Gfx_EndScene();
    return log_->quads;
  }

  platform::NullGfxLog* log_ = nullptr;
};

TEST_F(TrvSpriteTest, LastHolderDeletesTheEngineSprite) {
  auto first = std::make_unique<TRV_Sprite>("picture");
  const int id = first->GetId();
  TRV_Sprite second(*first);
  EXPECT_EQ(VID_GetSpriteHolders(id), 2);
  first.reset();
  EXPECT_EQ(VID_GetSpriteHolders(id), 1);
  EXPECT_EQ(Scene([&] { second.Draw(10, 10, 0, 1, 0); }).size(), 1u);
  TRV_Sprite& same = second;
  // Self-assignment: letting go of the old sprite before holding the new one would drop the count
  // to 0 and delete the sprite in use.
  second = same;
  EXPECT_EQ(VID_GetSpriteHolders(id), 1);
  {
    TRV_Sprite other(4, 4, 255, 0, 0, 0);
    second = other;  // the picture loses its last holder
    EXPECT_EQ(VID_GetSpriteHolders(other.GetId()), 2);
  }
  EXPECT_EQ(VID_GetSpriteHolders(id), 0);
  EXPECT_EQ(VID_DeleteSprite(id), 0);  // already gone
  // Once the block has ended second is the sole holder, so the clone makes two.
  std::unique_ptr<TRV_Sprite> clone = second.Clone();
  EXPECT_EQ(VID_GetSpriteHolders(second.GetId()), 2);
}

TEST_F(TrvSpriteTest, MissingSpriteThrowsWithItsName) {
  try {
    TRV_Sprite s("no_such_sprite");
    FAIL();
  } catch (const QError& e) {
    EXPECT_STREQ(e.what(), "no_such_sprite");
  }
  const std::string longName(400, 'x');
  try {
    TRV_Sprite s(longName);
    FAIL();
  } catch (const TRV_SpriteCreationError& e) {
    // The message keeps the first 254 characters of the name; the other 146 are cut off.
    EXPECT_EQ(std::string(e.what()), longName.substr(0, 254));
  }
}

TEST_F(TrvSpriteTest, FactoryPicksTheClassFromTheDescription) {
  // Where the constructor throws, the factory answers a drawable placeholder: an opaque red square
  // 25 wide, without texture.
  auto placeholder = MakeSprite("no_such_sprite");
  EXPECT_EQ(placeholder->GetWidth(), 25.0f);
  const auto quads = Scene([&] { placeholder->Draw(0, 0, 0, 1, 0); });
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].tex, 0u);
  EXPECT_EQ(quads[0].v[0].col, 0xFFFF0000u);
  EXPECT_FLOAT_EQ(quads[0].v[2].x - quads[0].v[0].x, 25.0f);

  auto anim = MakeSprite("plain");  // no counter column: "no_fx", a running counter
  EXPECT_NE(dynamic_cast<TRV_Anim*>(anim.get()), nullptr);
  auto counted = MakeSprite("anim");
  EXPECT_NE(dynamic_cast<TRV_Anim*>(counted.get()), nullptr);
  auto line = MakeSprite("mover");
  auto* lineAnim = dynamic_cast<TRV_LineAnim*>(line.get());
  ASSERT_NE(lineAnim, nullptr);
  EXPECT_FALSE(lineAnim->loop);
  auto picture = MakeSprite("picture");
  EXPECT_EQ(dynamic_cast<TRV_Anim*>(picture.get()), nullptr);
  EXPECT_EQ(dynamic_cast<TRV_LineAnim*>(picture.get()), nullptr);
  EXPECT_EQ(VID_GetSpriteHolders(picture->GetId()), 1);  // the factory's own holder let go
}

TEST_F(TrvSpriteTest, AnimDrawsItsCounterOrItsFixedFrame) {
  // 101 ms is enough for one frame step in each draw, so two draws bring the counter to 2 and the
  // third, further down, to 3.
  TIME_SetDelta(101);
  TRV_Anim anim("anim", true, TRV_GetMainTimeStream());
  Scene([&] {
    anim.Draw(0, 0, 0, 1, 0);
    anim.Draw(0, 0, 0, 1, 0);
  });
  EXPECT_EQ(anim.GetValue(), 2);
  std::unique_ptr<TRV_Sprite> copy = anim.Clone();
  EXPECT_EQ(dynamic_cast<TRV_Anim&>(*copy).GetValue(), 2);
  EXPECT_EQ(VID_GetSpriteHolders(anim.GetId()), 2);

  TRV_Anim still("anim", false, TRV_GetMainTimeStream());
  still.SetFrame(3);
  const auto frames = Scene([&] {
    still.Draw(0, 0, 0, 1, 0);
    anim.Draw(0, 0, 0, 1, 0);  // frame 3 as well, by its counter
  });
  EXPECT_EQ(still.GetValue(), 0);  // the counter was not run
  ASSERT_EQ(frames.size(), 2u);
  // Equal texture coordinates mean the same cell of the sheet: the fixed frame 3 and the counter's
  // 3 agree.
  EXPECT_EQ(frames[0].v[0].tx, frames[1].v[0].tx);
}

TEST_F(TrvSpriteTest, LineAnimDrawsAtEffectPlusItsPositionInTheEffectsColour) {
  TRV_LineAnim mover("mover", false, TRV_GetMainTimeStream());
  // Pausing keeps the effect at its start, so the positions below are exact: 100 + 5 and 50 + 6
  // with no position given, 100 + 1 and 50 + 2 with (1, 2).
  mover.paused = true;
  TRV_Sprite picture("mover");  // the same engine sprite, drawn plainly afterwards
  const auto quads = Scene([&] {
    mover.Draw(-10000, -10000, 0, 1, 0);
    mover.Draw(1, 2, 0, 1, 0);
    picture.Draw(0, 0, 0, 1, 0);
  });
  ASSERT_EQ(quads.size(), 3u);
  // The effect starts at its pos (100, 50); the sprite's stored draw position is (5, 6).
  EXPECT_FLOAT_EQ(quads[0].v[0].x, 105.0f);
  EXPECT_FLOAT_EQ(quads[0].v[0].y, 56.0f);
  EXPECT_FLOAT_EQ(quads[1].v[0].x, 101.0f);
  EXPECT_FLOAT_EQ(quads[1].v[0].y, 52.0f);
  EXPECT_EQ(quads[0].v[0].col, 0xFF00FFFFu);  // red curve at 0
  EXPECT_EQ(quads[2].v[0].col, 0xFFFFFFFFu);  // white again after the line animation
}

TEST_F(TrvSpriteTest, LoopingLineAnimRestartsAFinishedEffect) {
  TRV_LineAnim blinker("blinker", false, TRV_GetMainTimeStream());
  // While paused, a draw doesn't advance the effect, so the change from finished to running can
  // come from the restart alone.
  blinker.paused = true;
  blinker.Fx().Update(0.2f);
  ASSERT_TRUE(blinker.IsFinished());
  Scene([&] { blinker.Draw(0, 0, 0, 1, 0); });
  EXPECT_TRUE(blinker.IsFinished());
  blinker.loop = true;
  Scene([&] { blinker.Draw(0, 0, 0, 1, 0); });
  EXPECT_FALSE(blinker.IsFinished());
  TRV_LineAnim copy(blinker);
  EXPECT_TRUE(copy.loop);
  EXPECT_TRUE(copy.paused);
}

TEST_F(TrvSpriteTest, EffectStartsFromTheSpritesEffectNames) {
  TRV_Sprite mover("mover");  // counter "no_anim", line "fly_line"
  CFX line;
  // 0 asks for the line effect, while -1000 further down asks for the counter and falls back to
  // the line.
  line.StartFromSprite(mover.GetId(), 0);
  EXPECT_EQ(line.GetName(), "fly_line");
  EXPECT_EQ(line.GetX(), 100.0f);  // its pos
  CFX counter;
  counter.StartFromSprite(mover.GetId(), -1000);
  EXPECT_EQ(counter.GetName(), "no_anim");
  TRV_Sprite plain("plain");  // no effects: the counter name "no_fx" falls to the line name
  CFX fallback;
  fallback.StartFromSprite(plain.GetId(), -1000);
  EXPECT_EQ(fallback.GetName(), "no_fx");
  // Names such as "no_fx" stand for having no effect and must not be reported as missing.
  EXPECT_EQ(Log().find("fx not found"), std::string::npos);
}

}  // namespace
