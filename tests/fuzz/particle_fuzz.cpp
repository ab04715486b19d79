// Reads arbitrary bytes as a particle file's settings record. A record that is read must
// write back to a record that reads the same, and a system made from it must run and stay
// within its particle bound. Nothing may crash or upset a sanitizer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/hge_particle.h"

namespace {

void Fail(const char* what) {
  fprintf(stderr, "%s\n", what);
  abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hgeParticleSystemInfo info;
  // Any other size is refused; the first 128 bytes are the record, so every input counts.
  if (size != HGE_PARTICLE_RECORD_SIZE && !hgeParticleSystem::ReadRecord(data, size, &info))
    Fail("a record of the wrong size was read");
  if (size < HGE_PARTICLE_RECORD_SIZE) return 0;
  if (hgeParticleSystem::ReadRecord(data, HGE_PARTICLE_RECORD_SIZE, &info)) return 0;
  unsigned char record[HGE_PARTICLE_RECORD_SIZE];
  hgeParticleSystem::WriteRecord(info, record);
  hgeParticleSystemInfo again;
  if (hgeParticleSystem::ReadRecord(record, sizeof record, &again)) Fail("written record refused");
  unsigned char record_again[HGE_PARTICLE_RECORD_SIZE];
  hgeParticleSystem::WriteRecord(again, record_again);
  if (memcmp(record, record_again, sizeof record) != 0) Fail("record changed on a second write");

  hgeParticleSystem system(&info, nullptr, size % 2 ? 60.0f : 0.0f);
  system.FireAt(400, 300);
  for (int frame = 0; frame < 60; ++frame) {
    system.Update(frame % 7 == 0 ? 250.0f : 16.0f);
    system.MoveTo(400.0f + static_cast<float>(frame), 300.0f, frame % 3 == 0);
    if (system.GetParticlesAlive() > HGE_MAX_PARTICLES) Fail("more particles than the bound");
  }
  system.Render();
  return 0;
}
