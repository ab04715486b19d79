/*
 * Runs a modal dialog on top of one window of the window module. Open clears the state and starts
 * the opening effect. Each Process then runs either the child alone or the dialog itself: effect,
 * cancel test, window, widgets, OnProcess. Close starts the closing effect, and finished is set
 * when that effect ends, or at once without one.
 */
#include "engine/gui/trv_window.h"

#include "engine/core/input.h"
#include "engine/media/render_stack.h"

namespace {

constexpr int kCancelRepeatMs = 100;
constexpr size_t kErrorTextMax = 254;

}  // namespace

TRV_Window::TRV_Window(const char* templateName, int, int, int, TRV_I_Transformer* openFx,
                       TRV_I_Transformer* closeFx)
    : cancelAct(TRV_ACT_RELEASE, kCancelRepeatMs),
      windowNumber(WIN_Add(templateName, WIN_NOT_GIVEN, WIN_NOT_GIVEN, true)),
      openFx(openFx),
      closeFx(closeFx) {
  if (windowNumber < 0) {
    throw QWindowCreationError(
        std::string(templateName ? templateName : "").substr(0, kErrorTextMax));
  }
  cancelAct.AddBinding(INP_DEVICE_KEYBOARD, INP_KEY_ESCAPE);
}

TRV_Window::~TRV_Window() { WIN_Delete(windowNumber, true); }

void TRV_Window::Open() {
  if (openFx) openFx->Restart();
  currentFx = openFx;
  closing = finished = false;
  result = TRV_WIN_RESULT_NONE;
  child = nullptr;
  resultHandler = nullptr;
  PlaceElements();
  for (TRV_GUIelement* e : elements) e->ResetState();
}

void TRV_Window::Process() {
  if (child) {
    child->Process();
    if (child->IsFinished()) {
      TRV_Window* const finishedChild = child;
      TWinResultHandler* const handler = resultHandler;
      // Both fields are cleared before the call, because clearing them afterwards would wipe the
      // child that OpenChild stores.
      resultHandler = nullptr;
      child = nullptr;
      // A handler may open the next child (a confirmation after a choice); it stays open.
      if (handler) handler->OnResult(this, finishedChild);
    }
    return;
  }
  if (currentFx) {
    currentFx->Update(-1);
    if (currentFx->IsFinished()) {
      currentFx = nullptr;
      if (closing) finished = true;
    }
  }
  if (cancelAct.IsTriggered() && CanCancel()) {
    result = TRV_WIN_RESULT_CANCEL;
    Close();
  }
  // Widgets take no input during the closing effect. Without such an effect closing stays false,
  // and the rest of this frame still runs.
  if (closing) return;
  bool covered = false;
  for (TRV_GUIelement* e : elements) covered = covered || e->IsCovered();
  // Must precede WIN_Update, which reads the flag: a press on a covered widget then does not start
  // dragging the window.
  WIN_SetMovable(windowNumber, !covered);
  WIN_Update(windowNumber);
  // Placed after the update, so the widgets follow a drag in the same frame.
  PlaceElements();
  for (TRV_GUIelement* e : elements) e->Process();
  OnProcess();
}

void TRV_Window::Close() {
  if (closeFx) {
    currentFx = closeFx;
    closeFx->Restart();
    closing = true;
  } else {
    finished = true;
  }
}

int TRV_Window::GetResult(std::string*) { return result; }

void TRV_Window::Draw(float, float, float, float, float) {
  if (currentFx) {
    TRV_Color c;
    currentFx->GetColor(c);
    PushColor(c);
  }
  DrawBeforeFrame();
  WIN_Draw(windowNumber, 0);
  DrawAfterFrame();
  DrawElements();
  DrawAfterElements();
  // The test repeats the one above the push, so the drawing hooks must not change currentFx.
  // Popping before the child keeps the owner's fade off it.
  if (currentFx) PopColor();
  if (child) child->Draw(TRV_OWN_POS, TRV_OWN_POS, 0.0f, 1.0f, 0.0f);
}

void TRV_Window::OpenChild(TRV_Window* newChild, TWinResultHandler* handler) {
  child = newChild;
  resultHandler = handler;
  if (child) child->Open();
}

void TRV_Window::AddElement(TRV_GUIelement* element) { elements.push_back(element); }

std::pair<int, int> TRV_Window::GetStartXY() const {
  return {WIN_GetStartX(windowNumber), WIN_GetStartY(windowNumber)};
}

void TRV_Window::SetMovable(bool movable) { WIN_SetMovable(windowNumber, movable); }

void TRV_Window::SetStartXY(int x, int y) { WIN_SetStartXY(windowNumber, x, y); }

void TRV_Window::DrawElements() {
  for (TRV_GUIelement* e : elements) e->Draw(TRV_OWN_POS, TRV_OWN_POS, 0.0f, 1.0f, 0.0f);
}

// Runs every frame, so SetPos must leave GetX and GetY unchanged, or the start would be added
// again each time.
void TRV_Window::PlaceElements() {
  const int sx = WIN_GetStartX(windowNumber), sy = WIN_GetStartY(windowNumber);
  for (TRV_GUIelement* e : elements) {
    e->SetPos(static_cast<float>(static_cast<int>(e->GetX() + sx)),
              static_cast<float>(static_cast<int>(e->GetY() + sy)));
  }
}
