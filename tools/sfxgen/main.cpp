// sfxgen OUTPUT_DIR: writes every sound effect (name.wav, 44100 Hz 16-bit) and every
// music (name.mod) into the folder.
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "effects.h"
#include "tunes.h"
#include "wav_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sfxgen OUTPUT_DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  try {
    for (const sfxgen::Effect& e : sfxgen::Effects()) {
      sfxgen::Buffer b(44100);
      e.build(b);
      b.Normalise(0.7);
      if (!sfxgen::WriteWav(dir + "/" + e.name + ".wav", b.samples(), b.rate())) {
        std::fprintf(stderr, "sfxgen: cannot write %s.wav\n", e.name.c_str());
        return 1;
      }
    }
    for (const sfxgen::Tune& t : sfxgen::Tunes()) {
      const std::vector<char> bytes = sfxgen::WriteMod(t.module);
      std::ofstream f(dir + "/" + t.name + ".mod", std::ios::binary | std::ios::trunc);
      if (!f.write(bytes.data(), std::streamsize(bytes.size()))) {
        std::fprintf(stderr, "sfxgen: cannot write %s.mod\n", t.name.c_str());
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sfxgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
