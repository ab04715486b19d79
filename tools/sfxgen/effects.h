// The game's sound effects, each a short recipe for the synthesiser, by the names the engine
// data gives them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "synth.h"

namespace sfxgen {

struct Effect {
  std::string name;  // also the file's name, name + ".wav"
  std::function<void(Buffer&)> build;
};

const std::vector<Effect>& Effects();

}  // namespace sfxgen
