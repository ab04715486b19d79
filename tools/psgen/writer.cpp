#include "tools/psgen/writer.h"

#include <fstream>

namespace psgen {

bool WriteParticleFile(const std::string& path, const hgeParticleSystemInfo& info) {
  unsigned char record[HGE_PARTICLE_RECORD_SIZE];
  hgeParticleSystem::WriteRecord(info, record);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(record), sizeof record);
  out.close();
  return static_cast<bool>(out);
}

}  // namespace psgen
