/*
 * Plays two scripted demonstrations inside the help window and draws them by hand. Open() loads
 * both boards from the Lua help data and swaps the shared basic-piece sprite names; Close() and
 * the destructor put them back through restoreSprites(). OnProcess() steps both boards through
 * demoPhase: 0 follows the script and collects, 1 fades out, 2 fades in, then 0 again. The drawing
 * code reads the same phase, selection and cursor state, and it is also where the dog advances.
 */
#include "game/dialogs/help_window.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/media/render_stack.h"
#include "engine/media/time_stream.h"
#include "engine/media/video.h"
#include "game/core/data_names.h"
#include "game/core/game_lua.h"
#include "game/core/profile_manager.h"
#include "game/core/square_element.h"

namespace {

namespace names = data_names;
constexpr int kCell = T_GameField_Square::kCellSize;
constexpr int kHalf = T_GameField_Square::kPieceOffset;
constexpr int kBoards = 2;
// Must not exceed the five slots of keptSprites, which are indexed with n - 1.
constexpr int kBasicColors = 5;
// The arrows' frames are 24 x 40 (left, right) and 40 x 24 (up, down), drawn astride the
// border between a selected cell and the next.
constexpr int kArrowHalf = 12, kArrowInset = 5;

TRV_LuaValue HelpData() { return getGameLua().Get(names::kHelpData); }

std::unique_ptr<TRV_Anim> Anim(const char* name) {
  return std::make_unique<TRV_Anim>(name, true, TRV_GetMainTimeStream());
}

}  // namespace

QHelpWindow::QHelpWindow()
    : GameDialog(names::kWindowMonster),
      okButton(names::kHelpButtonOk),
      creditsButton(names::kHelpButtonCredits),
      showCheck(names::kHelpCheckShow),
      pageBack(MakeSprite(names::kHelpBoardBack)),
      cursorSprite(MakeSprite(names::kHelpCursor)),
      cursorDownSprite(MakeSprite(names::kHelpCursorDown)),
      selectionAnim(Anim(names::kHelpSelection)),
      arrowUp(Anim(names::kHelpArrows[0])),
      arrowDown(Anim(names::kHelpArrows[1])),
      arrowLeft(Anim(names::kHelpArrows[2])),
      arrowRight(Anim(names::kHelpArrows[3])),
      petIdleAnim(Anim(names::kHelpPetIdle)),
      petWalkAnim(Anim(names::kHelpPetWalk)),
      pageText1(names::kHelpTexts[0]),
      pageText2(names::kHelpTexts[1]),
      titleText(names::kHelpTitle) {
  const TRV_LuaValue data = HelpData();
  for (int i = 0; i < kBoards; ++i) {
    // Lua arrays count from 1, so index 1 is x and index 2 is y. The pair is an offset from the
    // window's corner, which boardPos() adds later.
    const TRV_LuaValue coords = data.GetField(i == 0 ? "field_1_coords" : "field_2_coords");
    demoOrigin[i][0] = coords.GetIndex(1).ToFloat();
    demoOrigin[i][1] = coords.GetIndex(2).ToFloat();
    demoField[i] = std::make_unique<GameField>(TRV_GetMainTimeStream());
    demoMouse[i].setScript(names::kHelpScripts[i]);
  }
  addControl(okButton);
  addControl(showCheck);
  // The credits button is not handed to addControl(), so it gets its sounds here, is processed in
  // OnProcess() and is drawn at the end of drawDemos(), the last two only while creditsHidden is
  // 0.
  creditsButton.SetSoundOnCover(names::kSoundMenuMoveNormal);
  creditsButton.SetSoundOnClick(names::kSoundMenuIn);
  AddElement(&pageText1);
  AddElement(&pageText2);
  AddElement(&titleText);
}

// Covers a window destroyed while still open; after a normal Close() the flag is already false and
// this does nothing.
QHelpWindow::~QHelpWindow() { restoreSprites(); }

void QHelpWindow::restoreSprites() {
  if (!spritesKept) return;
  for (int n = 1; n <= kBasicColors; ++n) setBaseElementSpriteName(n, keptSprites[n - 1]);
  spritesKept = false;
}

