// The engine's own effects as shipped in data/.
#include <gtest/gtest.h>

#include <string>

#include "engine/media/fx.h"
#include "tests/engine_media/fx_store.h"

namespace {

// Swaps the fixture's effects for the shipped ones. The base class loads the fixture into the
// store first, so FX is emptied before the shipped files run and no fixture effect can answer for
// a missing one. fx_base.lua runs before fx.lua.
class ShippedFx : public FxStore {
 protected:
  static void SetUpTestSuite() {
    FxStore::SetUpTestSuite();
    Run("FX = {}");
    for (const char* file : {"fx_base.lua", "fx.lua"}) {
      const std::string path = std::string(TAMBERLIN_TEST_DATA "/../../data/engine/") + file;
      Run(("dofile('" + path + "')").c_str());
    }
  }
};

TEST_F(ShippedFx, FallbackEffectsAreEmptyAndNeverFinish) {
  for (const char* name : {"no_fx", "no_anim"}) {
    CFX fx(name, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN);
    for (int i = 0; i < 100; ++i) fx.Update(0.1f);
    EXPECT_FALSE(fx.IsFinished()) << name;
    EXPECT_EQ(fx.GetColorA(), 255) << name;
  }
  // A name that is not found is logged, so the absence of that line shows that both effects really
  // exist.
  EXPECT_EQ(Log().find("fx not found"), std::string::npos);
}

// A fade that never ends would keep every screen waiting for it.
TEST_F(ShippedFx, ScreenFadesEndWithinASecondAtTheirFinalAlpha) {
  struct Fade {
    const char* name;
    int finalAlpha;
  };
  for (const Fade& f : {Fade{"SCRCONV_FADING_DARK", 255}, Fade{"SCRCONV_FADING_LIGHT", 0}}) {
    CFX fx(f.name, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN);
    int frames = 0;
    // Sixty steps of 1/60 s make up the one second allowed. The cap also ends the loop for a fade
    // that never finishes, which then fails the check below it.
    while (!fx.IsFinished() && frames < 60) {
      fx.Update(1.0f / 60);
      EXPECT_GE(fx.GetColorA(), 0) << f.name;
      EXPECT_LE(fx.GetColorA(), 255) << f.name;
      ++frames;
    }
    EXPECT_TRUE(fx.IsFinished()) << f.name;
    EXPECT_EQ(fx.GetColorA(), f.finalAlpha) << f.name;
  }
}

}  // namespace
