// 16-bit PCM mono WAV files.
#pragma once

#include <string>
#include <vector>

namespace sfxgen {

// False when the file cannot be written.
bool WriteWav(const std::string& path, const std::vector<float>& samples, int rate);

}  // namespace sfxgen
