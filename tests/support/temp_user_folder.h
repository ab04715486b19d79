// A temporary working directory with a "userdata" folder for the program's shipped defaults
// and a separate user-data folder (setting 4), removed again at the end of the test.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/settings.h"

namespace fixture {

class TempUserFolder {
 public:
  TempUserFolder() {
    old_cwd_ = std::filesystem::current_path();
    root_ = std::filesystem::temp_directory_path() /
            ("tamberlin_test_" + std::to_string(getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "userdata");
    std::filesystem::create_directories(root_ / "user");
    std::filesystem::current_path(root_);
    Q_SetStateStr(Q_STATE_USERDATA, (root_ / "user").c_str());
  }
  ~TempUserFolder() {
    std::filesystem::current_path(old_cwd_);
    std::filesystem::remove_all(root_);
  }
  std::filesystem::path User(const std::string& name) const { return root_ / "user" / name; }
  std::filesystem::path Shipped(const std::string& name) const { return root_ / "userdata" / name; }
  static void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  static inline int counter_ = 0;
  std::filesystem::path old_cwd_, root_;
};

}  // namespace fixture
