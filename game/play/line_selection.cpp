// Line input: the selection drawn with the mouse over the visible window, the release that
// scores and collects it, the special figure, the developer keys and the selection overlay.
#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/media/cursor.h"
#include "engine/media/particles.h"
#include "engine/media/sound.h"
#include "game/core/data_names.h"
#ifdef TAMBERLIN_DEV_KEYS
#include "game/core/level_settings.h"
#endif
#include "game/core/game_lua.h"
#include "game/core/number_text.h"
#include "game/core/profile.h"
#include "game/core/profile_manager.h"
#include "game/play/game.h"

namespace {

constexpr const char* kTag = "T_Game";
constexpr float kCentre = T_GameField_Square::kPieceOffset;
constexpr int kShortestLine = 3;
constexpr int kFigureSide = 25;
constexpr int kMaskReach = kLongLineMask / 2;  // cells from the line's last cell
constexpr int kBombRadius = 2;
constexpr int kFormatSize = 256;
constexpr TRV_Color kSelectedTint(127, 255, 255, 255);

// Entry min(length - 3, count - 1) of a list by line length; 0 for an empty list.
int ByLength(const std::vector<int>& list, int length) {
  if (list.empty()) return 0;
  const int last = static_cast<int>(list.size()) - 1;
  return list[std::clamp(length - kShortestLine, 0, last)];
}

// A flying widget text from a cell's centre along the effect of the widget's own name.
void FlyText(HairlineList& list, const char* name, const std::string& text, float x, float y) {
  auto widget = std::make_shared<TRV_GUIText>(name);
  widget->SetText(text);
  CFX fx(name, x, y, FX_NOT_GIVEN, FX_NOT_GIVEN);
  fx.Start();
  list.add(createProlongedDrawerGUI(widget, fx));
}

}  // namespace

// Finds the longest record the line has reached. With records for 10, 7 and 5, a length of 8 gives
// the one for 7, and a length of 4 gives line_length -1, which callers must test before using the
// mask or sound. The shared table itself is sorted on each call, and the stable sort keeps records
// of equal length in their order.
LongLineBonus findLongLineBonus(int length) {
  std::vector<LongLineBonus>& table = longLineBonuses();
  std::stable_sort(table.begin(), table.end(), [](const LongLineBonus& a, const LongLineBonus& b) {
    return a.line_length > b.line_length;
  });
  for (const LongLineBonus& record : table) {
    if (record.line_length <= length) return record;
  }
  LongLineBonus none;
  none.line_length = -1;
  return none;
}

void playSelectSound(int length) {
  static const std::string kSelect = "element_select_";
  SND_Play((kSelect + std::to_string(RND_Below(data_names::kSelectSoundCount))).c_str());
  const LongLineBonus record = findLongLineBonus(length);
  // Equality and not "at least": the extra sound plays when the line stands exactly at a record's
  // length, growing or shrinking, and not again for each cell beyond it.
  if (record.line_length == length) SND_Play(record.sound_reach.c_str());
}

void T_Game::handleLineInput() {
  // A running shuffle owns the window's elements: no line until they have landed.
  if (pathOpenerDelay > 0 || shuffleState != 0) return;
  updateHelperButtons();
#ifdef TAMBERLIN_DEV_KEYS
  handleDevKeys();
#endif
  // Asked before the || below, so a click on the menu button does not skip the key's query.
  const bool escape = actEscape.IsTriggered();
  if (menuButton.WasClicked() || escape) {
    ingameWindowShown = true;
    ingameWindow.Open();
    LOG_Module(LOG_INFO, kTag, "handleLineInput", "in-game menu opened");
  }
  useClickedHelpers();
  // Asked a second time because a helper used just above may have started a shuffle.
  if (shuffleState != 0) return;
  // The selection step comes first, so a cell taken in this frame still belongs to a line released
  // in the same frame.
  if (actSelect.IsTriggered()) selectionStep();
  if (actLeftClick.IsTriggered()) releaseLine();
}

#ifdef TAMBERLIN_DEV_KEYS
constexpr int kTrophyDevKey = 0;  // Shift, Left and M award the first trophy

