// The game's music: looping four-channel modules written from short scores (a melody, one
// chord a bar, a drum style), played by our own synthesised instruments.
#pragma once

#include <string>
#include <vector>

#include "mod_writer.h"

namespace sfxgen {

struct Tune {
  std::string name;  // also the file's name, name + ".mod"
  Module module;
};

std::vector<Tune> Tunes();

}  // namespace sfxgen
