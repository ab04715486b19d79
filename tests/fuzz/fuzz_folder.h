// What the player's-file fuzz targets share: a working folder with the shipped defaults in
// "userdata" and a separate user folder (setting 4), made once per run and removed at exit;
// the fuzzed bytes written as one user file; and the check that ends the run on a
// difference.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>

#include "engine/core/settings.h"

namespace fuzz {

namespace fs = std::filesystem;

inline fs::path& RootPath() {
  static fs::path root;
  return root;
}

// Made on the first call, with the named files copied from the shipped defaults.
inline fs::path Root(const char* target, std::initializer_list<const char*> shipped) {
  fs::path& root = RootPath();
  if (root.empty()) {
    // Every run saves with fsync: in memory that costs nothing, on a disk most of the run.
    std::error_code error;
    const fs::path base =
        fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    root = base / ("tamberlin_" + std::string(target) + "_" + std::to_string(getpid()));
    fs::create_directories(root / "userdata");
    fs::create_directories(root / "user");
    for (const char* file : shipped)
      fs::copy_file(fs::path(TAMBERLIN_SHIPPED_DEFAULTS) / file, root / "userdata" / file,
                    fs::copy_options::overwrite_existing);
    std::atexit([] { fs::remove_all(RootPath()); });
  }
  Q_SetStateStr(Q_STATE_USERDATA, (root / "user").c_str());
  return root;
}

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fuzzed bytes as the player's file name, with no copy set aside from an earlier run.
inline void WriteUserFile(const fs::path& root, const char* name, const uint8_t* data,
                          size_t size) {
  fs::remove(root / "user" / (std::string(name) + ".broken"));
  std::ofstream(root / "user" / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline void Check(bool ok, const char* what, const std::string& a, const std::string& b) {
  if (ok) return;
  fprintf(stderr, "%s differ:\n--- first\n%s\n--- second\n%s\n", what, a.c_str(), b.c_str());
  abort();
}

// Ends the run when a bound was passed.
inline void CheckBound(bool ok, const char* what) {
  if (ok) return;
  fprintf(stderr, "bound passed: %s\n", what);
  abort();
}

// Writes the input as the player's file, then loads and saves twice: both rounds must give
// the same load and the same saved file. load_and_save answers {what a load gave, the
// saved file}.
template <typename LoadAndSave>
void RoundTrip(const fs::path& root, const char* name, const uint8_t* data, size_t size,
               LoadAndSave load_and_save) {
  WriteUserFile(root, name, data, size);
  const std::pair<std::string, std::string> first = load_and_save();
  const std::pair<std::string, std::string> second = load_and_save();
  Check(first.first == second.first, "loads", first.first, second.first);
  Check(first.second == second.second, "saved files", first.second, second.second);
}

// The working directory is the root while it lives: the shipped defaults are found from it.
class InRoot {
 public:
  explicit InRoot(const fs::path& root) : saved_(fs::current_path()) { fs::current_path(root); }
  ~InRoot() { fs::current_path(saved_); }

 private:
  fs::path saved_;
};

}  // namespace fuzz
