// Writes one particle file: the settings record, exactly 128 bytes.
#pragma once

#include <string>

#include "platform/hge_particle.h"

namespace psgen {

// False when the file could not be written whole.
bool WriteParticleFile(const std::string& path, const hgeParticleSystemInfo& info);

}  // namespace psgen