void T_Game::handleDevKeys() {
  // Every action is asked every frame, so its press is seen when it comes.
  const bool shift = actShift.IsTriggered(), left = actLeft.IsTriggered();
  const bool right = actRight.IsTriggered(), m = actM.IsTriggered(), t = actT.IsTriggered();
  const bool l = actL.IsTriggered(), z = actZ.IsTriggered();
  if (!shift) return;
  T_TamberlinProfile* profile = getActiveProfile();
  GameModeData* record = profile ? profile->getModeRecord() : nullptr;
  if (left) {
    if (m) awardTrophy(kTrophyDevKey);
    if (t) timer.setTime(0);
    // Lives stop at 0 here, while the other direction has no upper bound.
    if (l && record) record->life = std::max(0, record->life - 1);
    if (z) loseLife();
  }
  if (right) {
    if (t) timer.setTime(timer.getMaxTime());
    if (l && record) ++record->life;
    if (z) levelWon();
  }
}

void T_Game::devStartPlaying() {
  const TRV_LuaValue level = getGameLua().Get("story_level").GetIndex(levelNumber);
  const LevelSettings settings = [&] {
    std::vector<LevelProblem> problems;
    return readLevelSettings(level, LevelMode::kStory, problems);
  }();
  // The number of kinds and the sprite names are set before the field is loaded, so the pieces
  // made while loading can use them.
  GameField::setKindCount(settings.basicElements);
  for (int n = 1; n <= 5; ++n) setBaseElementSpriteName(n, settings.elementSprites[n - 1]);
  field.load(level, "story_level[" + std::to_string(levelNumber) + "]");
  timer.setMaxTime(settings.maxTime);
  timer.setTime(settings.startTime);
  // The shown time is set to the real one, so the display starts where the timer stands.
  timer.setDisplayedTime(timer.getTimeLeft());
  backgroundSprite = MakeSprite(settings.background);
  setPetKind(settings.animalType);
  // Needs the loaded field, as the path comes from it.
  placePetOnPathStart();
  comboCapacity = settings.cbCapacity;
  const auto [w, h] = field.getSize();
  for (int row = 0; row < h; ++row) {
    std::string colours;
    for (int col = 0; col < w; ++col) {
      colours += std::to_string(field.getSquare(col, row).getItemColor()) + " ";
    }
    LOG_Module(LOG_INFO, kTag, "devStartPlaying", "row %d: %s", row, colours.c_str());
  }
  requestInputMode(INPUT_LINE);
  requestState(GS_PLAYING);
  requestView(VIEW_PLAYING);
}
#endif

bool T_Game::inSelection(IntPoint cell) const {
  return std::find(selection.begin(), selection.end(), cell) != selection.end();
}

// The line takes its colour from the first piece that is not a wildcard. As long as it holds
// wildcards only, lineColor stays 0, and releaseLine does not accept such a line.
void T_Game::appendToSelection(IntPoint cell) {
  if (lineColor == 0) lineColor = squareAt(cell).getItemColor();
  selection.push_back(cell);
  playSelectSound(static_cast<int>(selection.size()));
}

// Handles one mouse position against the line, with at most one cell added per call. It tries
// three things in order: bridge a gap, go back to a cell already held, or extend to the pointed
// cell.
void T_Game::selectionStep() {
  const int x = CUR_GetX(), y = CUR_GetY();
  if (!visibleFieldRect().contains({x, y})) return;
  const IntPoint c = screenToCell(x, y);
  // While the view scrolls the pixel window reaches into a cell beyond the visible ones.
  if (!visibleCells.contains(c) || !field.inField(c)) return;
  const bool held = inSelection(c);

  if (!selection.empty() && !held) {
    const IntPoint last = selection.back();
    // A fast or diagonal move skips a cell, so one that touches both the pointer's cell and the
    // line's end is taken first. From (2, 2) to (3, 3) this adds (2, 3), and the next call can add
    // (3, 3) itself. A pointer right beside the end finds no such cell, because two side
    // neighbours share none.
    const IntPoint bridges[] = {{c.x + 1, c.y}, {c.x - 1, c.y}, {c.x, c.y + 1}, {c.x, c.y - 1}};
    for (const IntPoint n : bridges) {
      if (visibleCells.contains(n) && field.inField(n) && !inSelection(n) &&
          colorsMatch(squareAt(n).getItemColor(), lineColor) && fourAdjacent(n, last)) {
        appendToSelection(n);
        return;
      }
    }
  }

  if (held && !(c == selection.back())) {
    // Going back cuts the line behind the pointed cell: in A B C D, pointing at B leaves A B. The
    // + 1 keeps that cell.
    selection.erase(std::find(selection.begin(), selection.end(), c) + 1, selection.end());
    playSelectSound(static_cast<int>(selection.size()));
    // The removed part may have held the only coloured piece. The colour is looked up anew, and a
    // rest of wildcards is open to any colour again.
    lineColor = 0;
    for (const IntPoint cell : selection) {
      const int colour = squareAt(cell).getItemColor();
      if (colour != 0) {
        lineColor = colour;
        break;
      }
    }
    return;
  }

  if (!colorsMatch(squareAt(c).getItemColor(), lineColor)) return;
  // An empty line may start anywhere in the window; after that a cell has to touch the end.
  if (!selection.empty() && !fourAdjacent(c, selection.back())) return;
  appendToSelection(c);
}

