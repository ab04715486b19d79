// psgen <output folder>: writes every particle file of sources.cpp into the folder.
#include <cstdio>
#include <filesystem>

#include "tools/psgen/sources.h"
#include "tools/psgen/writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: psgen <output folder>\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  for (const psgen::Source& s : psgen::Sources()) {
    const std::string path = (dir / s.file).string();
    if (!psgen::WriteParticleFile(path, s.info)) {
      std::fprintf(stderr, "psgen: %s could not be written\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
