/*
 * Lays the settings out in a stack buffer of the record's size and writes those bytes in one call.
 */
#include "tools/psgen/writer.h"

#include "tools/common/tool_files.h"

namespace psgen {

bool WriteParticleFile(const std::string& path, const hgeParticleSystemInfo& info) {
  unsigned char record[HGE_PARTICLE_RECORD_SIZE];
  hgeParticleSystem::WriteRecord(info, record);
  return tools::WriteFile(path, {reinterpret_cast<const char*>(record), sizeof record});
}

}  // namespace psgen