// Ends the line and, if it is long enough and has a colour, runs the whole turn. Selection and
// colour are cleared in either case, so a line that is too short just disappears. The steps share
// selection and lineScore and depend on their order.
void T_Game::releaseLine() {
  const int length = static_cast<int>(selection.size());
  if (length >= kShortestLine && lineColor != 0) {
    T_TamberlinProfile* profile = getActiveProfile();
    if (profile) profile->td_elements_collected += length;
    longestLine = std::max(longestLine, length);
    releasedLineColor = 0;
    // The first coloured piece is kept apart from lineColor, which is reset below. It is read now,
    // while the squares still hold the line's pieces.
    for (const IntPoint cell : selection) {
      const int colour = squareAt(cell).getItemColor();
      if (colour > 0) {
        releasedLineColor = colour;
        break;
      }
    }
    lineScore = 0;
    // Has to see the squares untouched: it counts locks, bonus pieces and closed path pieces,
    // which resolveLine then takes or opens.
    scoreLine();
    resolveLine();
    // Placed before the refill, so the cells of a figure get their score pieces first and are not
    // given new basic ones.
    checkSpecialFigure();
    // A path opener that is still waiting puts the refill off. The respawners run after it, so
    // that they choose among the new pieces as well.
    if (pathOpenerDelay <= 0) field.refill();
    respawnAfterLine();
    onLineResolved();
    timer.addTime(ByLength(constants.TIME_BONUS, length));
    // Last among the scoring steps, because resolveLine and the actions it works still add to
    // lineScore.
    awardLineScore();
    if (length >= constants.super_long_line) {
      const TRV_LuaValue texts = getGameLua().Get("texts").GetField(data_names::kLongLineTexts);
      // A missing or mistyped entry counts as an empty list and ends in the warning below, not in
      // a random pick from nothing.
      const int count = texts.Type() == LUA_TTABLE ? texts.Length() : 0;
      if (count > 0) {
        float at[2];
        cellToScreen(selection.back().x, selection.back().y, at);
        // Lua lists start at 1, hence the + 1 on the random index.
        FlyText(flyingTexts, data_names::kTextLongLine,
                texts.GetIndex(RND_Below(count) + 1).ToString(), at[0] + kCentre, at[1] + kCentre);
      } else {
        LOG_Module(LOG_WARNING, kTag, "releaseLine", "no texts.%s", data_names::kLongLineTexts);
      }
    }
  }
  selection.clear();
  lineColor = 0;
}

