// VirtualMouse: the help window's demonstration cursor, a handle on a script in the game
// data. The script's state lives in the game's Lua state at vmouse[name] (x, y in pixels
// from the board's corner, buttons[0], code, step); VM_RESET(name) and VM_UPDATE(name),
// with DELTATIME set to the frame time in ms, are the data's functions that move it.
// - reset and update ignore Lua errors in those functions (logged once per script).
// - Reading a vmouse entry that is missing or of the wrong form throws the Lua wrapper's
//   error.
// Single thread.
#pragma once

#include <string>

class VirtualMouse {
 public:
  VirtualMouse() = default;
  explicit VirtualMouse(const std::string& name) { setScript(name); }

  void setScript(const std::string& name);
  void reset();
  void update();
  float getX() const;
  float getY() const;
  bool isButtonDown(int i) const;
  // Past the last step: the script's step is greater than the length of its code.
  bool isFinished() const;
  const std::string& script() const { return name; }

 private:
  void run(const std::string& text);

  std::string name;
  bool errorLogged = false;
};
