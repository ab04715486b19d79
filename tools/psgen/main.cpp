// psgen <output folder>: writes every particle file of sources.cpp into the folder.
#include <filesystem>

#include "tools/common/messages.h"
#include "tools/psgen/sources.h"
#include "tools/psgen/writer.h"

int main(int argc, char** argv) {
  if (argc != 2) return tools::Usage("psgen", "<output folder>");
  const std::filesystem::path dir = argv[1];
  for (const psgen::Source& s : psgen::Sources()) {
    const std::string path = (dir / s.file).string();
    if (!psgen::WriteParticleFile(path, s.info)) {
      return tools::Fail("psgen", path + " could not be written");
    }
  }
  return 0;
}
