// Square elements: the item a field square holds (a basic element, a box, a jar, an emerald,
// the door, grass, a stone, a bonus square or an empty marker), chosen by its ElementKind.
// The base keeps what every kind shares: its picture, drawing layer, whether it falls,
// lets things pass and takes a bonus, the attached bonus and the effect that animates that
// bonus, and whether it is still alive. Each kind answers a collected line (take), a line
// beside it (hitByNeighbour), an explosion and the game's events.
//
// createSquareElement makes every kind 1 to 30 (square_pieces.h holds the classes) and
// answers null, logged, for a kind out of range. Pieces reach the running game (queue an
// action, feed the jars, fly their parts, start particles) through getCurrentGame and skip
// that side when no game runs, as on the help window's boards.
#pragma once

#include <memory>
#include <string>

#include "engine/media/interfaces.h"
#include "engine/media/trv_fx.h"
#include "engine/media/trv_sprite.h"
#include "game/core/square_bonus.h"

class T_Square_Element;

enum ElementKind {
  ELEMENT_BASIC = 1,
  ELEMENT_BOX_1 = 2,
  ELEMENT_BOX_2 = 3,
  ELEMENT_BOX_3 = 4,
  ELEMENT_BOX_COLOR = 5,
  ELEMENT_JAR = 6,
  ELEMENT_JAR_COLOR = 7,
  ELEMENT_EMERALD = 8,
  ELEMENT_SUPEREMERALD = 9,
  ELEMENT_DOOR = 10,
  ELEMENT_GRASS = 11,
  ELEMENT_STONE = 12,
  ELEMENT_FIRST_BONUS = 13,
  ELEMENT_DESTROYER_RIGHT = 13,
  ELEMENT_DESTROYER_LEFT = 14,
  ELEMENT_DESTROYER_UP = 15,
  ELEMENT_DESTROYER_DOWN = 16,
  ELEMENT_DESTROYER_HORIZONTAL = 17,
  ELEMENT_DESTROYER_VERTICAL = 18,
  ELEMENT_DESTROYER_CROSS = 19,
  ELEMENT_BOMB = 20,
  ELEMENT_BOX_DESTROYER = 21,
  ELEMENT_RANDOM_DESTROYER = 22,
  ELEMENT_RANDOM_COLOR_DESTROYER = 23,
  ELEMENT_STONE_DESTROYER = 24,
  ELEMENT_SCORE = 25,
  ELEMENT_TIME = 26,
  ELEMENT_PATH_OPENER = 27,
  ELEMENT_PATH_REVEALER = 28,
  ELEMENT_CB_FILLER = 29,
  ELEMENT_LAST_BONUS = 29,
  ELEMENT_EMPTY = 30,
  ELEMENT_KIND_COUNT = 30,
};

// The action of a bonus square and the effect code of an answer.
enum SquareActionCode {
  SQA_NONE = 0,
  SQA_SCORE = 1,
  SQA_TIME = 2,
  SQA_PATH_OPENER = 3,
  SQA_PATH_REVEALER = 4,
  SQA_BOX_DESTROYER = 5,
  SQA_BOMB = 6,
  SQA_CB_FILLER = 7,
  SQA_DESTROY_RIGHT = 8,
  SQA_DESTROY_LEFT = 9,
  SQA_DESTROY_UP = 10,
  SQA_DESTROY_DOWN = 11,
  SQA_DESTROY_HORIZONTAL = 12,
  SQA_DESTROY_VERTICAL = 13,
  SQA_DESTROY_CROSS = 14,
  SQA_RANDOM_DESTROYER = 15,
  SQA_RANDOM_COLOR_DESTROYER = 16,
  SQA_STONE_DESTROYER = 17,
};

// The square events an item may receive (code, argument).
enum {
  ITEM_EVENT_JAR_FILL = 0,    // argument: percent
  ITEM_EVENT_GRASS_MASK = 1,  // argument: the border mask
  ITEM_EVENT_BOX_DESTROY = 2,
  ITEM_EVENT_STONE_DESTROY = 3,
  ITEM_EVENT_BASIC_DESTROY = 4,
};

// The answer to take and hitByNeighbour: the item that stands on the square afterwards
// (null empties it; the item itself leaves it as it is; any other item replaces it and is
// then owned by the square), a square action code or 0, and points. The code is what the
// collector still has to act on: a bonus square has queued its own action when taken, so
// its answer carries only what a square bonus on it yields.
struct SquareItemResult {
  T_Square_Element* element = nullptr;
  int code = 0;
  int value = 0;
};

