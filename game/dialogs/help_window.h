// QHelpWindow: the rules, opened from the main menu and the in-game menu. Beside its two
// pages of text it plays two demonstrations, each on a little board of its own driven by a
// demonstration cursor: the first collects lines of matching pieces, the second opens a
// hidden path under its lines while the dog walks along it. When a script ends its board
// fades out, loads afresh, fades in and the script starts over. A check box says whether
// the help opens by itself; the credits button (hidden on request) opens the credits.
// - The boards are the game's own fields with no game running. Opening sets the basic
//   pieces' sprites to "element_base_1".."element_base_5", so the boards look the same in
//   every level; closing gives the level its own sprites back.
// - A script's cell outside its board is ignored.
// - A missing win_help key makes the constructor or Open throw the Lua wrapper's error.
// Single thread.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/trv_gui_button.h"
#include "engine/gui/trv_gui_check.h"
#include "engine/gui/trv_gui_text.h"
#include "engine/media/fx.h"
#include "engine/media/trv_sprite.h"
#include "game/core/game_field.h"
#include "game/core/hairline.h"
#include "game/core/int_geometry.h"
#include "game/dialogs/credits_window.h"
#include "game/dialogs/game_dialog.h"
#include "game/dialogs/virtual_mouse.h"

class QHelpWindow : public GameDialog {
 public:
  QHelpWindow();
  ~QHelpWindow() override;

  void setCreditsHidden(int hidden) { creditsHidden = hidden; }
  void Open() override;
  void Close() override;
  void DrawAfterFrame() override { drawDemos(); }
  void DrawAfterElements() override { flyers.update(); }

  // For the owner's tests and the display.
  GameField& board(int i) { return *demoField[i]; }
  VirtualMouse& script(int i) { return demoMouse[i]; }
  const std::vector<IntPoint>& selection(int i) const { return demoSelection[i]; }
  int phase(int i) const { return demoPhase[i]; }
  int petSquare() const { return petIndex; }
  CFX& boardFade(int i) { return fadeFx[i]; }
  size_t flyerCount() const { return flyers.size(); }
  TRV_GUIButton& okButtonWidget() { return okButton; }
  TRV_GUIButton& creditsButtonWidget() { return creditsButton; }
  TRV_GUICheck& showCheckWidget() { return showCheck; }
  QCreditsWindow& credits() { return creditsWindow; }
  // The board's top-left corner on the screen.
  std::pair<int, int> boardPos(int i);

 protected:
  void OnProcess() override;

 private:
  void runBoard(int i);
  void collectSelection(int i);
  void reload(int i);
  void drawDemos();
  void drawBoard(int i, float x, float y);
  void drawSelection(int i, float x, float y);
  void drawPet(float x, float y);
  void restoreSprites();

  QCreditsWindow creditsWindow;
  TRV_GUIButton okButton;
  TRV_GUIButton creditsButton;
  TRV_GUICheck showCheck;
  std::unique_ptr<TRV_Sprite> pageBack, cursorSprite, cursorDownSprite;
  std::unique_ptr<TRV_Anim> selectionAnim, arrowUp, arrowDown, arrowLeft, arrowRight;
  std::unique_ptr<TRV_Anim> petIdleAnim, petWalkAnim;
  float demoOrigin[2][2] = {};
  std::array<std::unique_ptr<GameField>, 2> demoField;
  VirtualMouse demoMouse[2];
  TRV_GUIText pageText1, pageText2, titleText;
  CFX fadeFx[2];
  std::vector<IntPoint> demoSelection[2];
  int demoPhase[2] = {0, 0};
  int petIndex = 0;
  float petProgress = 0;
  HairlineList flyers;
  int creditsHidden = 0;
  // The level's basic-piece sprites while the help shows its own.
  std::array<std::string, 5> keptSprites;
  bool spritesKept = false;
};
