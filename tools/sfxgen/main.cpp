// sfxgen OUTPUT_DIR: writes every sound effect (name.wav, 44100 Hz 16-bit) and every
// music (name.mod) into the folder.
#include <exception>
#include <string>

#include "effects.h"
#include "tools/common/messages.h"
#include "tools/common/tool_files.h"
#include "tunes.h"
#include "wav_writer.h"

int main(int argc, char** argv) {
  constexpr const char* kTool = "sfxgen";
  if (argc != 2) return tools::Usage(kTool, "OUTPUT_DIR");
  const std::string dir = argv[1];
  // Composing the tunes throws on a bad note name or a melody of the wrong length; the catch turns
  // that into an ordinary failure message.
  try {
    for (const sfxgen::Effect& e : sfxgen::Effects()) {
      // A fresh buffer for each effect also restarts the noise generator, so a sound does not
      // depend on its place in the table.
      sfxgen::Buffer b(44100);
      e.build(b);
      // After all layers are in, since their sum can pass 1.
      b.Normalise(0.7);
      if (!sfxgen::WriteWav(dir + "/" + e.name + ".wav", b.samples(), b.rate())) {
        return tools::Fail(kTool, "cannot write " + e.name + ".wav");
      }
    }
    for (const sfxgen::Tune& t : sfxgen::Tunes()) {
      const std::vector<char> bytes = sfxgen::WriteMod(t.module);
      if (!tools::WriteFile(dir + "/" + t.name + ".mod", {bytes.data(), bytes.size()})) {
        return tools::Fail(kTool, "cannot write " + t.name + ".mod");
      }
    }
  } catch (const std::exception& e) {
    return tools::Fail(kTool, e.what());
  }
  return 0;
}