void T_Game::scoreLine() {
  int score = ByLength(constants.score_line_size, static_cast<int>(selection.size()));
  int colour = 0;
  for (const IntPoint cell : selection) {
    T_GameField_Square& square = squareAt(cell);
    if (square.getItemKind() >= ELEMENT_FIRST_BONUS) score += constants.score_bonus;
    // A locked cell pays for the lock and not for the path piece beneath it, which matches
    // resolveLine, where a locked cell opens no path. If the length pays 30, a lock 20 and a path
    // piece 10, a line with one of each scores 60.
    if (square.getBonusKind() == BONUS_LOCK) {
      score += constants.score_lock;
    } else if (square.getPathShape() != PATH_NONE && !square.isPathOpen()) {
      score += constants.score_path;
    }
    if (square.getItemColor() > 0) colour = square.getItemColor();
  }
  // Lines of the same colour in a row raise the combo. Another colour puts it back to 1 and not 0,
  // because the combo multiplies the score.
  if (colour == lastLineColor) {
    ++comboCount;
    bestCombo = std::max(bestCombo, comboCount);
  } else {
    comboCount = 1;
  }
  lastLineColor = colour;
  lineScore = score;
}

void T_Game::awardLineScore() {
  // The third line of one colour, worth 60, brings 3 * 60 = 180 points. The combo text is shown
  // from the second line on, since a factor of 1 says nothing new.
  const int points = comboCount * lineScore;
  float at[2];
  cellToScreen(selection.back().x, selection.back().y, at);
  at[0] += kCentre;
  at[1] += kCentre;
  FlyText(flyingTexts, data_names::kTextScoreFly, std::to_string(points), at[0], at[1]);
  if (comboCount > 1) {
    char format[kFormatSize] = {};
    INI_GetStr(format, "texts", "SCREEN_GAME", "combo");
    FlyText(flyingTexts, data_names::kTextComboFly, fillNumberText(format, {comboCount}), at[0],
            at[1]);
  }
  levelScore += points;
  runScore += points;
  T_TamberlinProfile* profile = getActiveProfile();
  // The saved score is raised at once; the number on screen follows it in updateScoreDisplay.
  if (GameModeData* record = profile ? profile->getModeRecord() : nullptr) record->score += points;
}

// Compares the line's shape with the level's figure in four turns, each also mirrored, so eight
// ways in all. The line is moved to the corner first, so its place on the field does not matter.
// The order in which it was drawn does not matter either.
void T_Game::checkSpecialFigure() {
  // (a, b, c, d): u = s (a x + b y), v = c x + d y, for s = -1 then +1.
  static constexpr int kMaps[4][4] = {{1, 0, 0, 1}, {0, -1, 1, 0}, {-1, 0, 0, -1}, {0, 1, -1, 0}};
  bool figure = false;
  for (int i = 0; i < kFigureSide; ++i) {
    for (int j = 0; j < kFigureSide; ++j) figure = figure || specialFigureMask[i][j] != 0;
  }
  // An empty mask means the level has no figure.
  if (!figure || selection.empty()) return;

  bool matched = false;
  for (const auto& m : kMaps) {
    for (const int s : {-1, 1}) {
      std::vector<IntPoint> uv;
      uv.reserve(selection.size());
      int minU = 0, minV = 0;
      for (size_t k = 0; k < selection.size(); ++k) {
        const IntPoint p = selection[k];
        // With the second map and s = +1, the cells (3, 5) and (4, 5) become (-5, 3) and (-5, 4):
        // a pair side by side turns into one on top of the other.
        const IntPoint q{s * (m[0] * p.x + m[1] * p.y), m[2] * p.x + m[3] * p.y};
        // The first cell sets the minimum, because turned coordinates may be negative and mirrored
        // ones may all be.
        minU = k == 0 ? q.x : std::min(minU, q.x);
        minV = k == 0 ? q.y : std::min(minV, q.y);
        uv.push_back(q);
      }
      int grid[kFigureSide][kFigureSide] = {};
      bool fits = true;
      for (const IntPoint q : uv) {
        // After the shift the smallest column and row are 0. A mask can therefore match only if
        // its figure touches row 0 and column 0.
        const int u = q.x - minU, v = q.y - minV;
        // A line too long for the grid in this turn cannot match and would write outside it.
        if (u >= kFigureSide || v >= kFigureSide) {
          fits = false;
          break;
        }
        grid[v][u] = 1;  // u is the mask's column, v its row
      }
      if (!fits) continue;
      bool equal = true;
      for (int r = 0; r < kFigureSide && equal; ++r) {
        for (int col = 0; col < kFigureSide && equal; ++col) {
          // The whole grid is compared, empty cells included, so a line that merely contains the
          // figure does not count.
          equal = (grid[r][col] != 0) == (specialFigureMask[r][col] != 0);
        }
      }
      if (equal) {
        matched = true;
        break;
      }
    }
    if (matched) break;
  }
  if (!matched) return;

  SND_Play(data_names::kSoundSpecialFigure);
  auto widget = std::make_shared<TRV_GUIText>(data_names::kTextSpecialFigure);
  CFX fx(data_names::kTextSpecialFigure, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN);
  fx.Start();
  flyingTexts.add(createProlongedDrawerGUI(widget, fx));
  if (T_TamberlinProfile* profile = getActiveProfile()) ++profile->td_special_figures_collected;
  specialFigureMade = true;
  // The selected squares get a score element each, replacing whatever they hold after the line was
  // resolved.
  for (const IntPoint cell : selection) {
    squareAt(cell).setItem(createSquareElement(ELEMENT_SCORE, 0), cell.x, cell.y);
    float at[2];
    cellToScreen(cell.x, cell.y, at);
    fieldEffects.Add(data_names::kPsSpecialFigure, static_cast<int>(at[0] + kCentre),
                     static_cast<int>(at[1] + kCentre), true);
  }
}

