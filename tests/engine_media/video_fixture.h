// A fixture for the video module: a temporary working folder with the engine data (a
// q_engine_data.lua made of the given Lua text) and test pictures, the engine store opened
// on it, the platform on the null backend with its drawing log, the log file read back,
// and one scene begun.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/ini.h"
#include "engine/core/settings.h"
#include "engine/media/video.h"
#include "platform/hge.h"
#include "platform/null_gfx.h"
#include "tests/support/null_drawing.h"

class VideoFixture : public testing::Test {
 protected:
  // The engine data the fixture's store runs.
  virtual std::string EngineData() = 0;

  void SetUp() override {
    namespace fs = std::filesystem;
    old_dir_ = fs::current_path();
    dir_ =
        fs::temp_directory_path() / ("tamberlin_vid_" + std::to_string(getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    fs::current_path(dir_);
    Q_ResetStates();
    Q_SetStateStr(Q_STATE_USERDATA, dir_.c_str());
    WritePng("sheet.png", 64, 32);
    WriteText("corrupt.png", "this is not a picture");
    WriteText("q_engine_data.lua", EngineData());
    hge_ = hgeCreate(HGE_VERSION);
    hge_->System_SetState(HGE_LOGFILE, (dir_ / "test.log").c_str());
    hge_->System_SetState(HGE_NULLGFX, true);
    ASSERT_TRUE(hge_->System_Initiate()) << hge_->System_GetErrorMessage();
    log_ = platform::NullGfx_Log();
    ASSERT_NE(log_, nullptr);
    ASSERT_EQ(INI_Init(), 1);
    ASSERT_EQ(VID_Init(), 1);
    ASSERT_TRUE(hge_->Gfx_BeginScene());
  }

  void TearDown() override {
    VID_Destroy();
    hge_->Gfx_EndScene();
    INI_Done();
    hge_->System_Shutdown();
    hge_->System_SetState(HGE_LOGFILE, static_cast<const char*>(nullptr));
    hge_->Release();
    std::filesystem::current_path(old_dir_);
    std::filesystem::remove_all(dir_);
    Q_ResetStates();
  }

  // A picture of w x h opaque white pixels.
  void WritePng(const char* name, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    IMG_SavePNG(s, (dir_ / name).c_str());
    SDL_FreeSurface(s);
  }
  void WriteText(const char* name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }

  // The quads drawn since the last call, after flushing the scene.
  std::vector<platform::RecordedQuad> Drawn() { return fixture::TakeDrawnQuads(hge_); }

  std::string LogText() {
    std::ifstream in(dir_ / "test.log");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Logged(const std::string& text) { return LogText().find(text) != std::string::npos; }

  HGE* hge_ = nullptr;
  platform::NullGfxLog* log_ = nullptr;
  std::filesystem::path dir_, old_dir_;
};