std::pair<int, int> QHelpWindow::boardPos(int i) {
  const auto [sx, sy] = GetStartXY();
  return {static_cast<int>(sx + demoOrigin[i][0]), static_cast<int>(sy + demoOrigin[i][1])};
}

void QHelpWindow::Open() {
  GameDialog::Open();
  // A level in play keeps its own pieces' sprites; they come back when the help closes.
  if (!spritesKept) {
    // The guard matters when Open() runs twice without a Close(): a second pass would save the
    // demonstration names as if they were the level's, and the real ones would be lost.
    for (int n = 1; n <= kBasicColors; ++n) keptSprites[n - 1] = getBaseElementSpriteName(n);
    spritesKept = true;
  }
  for (int n = 1; n <= kBasicColors; ++n) {
    setBaseElementSpriteName(n, std::string(names::kBaseElementPrefix) + std::to_string(n));
  }
  for (int i = 0; i < kBoards; ++i) {
    demoPhase[i] = 0;
    demoSelection[i].clear();
    demoField[i]->reset();
    demoField[i]->load(HelpData().GetField(names::kHelpParts[i]), names::kHelpParts[i]);
  }
  petIndex = 0;
  petProgress = 0;
  const TRV_LuaValue constants = getGameLua().Get(names::kGameConstants);
  const TRV_LuaValue idle = constants.GetField("dog_idle_hotspot");
  const TRV_LuaValue walk = constants.GetField("dog_walk_hotspot");
  petIdleAnim->SetHotSpot(idle.GetIndex(1).ToFloat(), idle.GetIndex(2).ToFloat());
  petWalkAnim->SetHotSpot(walk.GetIndex(1).ToFloat(), walk.GetIndex(2).ToFloat());
  // The check state is the inverse of the setting: 0 means the help shows by itself, 1 means it
  // does not. OnProcess() reads it back the same way.
  showCheck.Record().SetState(getActiveProfile()->showHelp ? 0 : 1);
}

void QHelpWindow::Close() {
  restoreSprites();
  GameDialog::Close();
}

void QHelpWindow::OnProcess() {
  if (!creditsHidden) {
    const auto [sx, sy] = GetStartXY();
    creditsButton.SetPos(sx + creditsButton.GetX(), sy + creditsButton.GetY());
    creditsButton.Process();
    if (creditsButton.WasPressed()) OpenChild(&creditsWindow, nullptr);
  }
  // The profile takes the check box only on this path; Close() by itself leaves showHelp as it
  // was.
  if (okButton.WasPressed()) {
    getActiveProfile()->showHelp = showCheck.Record().GetState() == 0;
    Close();
  }
  for (int i = 0; i < kBoards; ++i) runBoard(i);
}

void QHelpWindow::runBoard(int i) {
  GameField& field = *demoField[i];
  VirtualMouse& mouse = demoMouse[i];
  switch (demoPhase[i]) {
    case 0: {
      field.update(0, 0, 3, 3);
      mouse.update();
      if (mouse.isButtonDown(0)) {
        const float x = mouse.getX(), y = mouse.getY();
        // Both the cast and the integer division truncate toward zero, so any x between -kCell and
        // 0 would also land in column 0. That is why the test below looks at the signs of x and y
        // themselves and not just at the cell.
        const IntPoint cell{static_cast<int>(x) / kCell, static_cast<int>(y) / kCell};
        // A script may wander off its board; only its own cells join.
        std::vector<IntPoint>& sel = demoSelection[i];
        if (x >= 0 && y >= 0 && field.inField(cell) &&
            std::find(sel.begin(), sel.end(), cell) == sel.end()) {
          // Cells keep the order in which they were visited, which drawSelection() needs for its
          // arrows. Going back over a cell adds nothing: A, B, A stays A, B.
          sel.push_back(cell);
        }
      } else {
        // Runs on every phase 0 frame with the button up, not just on the release. The first such
        // frame collects the cells and clears the list, so later ones find it empty and merely
        // refill. Clearing must come last, since collectSelection() reads the list.
        collectSelection(i);
        field.refill();
        demoSelection[i].clear();
      }
      // If the script ends with the button held, the selection is not collected; it stays drawn
      // through the fade-out until reload() clears it.
      if (mouse.isFinished()) {
        fadeFx[i].Load(names::kHelpFadeOut, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN);
        fadeFx[i].Start();
        demoPhase[i] = 1;
      }
      break;
    }
    case 1:
      fadeFx[i].Update();
      if (fadeFx[i].IsFinished()) {
        // The board is swapped between the two fades, when the old one has finished fading out.
        // The mouse is not updated in phases 1 and 2, so the restarted script waits for phase 0.
        reload(i);
        fadeFx[i].Load(names::kHelpFadeIn, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN);
        fadeFx[i].Start();
        demoPhase[i] = 2;
      }
      break;
    default:
      fadeFx[i].Update();
      if (fadeFx[i].IsFinished()) demoPhase[i] = 0;
      break;
  }
}

