// A throw-away home for tests that start the engine: a working folder, XDG folders and a
// runtime folder for the instance lock, all under one temporary root, and the working
// directory and environment put back afterwards.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class TempEnv {
 public:
  explicit TempEnv(const std::string& name)
      : root_(std::filesystem::temp_directory_path() /
              ("tamberlin_" + name + "_" + std::to_string(getpid()))),
        saved_cwd_(std::filesystem::current_path()) {
    std::filesystem::remove_all(root_);
    for (const char* dir : {"work", "home", "data", "config", "run"}) {
      std::filesystem::create_directories(root_ / dir);
    }
    setenv("HOME", Path("home").c_str(), 1);
    setenv("XDG_DATA_HOME", Path("data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", Path("config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", Path("run").c_str(), 1);
    setenv("TAMBERLIN_NO_MESSAGEBOX", "1", 1);
    std::filesystem::current_path(root_ / "work");
  }
  ~TempEnv() {
    std::filesystem::current_path(saved_cwd_);
    std::filesystem::remove_all(root_);
  }

  // A path below the root.
  std::string Path(const std::string& relative) const { return (root_ / relative).string(); }

  void Write(const std::string& relative, const std::string& text) const {
    std::filesystem::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative, std::ios::binary) << text;
  }
  std::string Read(const std::string& relative) const {
    std::ifstream in(root_ / relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool Exists(const std::string& relative) const {
    return std::filesystem::exists(root_ / relative);
  }

 private:
  std::filesystem::path root_;
  std::filesystem::path saved_cwd_;
};
