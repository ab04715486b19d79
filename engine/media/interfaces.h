// The class library's small interfaces and its colour. The five small interfaces have a
// protected, non-virtual destructor: their owners hold and delete the concrete classes, so
// deleting through one of them does not compile. A screen (TRV_I_Module) is deleted through
// its interface and has a virtual destructor.
#pragma once

// Alpha, red, green, blue, 0 to 255; -1000 is "not given", which drawing reads as 255.
struct TRV_Color {
  int a = 255, r = 255, g = 255, b = 255;
  constexpr TRV_Color() = default;
  constexpr TRV_Color(int a_, int r_, int g_, int b_) : a(a_), r(r_), g(g_), b(b_) {}
  bool operator==(const TRV_Color&) const = default;
};

inline constexpr TRV_Color TRV_COLOR_WHITE(255, 255, 255, 255);

// Draw at (x, y), -10000/-10000 meaning the object's own position; rot in degrees; a vscale
// of 0 means equal to hscale.
class TRV_I_Drawable {
 public:
  virtual void Draw(float x, float y, float rot, float hscale, float vscale) = 0;

 protected:
  ~TRV_I_Drawable() = default;
};

class TRV_I_Processable {
 public:
  virtual void Process() = 0;  // per-frame input and logic

 protected:
  ~TRV_I_Processable() = default;
};

class TRV_I_Updatable {
 public:
  virtual void Update(int dtMs) = 0;

 protected:
  ~TRV_I_Updatable() = default;
};

class TRV_I_MortalObject : public TRV_I_Updatable {
 public:
  virtual void Restart() = 0;
  virtual void Stop() = 0;
  virtual bool IsFinished() = 0;

 protected:
  ~TRV_I_MortalObject() = default;
};

// Position, animation frame, colour, angle and scale of something that moves.
class TRV_I_Transformer : public TRV_I_MortalObject {
 public:
  virtual void GetPos(float out[2]) = 0;
  virtual int GetValue() = 0;
  virtual void GetColor(TRV_Color& out) = 0;
  virtual float GetAngle() = 0;
  virtual float GetScale() = 0;

 protected:
  ~TRV_I_Transformer() = default;
};

// A screen of the game.
class TRV_I_Module : public TRV_I_Processable {
 public:
  virtual ~TRV_I_Module() = default;
  virtual bool OnCloseRequest() { return true; }
  virtual void Hook3() {}
  virtual void Hook4() {}
};