// Lists the cells the line would affect if it were released now, for drawField and drawSelection.
// It changes no square. The first test is the one releaseLine uses, so nothing is shown for a line
// that would not count.
std::vector<IntPoint> T_Game::previewHitCells() {
  std::vector<IntPoint> hit;
  if (static_cast<int>(selection.size()) < kShortestLine || lineColor == 0) return hit;
  auto add = [&](IntPoint p) {
    // Several pieces may reach the same cell. It is listed once, so its highlight is not drawn
    // twice.
    if (visibleCells.contains(p) && std::find(hit.begin(), hit.end(), p) == hit.end()) {
      hit.push_back(p);
    }
  };
  auto run = [&](IntPoint from, int dx, int dy) {
    // Starts one step away from the piece and runs to the edge of the window.
    for (IntPoint p{from.x + dx, from.y + dy}; visibleCells.contains(p); p = {p.x + dx, p.y + dy})
      add(p);
  };
  for (const IntPoint cell : selection) {
    const int kind = squareAt(cell).getItemKind();
    const bool across = kind == ELEMENT_DESTROYER_HORIZONTAL || kind == ELEMENT_DESTROYER_CROSS;
    const bool upDown = kind == ELEMENT_DESTROYER_VERTICAL || kind == ELEMENT_DESTROYER_CROSS;
    if (across || kind == ELEMENT_DESTROYER_RIGHT) run(cell, 1, 0);
    if (across || kind == ELEMENT_DESTROYER_LEFT) run(cell, -1, 0);
    if (upDown || kind == ELEMENT_DESTROYER_UP) run(cell, 0, -1);
    if (upDown || kind == ELEMENT_DESTROYER_DOWN) run(cell, 0, 1);
    if (kind == ELEMENT_BOMB) {
      // A radius of 2 covers 5 by 5 cells, 25 with the bomb's own; those outside the window are
      // dropped by add().
      for (int dx = -kBombRadius; dx <= kBombRadius; ++dx) {
        for (int dy = -kBombRadius; dy <= kBombRadius; ++dy) add({cell.x + dx, cell.y + dy});
      }
    }
  }
  const LongLineBonus record = findLongLineBonus(static_cast<int>(selection.size()));
  if (record.line_length != -1) {
    const IntPoint last = selection.back();
    for (int dx = -kMaskReach; dx <= kMaskReach; ++dx) {
      for (int dy = -kMaskReach; dy <= kMaskReach; ++dy) {
        // The mask's middle entry lies on the last cell. Its first index is the column, unlike the
        // special figure's mask, which is read by row first.
        if (record.mask[dx + kMaskReach][dy + kMaskReach] != 0) add({last.x + dx, last.y + dy});
      }
    }
  }
  for (const IntPoint cell : selection) add(cell);
  // Grass is taken out at the end, whichever of the steps above put it in.
  std::erase_if(hit, [&](IntPoint p) { return squareAt(p).getItemKind() == ELEMENT_GRASS; });
  return hit;
}

