// A fixture with the interface initiated on the null backend and its drawing log.
#pragma once

#include <gtest/gtest.h>

#include "platform/hge.h"
#include "platform/null_gfx.h"

class NullScene : public testing::Test {
 protected:
  void SetUp() override {
    hge_ = hgeCreate(HGE_VERSION);
    hge_->System_SetState(HGE_NULLGFX, true);
    ASSERT_TRUE(hge_->System_Initiate()) << hge_->System_GetErrorMessage();
    log_ = platform::NullGfx_Log();
    ASSERT_NE(log_, nullptr);
  }
  void TearDown() override { hge_->Release(); }

  HGE* hge_ = nullptr;
  platform::NullGfxLog* log_ = nullptr;
};
