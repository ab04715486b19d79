// The particle systems of the game, one description each: the file name under the data
// folder's particles/ and the settings written into it. Sprites and blend modes are the
// engine data's (ps.SOURCE_PS in data/engine/particles.lua); times are seconds, rates per
// second, angles radians (0 = up, clockwise), colours 0 to 1.
#pragma once

#include <vector>

#include "platform/hge_particle.h"

namespace psgen {

struct Source {
  const char* file;  // e.g. "sparkle.psi"
  hgeParticleSystemInfo info;
};

const std::vector<Source>& Sources();

}  // namespace psgen
