// Test helper: the engine's Lua store loaded from an effects fixture, with the engine log
// captured in a scratch folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/ini.h"
#include "platform/hge.h"

class FxStore : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    char name[] = "/tmp/tamberlin-fx-XXXXXX";
    dir_ = mkdtemp(name);
    hge_ = hgeCreate(HGE_VERSION);
    hge_->System_SetState(HGE_LOGFILE, (dir_ + "/log.txt").c_str());
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(TAMBERLIN_TEST_DATA "/fx");
    ASSERT_EQ(INI_Init(), 1);
    std::filesystem::current_path(here);
  }
  static void TearDownTestSuite() {
    INI_Done();
    hge_->System_SetState(HGE_LOGFILE, "");
    hge_->Release();
    std::filesystem::remove_all(dir_);
  }
  static std::string Log() {
    std::ifstream in(dir_ + "/log.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Runs Lua in the store, to change a description between starts.
  static void Run(const char* code) {
    ASSERT_EQ(luaL_dostring(INI_GetState(), code), 0) << lua_tostring(INI_GetState(), -1);
  }

  static inline std::string dir_;
  static inline HGE* hge_ = nullptr;
};
