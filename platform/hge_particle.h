// hgeParticleSystem: one 2D emitter and its particles, drawn with one sprite. Its settings
// come from a particle file, the 128-byte settings record written by particle editors:
//
//   offset  type        field                         unit
//   0       u32         unused (a sprite slot in memory; the sprite is given apart)
//   4       i32         emission                      particles per second
//   8       f32         system lifetime               seconds of emission; negative = endless
//   12, 16  f32 x 2     particle life min, max        seconds
//   20      f32         direction                     radians, 0 = up, growing clockwise
//   24      f32         spread                        radians, the whole cone
//   28      u8 + 3 pad  relative                      direction taken against the movement
//   32..60  f32 x 8     speed, gravity, radial and tangential acceleration, min and max each
//                       (pixels per second and per second squared; gravity down, radial
//                       away from the emitter, tangential clockwise)
//   64..72  f32 x 3     size start, end, variation    scale of the sprite
//   76..84  f32 x 3     spin start, end, variation    radians per second
//   88      f32 x 4     colour start r, g, b, a       0 to 1
//   104     f32 x 4     colour end r, g, b, a         0 to 1
//   120     f32         colour variation
//   124     f32         alpha variation
//
// All little-endian. The record is read field by field, never copied as memory. A file that
// is missing, not exactly 128 bytes or holds a value that is not a finite number gives a
// system that emits nothing, and LoadError says why. Values are clamped on reading
// (emission 0 to 10000, particle life at least 1 ms, sizes at least 0, variations 0 to 1).
//
// Update takes milliseconds (the engine's frame time); with an update rate (fps > 0) the
// system runs whole steps of 1/fps seconds, at most 4 a call, and keeps the remainder.
// At most 500 particles live at once. Render draws each particle with the sprite, in its
// own colour, turned and scaled about the sprite's hot spot, with the sprite's current
// blend mode; the sprite's colour is restored afterwards. Without a sprite nothing is drawn.
// Never throws.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/hge.h"

class hgeSprite;

constexpr size_t HGE_PARTICLE_RECORD_SIZE = 128;
constexpr int HGE_MAX_PARTICLES = 500;

struct hgeParticleColor {
  float r, g, b, a;
};

struct hgeParticleSystemInfo {
  int emission = 0;
  float lifetime = -1.0f;
  float particleLifeMin = 1.0f, particleLifeMax = 1.0f;
  float direction = 0, spread = 0;
  bool relative = false;
  float speedMin = 0, speedMax = 0;
  float gravityMin = 0, gravityMax = 0;
  float radialAccelMin = 0, radialAccelMax = 0;
  float tangentialAccelMin = 0, tangentialAccelMax = 0;
  float sizeStart = 1, sizeEnd = 1, sizeVar = 0;
  float spinStart = 0, spinEnd = 0, spinVar = 0;
  hgeParticleColor colorStart = {1, 1, 1, 1}, colorEnd = {1, 1, 1, 1};
  float colorVar = 0, alphaVar = 0;
};

class hgeParticleSystem {
 public:
  // Reads the record; nullptr on success, else why it was refused (info left as it was).
  static const char* ReadRecord(const void* data, size_t size, hgeParticleSystemInfo* info);
  static void WriteRecord(const hgeParticleSystemInfo& info,
                          unsigned char (&out)[HGE_PARTICLE_RECORD_SIZE]);

  hgeParticleSystem(const char* filename, hgeSprite* sprite, float fps = 0.0f);
  hgeParticleSystem(const hgeParticleSystemInfo* info, hgeSprite* sprite, float fps = 0.0f);
  hgeParticleSystem(const hgeParticleSystem&) = delete;
  hgeParticleSystem& operator=(const hgeParticleSystem&) = delete;
  ~hgeParticleSystem();

  // nullptr when the file was read, else why it was not.
  const char* LoadError() const { return load_error_; }

  void Fire();                    // emission starts again from age 0
  void FireAt(float x, float y);  // moves there without a trail, then fires
  void Stop(bool killParticles = false);
  // Without particles a running emitter spawns along the way it moved since the last step.
  void MoveTo(float x, float y, bool moveParticles = false);
  void Update(float stepMs);
  void Render();

  void SetSprite(hgeSprite* sprite) { sprite_ = sprite; }
  hgeSprite* GetSprite() const { return sprite_; }
  int GetParticlesAlive() const { return static_cast<int>(particles_.size()); }
  bool IsEmitting() const { return emitting_; }
  void GetPosition(float* x, float* y) const {
    *x = x_;
    *y = y_;
  }

  hgeParticleSystemInfo info;

 private:
  struct Particle {
    float x, y, vx, vy;
    float gravity, radial, tangential;
    float size, sizeDelta, spin, spinDelta, angle;
    hgeParticleColor color, colorDelta;
    float age, life;
  };

  void Step(float dt);
  void Spawn(int count);

  HGE* hge_;
  hgeSprite* sprite_;
  float step_ = 0;  // seconds of one fixed step; 0 = one step per update
  float accumulated_ = 0;
  float x_ = 0, y_ = 0, prev_x_ = 0, prev_y_ = 0;
  float age_ = 0;
  bool emitting_ = false;
  float remainder_ = 0;
  const char* load_error_ = nullptr;
  std::vector<Particle> particles_;
};