void QHelpWindow::collectSelection(int i) {
  GameField& field = *demoField[i];
  const auto [px, py] = boardPos(i);
  for (const IntPoint& c : demoSelection[i]) {
    T_GameField_Square& square = field.getSquare(c.x, c.y);
    const float x = static_cast<float>(px + kCell * c.x + kHalf);
    const float y = static_cast<float>(py + kCell * c.y + kHalf);
    const std::string fly = std::string(names::kHelpCollectedFx) +
                            std::to_string(RND_Below(names::kHelpCollectedVariants));
    // The flyer gets its own clone of the piece, taken before collect() acts on the square. Flyers
    // belong to the window, not the board, so neither refill() nor reload() cuts them short.
    flyers.add(createProlongedDrawer(std::shared_ptr<TRV_Sprite>(square.cloneItemSprite()),
                                     CFX(fly.c_str(), x, y, x, y)));
    // Only the second board has the dog's path, so only there does a collected path cell send up a
    // star as well.
    if (i == 1 && square.getPathShape() != PATH_NONE) {
      flyers.add(createProlongedDrawer(std::shared_ptr<TRV_Sprite>(MakeSprite(names::kHelpStar)),
                                       CFX(names::kHelpStarFx, x, y, x, y)));
    }
    square.collect(0);
  }
}

void QHelpWindow::reload(int i) {
  demoField[i]->reset();
  demoField[i]->load(HelpData().GetField(names::kHelpParts[i]), names::kHelpParts[i]);
  demoMouse[i].reset();
  demoSelection[i].clear();
  // The dog walks the second board's path, so it returns to the start when that board is loaded
  // afresh.
  if (i == 1) {
    petIndex = 0;
    petProgress = 0;
  }
}

void QHelpWindow::drawDemos() {
  // The animations are updated here, outside the board loop, because both boards share them and
  // would otherwise step them twice a frame.
  for (TRV_Anim* a : {selectionAnim.get(), arrowUp.get(), arrowDown.get(), arrowLeft.get(),
                      arrowRight.get(), petIdleAnim.get(), petWalkAnim.get()}) {
    a->Update(0);
  }
  for (int i = 0; i < kBoards; ++i) {
    const auto [px, py] = boardPos(i);
    const float x = static_cast<float>(px), y = static_cast<float>(py);
    pageBack->Draw(x, y, 0.0f, 1.0f, 0.0f);
    const bool fading = demoPhase[i] != 0;
    // Pushed after the backdrop is drawn, so the backdrop stays as it is while board, selection,
    // dog and cursor fade together. The matching PopColor() uses the same flag, which keeps the
    // colour stack balanced.
    if (fading) PushColor(TRV_Color(fadeFx[i].GetColorA(), 255, 255, 255));
    drawBoard(i, x, y);
    drawSelection(i, x, y);
    if (i == 1) drawPet(x, y);
    TRV_Sprite& cursor = demoMouse[i].isButtonDown(0) ? *cursorDownSprite : *cursorSprite;
    cursor.Draw(x + demoMouse[i].getX(), y + demoMouse[i].getY(), 0.0f, 1.0f, 0.0f);
    if (fading) PopColor();
  }
  if (!creditsHidden) creditsButton.Draw(TRV_OWN_POS, TRV_OWN_POS, 0.0f, 1.0f, 0.0f);
}

