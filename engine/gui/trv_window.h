// TRV_Window: the base of every dialog. One window of the window module (window.h), made
// from a template at construction and centred on the template's start, carries a list of
// widgets (not owned; members of the derived dialog), an opening and a closing effect (not
// owned; shared between dialogs), an Escape action that cancels, and at most one modal child
// whose result reaches a TWinResultHandler.
// - Results: 0 none, 1 a profile chosen, 2 cancelled (Escape), 3 first button, 4 second.
// - While a child is open only the child runs; the owner's effect, cancel test, widgets and
//   OnProcess wait until the child has finished and been dropped.
// - The constructor throws QWindowCreationError (the template's name) when the window
//   cannot be made, and then holds nothing: its Escape action is freed as well.
// Single thread.
#pragma once

#include <list>
#include <string>
#include <utility>

#include "engine/core/trv_act.h"
#include "engine/gui/trv_gui_element.h"
#include "engine/gui/window.h"
#include "engine/media/interfaces.h"

class TRV_Window;

// Reads a finished child's result and acts on its owner. The owner has let go of the
// finished child before OnResult, so the handler may open the next child on it.
class TWinResultHandler {
 public:
  virtual void OnResult(TRV_Window* owner, TRV_Window* child) = 0;
  // Owners may delete the handlers they hold through this interface.
  virtual ~TWinResultHandler() = default;
};

enum {
  TRV_WIN_RESULT_NONE = 0,
  TRV_WIN_RESULT_PROFILE = 1,
  TRV_WIN_RESULT_CANCEL = 2,
  TRV_WIN_RESULT_FIRST = 3,
  TRV_WIN_RESULT_SECOND = 4,
};

class TRV_Window : public TRV_I_Processable, public TRV_I_Drawable {
 public:
  // The three integers are not used by the base (dialogs pass -1, -1, 1).
  TRV_Window(const char* templateName, int unused1, int unused2, int unused3,
             TRV_I_Transformer* openFx, TRV_I_Transformer* closeFx);
  TRV_Window(const TRV_Window&) = delete;
  TRV_Window& operator=(const TRV_Window&) = delete;

  void Process() override;
  virtual void DrawBeforeFrame() {}
  virtual void DrawAfterFrame() {}
  virtual void DrawAfterElements() {}
  virtual void OnProcess() = 0;
  virtual ~TRV_Window();
  virtual void Open();
  virtual bool CanCancel() { return true; }
  virtual void Close();
  // The result; a dialog that answers a text as well copies it to text when given.
  virtual int GetResult(std::string* text);

  // Ignores its arguments: the window draws at its own place.
  void Draw(float x, float y, float rot, float hscale, float vscale) override;

  void OpenChild(TRV_Window* child, TWinResultHandler* handler);
  void AddElement(TRV_GUIelement* element);
  std::pair<int, int> GetStartXY() const;
  void SetMovable(bool movable);
  void SetStartXY(int x, int y);
  void DrawElements();

  bool IsFinished() const { return finished; }
  bool IsClosing() const { return closing; }
  void SetResult(int value) { result = value; }  // for result handlers acting on the owner
  int GetWindowNumber() const { return windowNumber; }

 protected:
  // Each element at its stored position plus the window's start, truncated.
  void PlaceElements();

  TRV_Act cancelAct;  // first, so a constructor that throws still frees it
  int windowNumber = -1;
  int result = TRV_WIN_RESULT_NONE;
  bool finished = false;
  bool closing = false;
  std::list<TRV_GUIelement*> elements;
  TRV_I_Transformer* openFx = nullptr;
  TRV_I_Transformer* closeFx = nullptr;
  TRV_I_Transformer* currentFx = nullptr;
  TRV_Window* child = nullptr;
  TWinResultHandler* resultHandler = nullptr;
};
