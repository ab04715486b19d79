// The running game as the field's pieces and the flyers see it. The game object implements
// it and names itself the current game while it lives; the help window's boards run the
// same pieces with no game, so every user asks getCurrentGame and skips its game-side
// effect when the answer is null.
// The current game is cleared when the game that set it is destroyed or fails to build, so
// nothing here ever points into a dead game.
#pragma once

class HairlineList;
class PSGroup;

class IRunningGame {
 public:
  // A bonus element was taken: the game works its action after the line.
  virtual void queueSquareAction(int code, int col, int row) = 0;
  // The top-left pixel of a cell on the screen (its centre is 25, 25 further).
  virtual void cellToScreen(int col, int row, float out[2]) const = 0;
  // Elements of a colour collected toward the jars.
  virtual void feedJar(int color, int count) = 0;
  // The list the pieces' flying parts join, and the group of the pieces' particles.
  virtual HairlineList& elementHairlines() = 0;
  virtual PSGroup& elementParticles() = 0;
  // Arrivals of the flyers that carry a bonus to the HUD.
  virtual void addBonusScore() = 0;
  virtual void addTimeFreeze() = 0;
  virtual void addComboCharge(int amount) = 0;

 protected:
  ~IRunningGame() = default;
};

IRunningGame* getCurrentGame();
void setCurrentGame(IRunningGame* game);
// Clears the current game if it is this one.
void releaseCurrentGame(const IRunningGame* game);