// Draws from back to front: squares, grid, path, pieces, then the marks on top and the border
// last. Nothing is drawn while a window hides the field or its origin lies beyond the right or
// lower screen edge.
void T_Game::drawField() {
  if (fieldHidden() || fieldOrigin[0] > 800 || fieldOrigin[1] > 600) return;
  const IntRect window = visibleFieldRect();
  // The rectangle includes its last pixel, hence the + 1: from 10 to 409 is a width of 400.
  VID_SetClipping(window.x1, window.y1, window.x2 - window.x1 + 1, window.y2 - window.y1 + 1);
  const auto [w, h] = field.getSize();
  // One column and one row more than the visible cells, because a scrolling view shows part of
  // them; the clipping cuts the rest. The field's own edge limits both.
  const int right = std::min(visibleCells.x2 + 1, w - 1);
  const int bottom = std::min(visibleCells.y2 + 1, h - 1);
  float at[2];
  // Squares, grid lines and path pieces each in a pass of their own: one batch each.
  const auto eachCell = [&](auto draw) {
    for (int col = visibleCells.x1; col <= right; ++col) {
      for (int row = visibleCells.y1; row <= bottom; ++row) {
        // `at` is shared with the callbacks, so it has to be set before each draw call.
        cellToScreen(col, row, at);
        draw(field.getSquare(col, row));
      }
    }
  };
  eachCell([&](T_GameField_Square&) { T_GameField_Square::drawBackQuad(at[0], at[1]); });
  eachCell([&](T_GameField_Square&) { T_GameField_Square::drawGridLines(at[0], at[1]); });
  eachCell([&](T_GameField_Square& s) { s.drawBackground(at[0], at[1], 0, 1, 0, true); });
  // What the line would hit shakes, each square by one of four effects out of step.
  for (CFX& fx : areaHintFx()) fx.Update();
  const std::vector<IntPoint> hit = previewHitCells();
  // Two layers: every piece that is not basic, on the path's sheet mostly, then the basic
  // pieces, which share one sheet of their own.
  for (const bool basicLayer : {false, true}) {
    for (int col = visibleCells.x1; col <= right; ++col) {
      for (int row = visibleCells.y1; row <= bottom; ++row) {
        T_GameField_Square& square = field.getSquare(col, row);
        if ((square.getItemKind() == ELEMENT_BASIC) != basicLayer) continue;
        cellToScreen(col, row, at);
        if (std::find(hit.begin(), hit.end(), IntPoint{col, row}) == hit.end()) {
          square.drawItem(at[0], at[1], 0, 1, 0);
          continue;
        }
        // Neighbours get different effects: with four of them, (2, 1) uses 13 % 4 = 1, (3, 1) uses
        // 2 and (2, 2) uses 24 % 4 = 0.
        const CFX& fx = areaHintFx()[(col + 11 * row) % areaHintFx().size()];
        square.drawItem(at[0] + fx.GetX(), at[1] + fx.GetY(), fx.GetAngle(), fx.GetHScale(),
                        fx.GetVScale());
      }
    }
  }
  // Ends the window's clipping, which would otherwise cut the border drawn round it.
  VID_SetClipping(0, 0, 0, 0);
  if (inputMode == INPUT_CHANGE) {
    for (const int* cell : {changeFirst, changeSecond}) {
      // A negative column means that this cell has not been chosen yet.
      if (cell[0] < 0) continue;
      cellToScreen(cell[0], cell[1], at);
      changeSelectionAnim.Draw(at[0], at[1], 0, 1, 0);
    }
  }
  drawSelection(hit);
  drawPathHints();
  // The border's pieces are placed round the window at the usual origin; they follow it.
  const float dx = fieldOrigin[0] - kUsualFieldOrigin[0], dy = fieldOrigin[1] - kUsualFieldOrigin[1];
  for (TRV_Sprite* piece : {&fieldFrameUp, &fieldFrameDown, &fieldFrameLeft, &fieldFrameRight}) {
    float at[2];
    piece->GetDrawXY(at);
    piece->Draw(at[0] + dx, at[1] + dy, 0, 1, 0);
  }
}

