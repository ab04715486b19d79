// The comics screen (module 9): the pages of the comic the profile's comicNumber names,
// one full-screen picture each, cross-faded on "comics_change_page". Next (also Escape and
// Return) turns on, previous (from page 2) turns back; past the last page the screen fades
// to dark and makes the profile's comicReturnModule current, which must exist already.
// - With COMICS_DISABLED set nothing is drawn and the screen leaves on its second frame.
// - The buttons are processed only while no page is turning.
// - A close request is answered yes at once.
// The constructor throws when the comic, its first page or a button is missing; Process
// throws the Lua wrapper's error when COMICS_DISABLED or a page name is missing.
#pragma once

#include <memory>

#include "engine/core/trv_act.h"
#include "engine/gui/trv_gui_button.h"
#include "engine/media/fx.h"
#include "engine/media/interfaces.h"
#include "engine/media/trv_sprite.h"

class ComicsScreen : public TRV_I_Module {
 public:
  enum State { Enter, FadingIn, Reading, Turning, Leave, Leaving };

  ComicsScreen();
  ~ComicsScreen() override = default;

  void Process() override;

  int getState() const { return state; }
  int getPage() const { return page; }
  int getPageCount() const { return pageCount; }

 private:
  void update();
  void draw();
  void turnTo(int newPage);

  int number;
  int pageCount;
  int page = 1;
  std::shared_ptr<TRV_Sprite> shown, incoming;
  TRV_GUIButton next, prev;
  CFX turn;
  TRV_Act forward;
  int state = Enter;
  bool handedOver = false;
};