void QHelpWindow::drawBoard(int i, float x, float y) {
  GameField& field = *demoField[i];
  const auto [w, h] = field.getSize();
  // Pieces falling in start above the board: only the board shows them.
  VID_SetClipping(static_cast<int>(x), static_cast<int>(y), kCell * w, kCell * h);
  // All backgrounds go first, so that none covers an item reaching over from a neighbouring cell.
  for (int c = 0; c < w; ++c)
    for (int r = 0; r < h; ++r)
      field.getSquare(c, r).drawBackground(x + kCell * c, y + kCell * r, 0.0f, 1.0f, 0.0f, true);
  // Items are drawn by layer, 0 to 3, so a higher layer lies over its neighbours whatever their
  // cells. An item whose drawLayer() is outside that range is not drawn.
  for (int pass = 0; pass < 4; ++pass)
    for (int c = 0; c < w; ++c)
      for (int r = 0; r < h; ++r) {
        T_GameField_Square& square = field.getSquare(c, r);
        if (square.drawLayer() == pass)
          square.drawItem(x + kCell * c, y + kCell * r, 0.0f, 1.0f, 0.0f);
      }
  VID_SetClipping(0, 0, 0, 0);
}

void QHelpWindow::drawSelection(int i, float x, float y) {
  const std::vector<IntPoint>& sel = demoSelection[i];
  selectionAnim->SetColor(TRV_Color(127, 255, 255, 255));
  for (const IntPoint& c : sel) selectionAnim->Draw(x + kCell * c.x, y + kCell * c.y, 0, 1, 0);
  // Written as n + 1 < size because size() - 1 would wrap around for an empty selection.
  for (size_t n = 0; n + 1 < sel.size(); ++n) {
    const IntPoint a = sel[n], b = sel[n + 1];
    const float cx = x + kCell * a.x, cy = y + kCell * a.y;
    // An arrow needs two cells side by side; a diagonal step or a jump gets none. From (1,0) to
    // (2,0) the right arrow starts kCell - 12 into the first cell, so its 24 pixels lie half on
    // each side of the border.
    if (b.y == a.y && b.x == a.x + 1)
      arrowRight->Draw(cx + kCell - kArrowHalf, cy + kArrowInset, 0, 1, 0);
    if (b.y == a.y && b.x == a.x - 1) arrowLeft->Draw(cx - kArrowHalf, cy + kArrowInset, 0, 1, 0);
    if (b.x == a.x && b.y == a.y + 1)
      arrowDown->Draw(cx + kArrowInset, cy + kCell - kArrowHalf, 0, 1, 0);
    if (b.x == a.x && b.y == a.y - 1) arrowUp->Draw(cx + kArrowInset, cy - kArrowHalf, 0, 1, 0);
  }
}

// Moves the dog as well as drawing it, so it must run once a frame; a second call would double the
// speed.
void QHelpWindow::drawPet(float x, float y) {
  const std::vector<IntPoint>& path = demoField[1]->getPath();
  if (path.empty()) return;
  const int last = static_cast<int>(path.size()) - 1;
  petIndex = std::clamp(petIndex, 0, last);
  // The index test comes first and keeps path[petIndex + 1] in range. Until the next cell's path
  // is open the dog waits where it is.
  if (petIndex < last &&
      demoField[1]->getSquare(path[petIndex + 1].x, path[petIndex + 1].y).isPathOpen()) {
    petProgress += HelpData().GetField("pers_speed").ToFloat() *
                   static_cast<float>(TRV_GetMainTimeStream()->GetDelta());
    // The overshoot is dropped: 0.95 plus a step of 0.1 gives 1.05, so the dog is put exactly on
    // the next cell with progress 0.
    if (petProgress > 1.0f) {
      ++petIndex;
      petProgress = 0;
    }
  }
  const IntPoint at = path[petIndex];
  // The dog stands on a cell's centre, as the field's pieces do.
  if ((petIndex == 0 && petProgress == 0) || petIndex == last) {
    petIdleAnim->Draw(x + kCell * at.x + kHalf, y + kCell * at.y + kHalf, 0, 1, 0);
    return;
  }
  const IntPoint next = path[std::min(petIndex + 1, last)];
  const float k = petProgress;
  // Blends the two cells: from column 2 to column 3 with k = 0.25 the dog stands at column 2.25.
  petWalkAnim->Draw(x + kCell * ((1 - k) * at.x + k * next.x) + kHalf,
                    y + kCell * ((1 - k) * at.y + k * next.y) + kHalf, 0, 1, 0);
}