void T_Game::drawPathHints() {
  const std::vector<IntPoint>& path = field.getPath();
  const int last = static_cast<int>(path.size()) - 1;
  // An empty path gives last = -1 and leaves here too, and so does a pet on the last cell, which
  // has no next step to point to.
  if (petPathIndex >= last || pathHintSprites.size() < 4) return;
  // 0 left, 1 right, 2 up, 3 down: the step from one path cell to the next.
  auto direction = [](IntPoint from, IntPoint to) {
    return to.x < from.x ? 0 : to.x > from.x ? 1 : to.y < from.y ? 2 : 3;
  };
  auto drawHint = [&](int index, int fxSet) {
    // Reads the cell before, so the index must be at least 1. Both callers start at the one after
    // the pet's.
    const int d = direction(path[index - 1], path[index]);
    // Each set holds one effect per direction in the same order: set 1 going down is 1 * 4 + 3 =
    // 7.
    const CFX& fx = pathHintFx[fxSet * 4 + d];
    float at[2];
    cellToScreen(path[index].x, path[index].y, at);
    pathHintSprites[d]->Draw(at[0] + fx.GetX(), at[1] + fx.GetY(), fx.GetAngle(), fx.GetHScale(),
                             fx.GetVScale());
  };
  // While this hint runs, the way ahead is marked cell by cell up to the first one outside the
  // window, even if the path comes back in later. The single hint is not drawn meanwhile.
  if (complexPathHintTime > 0) {
    for (int i = petPathIndex + 1; i <= last; ++i) {
      const IntPoint cell = path[i];
      if (cell.x < visibleCells.x1 || cell.x > visibleCells.x2 || cell.y < visibleCells.y1 ||
          cell.y > visibleCells.y2)
        break;
      const int shape = field.getSquare(cell.x, cell.y).getPathShape();
      if (shape >= 1 && shape <= 6) drawHint(i, 1);
    }
    return;
  }
  // The single arrow waits until the pet stands still and the field, minimap and pet have finished
  // appearing.
  if (!petStepping && fieldAppearFx.IsFinished() && minimapAppearFx.IsFinished() &&
      animalAppearFx.IsFinished())
    drawHint(petPathIndex + 1, 0);
}

// Marks the held cells, then the cells to be hit, then the arrows, so the arrows lie on top.
void T_Game::drawSelection(const std::vector<IntPoint>& hit) {
  float at[2];
  // The animation is advanced once and its frame set for all held cells, so they move in step.
  linedSquareAnim.Update(0);
  linedSquareAnim.SetFrame(linedSquareAnim.GetValue());
  linedSquareAnim.SetColor(kSelectedTint);
  for (const IntPoint cell : selection) {
    cellToScreen(cell.x, cell.y, at);
    linedSquareAnim.Draw(at[0], at[1], 0, 1, 0);
  }

  for (const IntPoint cell : hit) {
    cellToScreen(cell.x, cell.y, at);
    // Held cells already have their own mark and get no highlight, but the particles below go to
    // them as well.
    if (!inSelection(cell)) bombHighlightSprite.Draw(at[0] + kCentre, at[1] + kCentre, 0, 1, 0);
    // One particle system serves all cells: it is moved to each in turn and rendered there. A
    // negative handle means there is none.
    if (bombHighlightPS.get() >= 0) {
      VID_MovePS(bombHighlightPS.get(), at[0] + kCentre, at[1] + kCentre, true);
      VID_RenderPS(bombHighlightPS.get(), -1000, -1000);
    }
  }

  // Written as k + 1 < size because size - 1 would wrap round to a huge number for an empty
  // selection. The last cell gets no arrow.
  for (size_t k = 0; k + 1 < selection.size(); ++k) {
    const IntPoint from = selection[k], to = selection[k + 1];
    // Cells in a row differ in one direction, so the first difference found decides. The arrow is
    // drawn on the cell it leaves.
    TRV_Anim& arrow = to.x > from.x   ? arrowRight
                      : to.x < from.x ? arrowLeft
                      : to.y > from.y ? arrowDown
                                      : arrowUp;
    arrow.Update(0);
    arrow.SetFrame(arrow.GetValue());
    cellToScreen(from.x, from.y, at);
    arrow.Draw(at[0], at[1], 0, 1, 0);
  }
}
