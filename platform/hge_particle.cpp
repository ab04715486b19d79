/*
 * Simulates one emitter and draws its particles. ReadRecord and WriteRecord translate the settings
 * through one shared field walk, so both agree on every offset. Update turns frame time into calls
 * of Step, which ages, moves and removes the living particles and then has Spawn append new ones.
 * Fire, Stop and MoveTo set the emission state and the two positions (current, and that of the
 * last step) that the next Step works from. The particle vector has no stable order, as removal
 * fills gaps from the end.
 */
#include "platform/hge_particle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/hge_sprite.h"

namespace {

constexpr int kMaxEmission = 10000;
// Spawn divides by a particle's life, so a life of 0 from a record must not get through.
constexpr float kMinParticleLife = 0.001f;
constexpr int kMaxStepsPerUpdate = 4;

// Shifts build the value the same way on any host byte order. The cast comes first so that a high
// top byte is not shifted into the sign of an int.
uint32_t ReadU32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void WriteU32(unsigned char* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

float ToFloat(uint32_t bits) {
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

uint32_t FromFloat(float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

// The float fields in record order, from offset 8 on (the relative flag sits at 28).
template <typename Info, typename Fn>
void ForEachFloat(Info& i, Fn fn) {
  fn(8, i.lifetime);
  fn(12, i.particleLifeMin);
  fn(16, i.particleLifeMax);
  fn(20, i.direction);
  fn(24, i.spread);
  // With a const Info this becomes a list of const float pointers, so one list serves both the
  // reader and the writer. Its order is the record's order.
  decltype(&i.speedMin) const rest[] = {
      &i.speedMin,
      &i.speedMax,
      &i.gravityMin,
      &i.gravityMax,
      &i.radialAccelMin,
      &i.radialAccelMax,
      &i.tangentialAccelMin,
      &i.tangentialAccelMax,
      &i.sizeStart,
      &i.sizeEnd,
      &i.sizeVar,
      &i.spinStart,
      &i.spinEnd,
      &i.spinVar,
      &i.colorStart.r,
      &i.colorStart.g,
      &i.colorStart.b,
      &i.colorStart.a,
      &i.colorEnd.r,
      &i.colorEnd.g,
      &i.colorEnd.b,
      &i.colorEnd.a,
      &i.colorVar,
      &i.alphaVar,
  };
  // The 24 pointers take 4 bytes each from 32 on, which ends exactly at 128. Adding or reordering
  // an entry shifts the offsets after it.
  int offset = 32;
  for (auto* f : rest) {
    fn(offset, *f);
    offset += 4;
  }
}

float Clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

DWORD ToArgb(const hgeParticleColor& c) {
  // The clamp comes first because colours are not limited on reading, and converting a negative
  // float to DWORD is undefined. Adding 0.5 rounds: 0.5 gives 128.
  auto byte = [](float v) { return static_cast<DWORD>(Clamp01(v) * 255.0f + 0.5f); };
  return ARGB(byte(c.a), byte(c.r), byte(c.g), byte(c.b));
}

}  // namespace

const char* hgeParticleSystem::ReadRecord(const void* data, size_t size,
                                          hgeParticleSystemInfo* info) {
  if (!data || size != HGE_PARTICLE_RECORD_SIZE) return "is not a 128-byte settings record";
  const auto* bytes = static_cast<const unsigned char*>(data);
  hgeParticleSystemInfo in;
  bool finite = true;
  ForEachFloat(in, [&](int offset, float& f) {
    f = ToFloat(ReadU32(bytes + offset));
    finite = finite && std::isfinite(f);
  });
  // This has to come before the limits below: std::max would hand a NaN in its first argument
  // straight through.
  if (!finite) return "holds a value that is not a number";
  // Read as signed, so 0xFFFFFFFF is -1 and becomes 0 instead of the maximum.
  in.emission = std::clamp(static_cast<int32_t>(ReadU32(bytes + 4)), 0, kMaxEmission);
  in.relative = bytes[28] != 0;
  in.particleLifeMin = std::max(in.particleLifeMin, kMinParticleLife);
  in.particleLifeMax = std::max(in.particleLifeMax, kMinParticleLife);
  // Swapped after the floors: a minimum of 2 with a maximum of 0 ends as 0.001 to 2.
  if (in.particleLifeMin > in.particleLifeMax) std::swap(in.particleLifeMin, in.particleLifeMax);
  in.sizeStart = std::max(in.sizeStart, 0.0f);
  in.sizeEnd = std::max(in.sizeEnd, 0.0f);
  for (float* v : {&in.sizeVar, &in.spinVar, &in.colorVar, &in.alphaVar}) *v = Clamp01(*v);
  *info = in;
  return nullptr;
}

void hgeParticleSystem::WriteRecord(const hgeParticleSystemInfo& info,
                                    unsigned char (&out)[HGE_PARTICLE_RECORD_SIZE]) {
  std::memset(out, 0, sizeof out);
  WriteU32(out + 4, static_cast<uint32_t>(info.emission));
  out[28] = info.relative ? 1 : 0;
  ForEachFloat(info, [&](int offset, const float& f) { WriteU32(out + offset, FromFloat(f)); });
}

// The cast picks the settings overload, as a bare nullptr would fit both constructors. The default
// settings have emission 0, so a failed load leaves a system that can fire but spawns nothing.
hgeParticleSystem::hgeParticleSystem(const char* filename, hgeSprite* sprite, float fps)
    : hgeParticleSystem(static_cast<const hgeParticleSystemInfo*>(nullptr), sprite, fps) {
  DWORD size = 0;
  void* data = filename ? hge_->Resource_Load(filename, &size) : nullptr;
  if (!data) {
    load_error_ = "is missing";
    return;
  }
  load_error_ = ReadRecord(data, size, &info);
  hge_->Resource_Free(data);
}

hgeParticleSystem::hgeParticleSystem(const hgeParticleSystemInfo* settings, hgeSprite* sprite,
                                     float fps)
    : hge_(hgeCreate(HGE_VERSION)), sprite_(sprite), step_(fps > 0 ? 1.0f / fps : 0.0f) {
  if (settings) info = *settings;
}

hgeParticleSystem::~hgeParticleSystem() { hge_->Release(); }

// Living particles are kept. Only the emission clock and the fraction of a particle still owed
// start over.
void hgeParticleSystem::Fire() {
  age_ = 0;
  remainder_ = 0;
  emitting_ = true;
}

void hgeParticleSystem::FireAt(float x, float y) {
  Stop(false);
  x_ = prev_x_ = x;
  y_ = prev_y_ = y;
  Fire();
}

void hgeParticleSystem::Stop(bool killParticles) {
  emitting_ = false;
  if (killParticles) particles_.clear();
}

void hgeParticleSystem::MoveTo(float x, float y, bool moveParticles) {
  if (moveParticles) {
    const float dx = x - x_, dy = y - y_;
    for (Particle& p : particles_) {
      p.x += dx;
      p.y += dy;
    }
    // The last step's position moves along, so the stretch Spawn fills keeps its length and
    // direction.
    prev_x_ += dx;
    prev_y_ += dy;
  } else if (!emitting_) {
    // Without this, a Fire before the next step would spread particles from the old place to the
    // new one.
    prev_x_ = x;
    prev_y_ = y;
  }
  x_ = x;
  y_ = y;
}

void hgeParticleSystem::Update(float stepMs) {
  const float dt = stepMs * 0.001f;
  // Written as a negation so that a NaN leaves here too.
  if (!(dt > 0)) return;
  if (step_ <= 0) {
    Step(dt);
    return;
  }
  accumulated_ += dt;
  for (int n = 0; n < kMaxStepsPerUpdate && accumulated_ >= step_; ++n) {
    Step(step_);
    accumulated_ -= step_;
  }
  // A long stall is dropped rather than caught up.
  if (accumulated_ >= step_) accumulated_ = std::fmod(accumulated_, step_);
}

// The order matters: new particles are spawned after the movement loop, so they first move in the
// next step, and the previous position is updated last because Spawn still needs it.
void hgeParticleSystem::Step(float dt) {
  if (emitting_ && info.lifetime >= 0) {
    age_ += dt;
    // A lifetime of 0 ends emission here in the first step, before anything is spawned.
    if (age_ >= info.lifetime) emitting_ = false;
  }
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.life) {
      // The last particle fills the gap, and i stays put so that the moved one is still advanced
      // in this step.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    float ux = p.x - x_, uy = p.y - y_;
    const float len = std::sqrt(ux * ux + uy * uy);
    // A particle exactly on the emitter has no radial direction. Its vector stays 0 and only
    // gravity acts on it.
    if (len > 0) {
      ux /= len;
      uy /= len;
    }
    // The tangent is the radial direction turned a quarter clockwise on the screen.
    p.vx += (ux * p.radial - uy * p.tangential) * dt;
    p.vy += (uy * p.radial + ux * p.tangential + p.gravity) * dt;
    p.x += p.vx * dt;
    p.y += p.vy * dt;
    p.size += p.sizeDelta * dt;
    p.spin += p.spinDelta * dt;
    p.angle += p.spin * dt;
    p.color.r += p.colorDelta.r * dt;
    p.color.g += p.colorDelta.g * dt;
    p.color.b += p.colorDelta.b * dt;
    p.color.a += p.colorDelta.a * dt;
    ++i;
  }
  if (emitting_) {
    // The fraction is carried over: at 30 a second and steps of 0.02 s, the first step needs 0.6
    // and spawns none, the second needs 1.2, spawns one and keeps 0.2.
    const float needed = static_cast<float>(info.emission) * dt + remainder_;
    const int count = static_cast<int>(needed);
    remainder_ = needed - static_cast<float>(count);
    Spawn(count);
  }
  prev_x_ = x_;
  prev_y_ = y_;
}

void hgeParticleSystem::Spawn(int count) {
  // Particles over the limit are dropped, not owed: with 497 alive, a count of 10 spawns 3.
  count = std::min(count, HGE_MAX_PARTICLES - static_cast<int>(particles_.size()));
  if (count <= 0) return;
  const hgeParticleSystemInfo& s = info;
  float base = 0;
  if (s.relative) {
    const float bx = prev_x_ - x_, by = prev_y_ - y_;
    // The angle from the current position back to the previous one, with 0 as up: an emitter
    // moving right gets -pi/2, which is left. One that stands still keeps base 0.
    if (bx * bx + by * by > 1e-12f) base = std::atan2(bx, -by);
  }
  // var is the share of the way from start to end that the first value may cover: start 2, end 4
  // and var 0.5 give 2 to 3.
  auto vary = [&](float start, float end, float var) {
    return hge_->Random_Float(start, start + (end - start) * var);
  };
  for (int n = 0; n < count; ++n) {
    Particle p;
    p.age = 0;
    p.life = hge_->Random_Float(s.particleLifeMin, s.particleLifeMax);
    const float along = hge_->Random_Float(0, 1);
    p.x = prev_x_ + (x_ - prev_x_) * along;
    p.y = prev_y_ + (y_ - prev_y_) * along;
    const float heading =
        base + s.direction + hge_->Random_Float(-s.spread * 0.5f, s.spread * 0.5f);
    const float speed = hge_->Random_Float(s.speedMin, s.speedMax);
    // y grows downwards, so heading 0 gives (0, -speed), straight up.
    p.vx = std::sin(heading) * speed;
    p.vy = -std::cos(heading) * speed;
    p.gravity = hge_->Random_Float(s.gravityMin, s.gravityMax);
    p.radial = hge_->Random_Float(s.radialAccelMin, s.radialAccelMax);
    p.tangential = hge_->Random_Float(s.tangentialAccelMin, s.tangentialAccelMax);
    p.size = vary(s.sizeStart, s.sizeEnd, s.sizeVar);
    // The rate that brings the drawn start value to the end value just as life runs out: from 1 to
    // 3 in 2 s is 1 per second.
    p.sizeDelta = (s.sizeEnd - p.size) / p.life;
    p.spin = vary(s.spinStart, s.spinEnd, s.spinVar);
    p.spinDelta = (s.spinEnd - p.spin) / p.life;
    p.angle = 0;
    p.color.r = vary(s.colorStart.r, s.colorEnd.r, s.colorVar);
    p.color.g = vary(s.colorStart.g, s.colorEnd.g, s.colorVar);
    p.color.b = vary(s.colorStart.b, s.colorEnd.b, s.colorVar);
    p.color.a = vary(s.colorStart.a, s.colorEnd.a, s.alphaVar);
    p.colorDelta.r = (s.colorEnd.r - p.color.r) / p.life;
    p.colorDelta.g = (s.colorEnd.g - p.color.g) / p.life;
    p.colorDelta.b = (s.colorEnd.b - p.color.b) / p.life;
    p.colorDelta.a = (s.colorEnd.a - p.color.a) / p.life;
    particles_.push_back(p);
  }
}

void hgeParticleSystem::Render() {
  if (!sprite_ || particles_.empty()) return;
  DWORD saved[4];
  for (int i = 0; i < 4; ++i) saved[i] = sprite_->GetColor(i);
  for (const Particle& p : particles_) {
    // Size 0 covers nothing, and a negative scale would draw the sprite mirrored.
    if (p.size <= 0) continue;
    sprite_->SetColor(ToArgb(p.color));
    sprite_->RenderEx(p.x, p.y, p.angle, p.size);
  }
  // Restored corner by corner, since the sprite may carry four different colours and the call
  // above overwrites them all.
  for (int i = 0; i < 4; ++i) sprite_->SetColor(saved[i], i);
}
