// The kinds of field item that createSquareElement builds. Every kind not said otherwise
// answers take with (null, 0, 0), a neighbouring line with (itself, 0, 0), has colour -1,
// ignores events and leaves an explosion standing. Flying parts, particles and queued
// actions go to the running game and are skipped without one; sounds always play.
#pragma once

#include <memory>

#include "engine/media/trv_fx.h"
#include "engine/media/trv_sprite.h"
#include "game/core/square_element.h"

// A destroy animation that runs once from its event to its end; made when first started,
// so a piece that is never destroyed loads none. Without its sprite it counts as ended.
class PieceDestroyAnim {
 public:
  explicit PieceDestroyAnim(const char* spriteName) : spriteName(spriteName) {}
  void start();
  bool running() const { return started; }
  bool finished();
  void draw(float x, float y, float rot, float hscale, float vscale);

 private:
  const char* spriteName;
  std::unique_ptr<TRV_LineAnim> anim;
  bool started = false;
};

// A picture inside a jar or a box that sways along a looping effect.
class HeldImage {
 public:
  HeldImage(int color, const char* fxName, float scale);
  void draw(float x, float y, float rot, float hscale, float vscale);

 private:
  std::unique_ptr<TRV_Sprite> image;
  std::unique_ptr<TRV_Fx> anim;  // null when nothing is held
  float scale;
};

// Kind 1: a basic element of colour 1..5; falls, lets the pet pass, joins lines of its colour.
class SQ_Element_Basic : public T_Square_Element {
 public:
  explicit SQ_Element_Basic(int color);
  void Draw(float x, float y, float rot, float hscale, float vscale) override;
  void updateState() override;
  int getColor() override { return color; }
  void onEvent(int code, int arg) override;
  SquareItemResult take(int lineColor) override;
  SquareItemResult hitByNeighbour(int) override { return {this, 0, 0}; }
  // A lock saves the element; a destroyed one feeds the jars.
  bool explode() override;

 private:
  int color;
  PieceDestroyAnim destroyAnim;
};

// Kinds 2 to 5: a box of strength 1 to 3, optionally holding a colour; a neighbouring line
// of no other colour, or an explosion, takes one strength.
class SQ_Element_Box : public T_Square_Element {
 public:
  SQ_Element_Box(int kind, int strength, int color);
  void Draw(float x, float y, float rot, float hscale, float vscale) override;
  void updateState() override;
  void onEvent(int code, int arg) override;
  SquareItemResult take(int) override { return {}; }
  SquareItemResult hitByNeighbour(int lineColor) override;
  bool explode() override;
  int getStrength() const { return strength; }
  int getHeldColor() const { return color; }

 private:
  void burst();
  void weaken();  // one strength less, with its picture
  int strength;
  int variant;
  int color;
  HeldImage held;
  PieceDestroyAnim destroyAnim;
};

// Kinds 6 and 7: a jar, empty or showing the colour it collects, filled to a percent.
class SQ_Element_Jar : public T_Square_Element {
 public:
  SQ_Element_Jar(int kind, int color);
  void Draw(float x, float y, float rot, float hscale, float vscale) override;
  void onEvent(int code, int arg) override;
  SquareItemResult take(int) override { return {}; }
  SquareItemResult hitByNeighbour(int) override { return {this, 0, 0}; }
  bool explode() override;
  int getFill() const { return fill; }

 private:
  std::unique_ptr<TRV_Sprite> full;
  HeldImage held;
  int fill = 1;
};

// Kind 8: joins any line and pays score_emerald; never destroyed by explosions.
class SQ_Element_Emerald : public T_Square_Element {
 public:
  SQ_Element_Emerald();
  int getColor() override { return 0; }
  SquareItemResult take(int) override;
  SquareItemResult hitByNeighbour(int) override { return {this, 0, 0}; }
};

// Kind 9: joins any line and sets off a bomb where it was taken.
class SQ_Element_SuperEmerald : public T_Square_Element {
 public:
  SQ_Element_SuperEmerald();
  int getColor() override { return 0; }
  SquareItemResult take(int) override { return {nullptr, SQA_BOMB, 0}; }
  SquareItemResult hitByNeighbour(int) override { return {this, 0, 0}; }
};

// Kind 10: the door on the last path square; falling pieces and the pet pass it.
class SQ_Element_Door : public T_Square_Element {
 public:
  SQ_Element_Door();
  SquareItemResult take(int) override { return {}; }
  SquareItemResult hitByNeighbour(int) override { return {this, 0, 0}; }
  bool explode() override;
};

// Kind 11: grass, drawn once the field has told it which neighbours are grass too.
class SQ_Element_Grass : public T_Square_Element {
 public:
  SQ_Element_Grass();
  void onEvent(int code, int arg) override;
  SquareItemResult take(int) override { return {}; }
  SquareItemResult hitByNeighbour(int) override { return {this, 0, 0}; }
  bool explode() override;
};

// Kind 12: a stone; falls but lets nothing pass; an explosion or its event breaks it.
class SQ_Element_Stone : public T_Square_Element {
 public:
  SQ_Element_Stone();
  void Draw(float x, float y, float rot, float hscale, float vscale) override;
  void updateState() override;
  void onEvent(int code, int arg) override;
  SquareItemResult take(int) override { return {}; }
  SquareItemResult hitByNeighbour(int) override { return {this, 0, 0}; }
  bool explode() override;

 private:
  void burst();
  PieceDestroyAnim destroyAnim;
};

// Kinds 13 to 29: bonus squares; taken or exploded, each queues its action for its cell.
// A lock on one keeps it: nothing is queued and the square stays.
class SQ_Element_Bonus : public T_Square_Element {
 public:
  explicit SQ_Element_Bonus(int kind);
  int getColor() override { return 0; }
  SquareItemResult take(int lineColor) override;
  SquareItemResult hitByNeighbour(int) override { return {this, 0, 0}; }
  bool explode() override;
  int getActionCode() const { return code; }

 private:
  // Queues the action, flies the used picture and plays the sound.
  void use();
  int code;
  const char* usedEffect;
  const char* sound;
};

// Kind 30: an empty marker; the pet passes it, nothing falls into it.
class SQ_Element_Empty : public T_Square_Element {
 public:
  SQ_Element_Empty();
  SquareItemResult take(int) override { return {}; }
  SquareItemResult hitByNeighbour(int) override { return {this, 0, 0}; }
  bool explode() override;
};
