#include "game/dialogs/dialog_fx.h"

#include <memory>

#include "engine/media/trv_fx.h"
#include "game/core/data_names.h"

namespace {

std::unique_ptr<TRV_Fx> g_openFx;
std::unique_ptr<TRV_Fx> g_closeFx;

// Loaded again in place when it exists, so a dialog built earlier never holds a freed one.
void Make(std::unique_ptr<TRV_Fx>& fx, const char* name) {
  if (fx) {
    fx->SetTimeStream(TRV_GetMainTimeStream());
    fx->Load(name);
  } else {
    fx = MakeFx(name);
  }
  fx->Stop();
}

}  // namespace

void createWindowFx() {
  Make(g_openFx, data_names::kWindowOpenFx);
  Make(g_closeFx, data_names::kWindowCloseFx);
}

TRV_Fx* getWindowOpenFx() { return g_openFx.get(); }

TRV_Fx* getWindowCloseFx() { return g_closeFx.get(); }