class T_Square_Element : public TRV_I_Drawable {
 public:
  virtual ~T_Square_Element() = default;

  // Remembers where it was drawn; draws the picture in opaque white.
  T_Square_Element(const T_Square_Element&) = delete;
  T_Square_Element& operator=(const T_Square_Element&) = delete;

  void Draw(float x, float y, float rot, float hscale, float vscale) override;
  virtual void updateState() {}
  virtual int getColor() { return -1; }  // 1..5, 0 joins any line, -1 none
  virtual void onEvent(int, int) {}
  virtual SquareItemResult take(int lineColor) = 0;
  virtual SquareItemResult hitByNeighbour(int lineColor) = 0;
  virtual bool explode() { return false; }  // true: destroyed

  int getKind() const { return kind; }
  int getBonusKind() const { return bonus ? bonus->getKind() : 0; }
  int getLayer() const { return layer; }
  bool canTakeBonus() const { return bonusCapable && !bonus; }
  // A bonus may pin the item (a lock neither falls nor lets anything pass).
  bool isMovable() const { return movable && (!bonus || bonus->isMovable()); }
  bool isPassable() const { return passable && (!bonus || bonus->isPassable()); }
  bool isAlive() const { return alive; }
  // Only when canTakeBonus holds; the bonus appears with "bonus_appear".
  void attachBonus(std::unique_ptr<T_Square_Bonus> b);
  void setEffect(std::unique_ptr<TRV_Fx> fx);
  void clearEffect() { effect.reset(); }
  bool hasEffect() const { return effect != nullptr; }
  std::unique_ptr<TRV_Sprite> cloneSprite() const;
  void drawBonus(float x, float y, float rot, float hscale, float vscale);
  // Once a frame: the bonus ages, then the kind's own state.
  void update(int dtMs);
  void setCell(int column_, int row_) {
    column = column_;
    row = row_;
  }
  int getColumn() const { return column; }
  int getRow() const { return row; }
  float getLastX() const { return lastX; }
  float getLastY() const { return lastY; }
  const TRV_Sprite* getSprite() const { return sprite.get(); }
  const T_Square_Bonus* getBonus() const { return bonus.get(); }

 protected:
  T_Square_Element(int kind, int layer, bool movable, bool passable, bool bonusCapable);
  void updateBonus(int dtMs);
  // A collected item's bonus decides what the item yields (the basic element and the bonus
  // squares share this).
  SquareItemResult activateBonus(int lineColor);
  // The bonus goes after its removal (the lock bursts); answers whether it was a lock.
  bool removeBonus();
  // "superemerald_expl" where the item was last drawn.
  void explosionParticles() const;

  int kind;
  std::unique_ptr<T_Square_Bonus> bonus;
  std::unique_ptr<TRV_Fx> effect;  // moves, turns, scales and tints the bonus
  std::unique_ptr<TRV_Sprite> sprite;
  int layer;
  bool movable;
  bool passable;
  bool bonusCapable;
  float lastX = 0.0f, lastY = 0.0f;
  bool alive = true;
  int column = 0, row = 0;
};

// A new item of a kind (colour for kinds 1, 5 and 7); null, logged, for a kind outside 1..30.
std::unique_ptr<T_Square_Element> createSquareElement(int kind, int color);

// The sprite names of the basic colours 1..5, set by each level; throws
// std::out_of_range("vector") for n outside 1..5.
void setBaseElementSpriteName(int n, const std::string& name);
const std::string& getBaseElementSpriteName(int n);
// A new sprite of a basic colour; a colour outside 1..5 is logged and gives a blank sprite.
std::unique_ptr<TRV_Sprite> getBaseElementImage(int color);
// A constant of the engine data's "gamedata\game_constans".DATA (0 when missing).
int pieceConstant(const char* key);

// A new sprite of "ice_part_a" .. "ice_part_d" and one of the effects "ice_break_a" ..
// "ice_break_d", each at random: the flying pieces of a breaking lock.
std::unique_ptr<TRV_Sprite> randomIcePartSprite();
const char* randomIceBreakFxName();

// Flies a sprite from (x, y) along a started copy of an effect in the running game's
// hairline list; nothing without a running game.
void flyPiece(std::unique_ptr<TRV_Sprite> sprite, const char* fxName, float x, float y);
// A particle system of the running game's element group at (x, y); nothing without a game.
void pieceParticles(const char* name, float x, float y);
