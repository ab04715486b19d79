// A fixture for the game field and its squares: the built game data as the working folder
// (the real sprites, effects and sounds), the platform on the null backend, the engine
// store, video and device-less sound started, the log captured, and small test pieces
// whose answers a test chooses. Levels are written as Lua text and read back as the
// game's wrapper sees them.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "../engine_core/lua_fixture.h"
#include "engine/core/ini.h"
#include "engine/core/settings.h"
#include "engine/media/sound.h"
#include "engine/media/video.h"
#include "game/core/game_field.h"
#include "game/core/square_element.h"
#include "platform/audio_device.h"
#include "platform/bass.h"
#include "platform/hge.h"

namespace field_fixture {

// A piece with chosen answers, counting what it was asked.
class TestPiece : public T_Square_Element {
 public:
  TestPiece(int kind, int color, bool movable, bool passable, bool bonusCapable = false)
      : T_Square_Element(kind, 2, movable, passable, bonusCapable), color(color) {}
  int getColor() override { return color; }
  SquareItemResult take(int) override { return takeAnswer; }
  SquareItemResult hitByNeighbour(int) override {
    return hitAnswer.element ? hitAnswer : SquareItemResult{this, 0, 0};
  }
  bool explode() override { return destroyedByExplosion; }

  int color;
  SquareItemResult takeAnswer{};
  SquareItemResult hitAnswer{};
  bool destroyedByExplosion = false;
};

// A stone falls but lets nothing pass; a box neither falls nor lets anything pass.
inline std::unique_ptr<TestPiece> Stone() {
  return std::make_unique<TestPiece>(ELEMENT_STONE, -1, true, false);
}
inline std::unique_ptr<TestPiece> Box() {
  return std::make_unique<TestPiece>(ELEMENT_BOX_1, -1, false, false);
}

class TestBonus : public T_Square_Bonus {
 public:
  explicit TestBonus(int kind)
      : T_Square_Bonus(kind, 100000, kind != BONUS_LOCK, kind != BONUS_LOCK, nullptr) {}
  BonusActivation activate(int) override {
    return {kind == BONUS_LOCK ? this : nullptr, 0, 0, kind == BONUS_LOCK};
  }
};

class FieldTest : public testing::Test {
 protected:
  void SetUp() override {
    old_cwd_ = std::filesystem::current_path();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Q_SetStateStr(Q_STATE_USERDATA, scratch_.path().c_str());
    std::filesystem::current_path(TAMBERLIN_BUILD_DATA);
    hge_ = hgeCreate(HGE_VERSION);
    hge_->System_SetState(HGE_NULLGFX, true);
    ASSERT_TRUE(hge_->System_Initiate()) << hge_->System_GetErrorMessage();
    ASSERT_EQ(INI_Init(), 1);
    ASSERT_EQ(VID_Init(), 1);
    ASSERT_EQ(SND_Init(), 1);
    SND_LoadAll(SND_KIND_EFFECT);
    SND_Pause();
    for (int n = 1; n <= 5; ++n) setBaseElementSpriteName(n, "element_base_" + std::to_string(n));
    GameField::setKindCount(5);
  }
  void TearDown() override {
    SND_Done();
    VID_Destroy();
    INI_Done();
    hge_->System_Shutdown();
    hge_->Release();
    std::filesystem::current_path(old_cwd_);
    Q_ResetStates();
    unsetenv("SDL_AUDIODRIVER");
  }

  // The effects playing now.
  int SoundsPlaying() {
    platform::AudioLock lock;
    int n = 0;
    for (uint32_t h : platform::BassMixer().Voices()) {
      platform::Mixer::VoiceState v;
      platform::BassMixer().GetVoiceState(h, &v);
      n += v.playing ? 1 : 0;
    }
    return n;
  }
  std::string Log() { return scratch_.Log(); }
  bool Logged(const std::string& text) { return Log().find(text) != std::string::npos; }
  int Count(const std::string& text) {
    const std::string log = Log();
    int n = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
  }

  // The table `level` of a Lua text, viewed by the game's wrapper.
  TRV_LuaValue Level(const std::string& text) {
    lua_fixture::WriteFile(scratch_ / "level.lua", "level = " + text);
    lua_.DoFile(scratch_ / "level.lua");
    return lua_.Get("level");
  }

  lua_fixture::Scratch scratch_;
  std::filesystem::path old_cwd_;
  HGE* hge_ = nullptr;
  TRV_LuaScript lua_;
  TRV_TimeStream stream_;
};

}  // namespace field_fixture
