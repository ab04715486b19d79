/*
 * Moves whole files between disk and memory and builds Make rules on top of that, with
 * WriteDepFile going through WriteFile.
 */
#include "tools/common/tool_files.h"

#include <fstream>
#include <iterator>

namespace tools {
namespace {

std::string MakeEscaped(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == ' ' || c == '#' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

bool ReadFile(const std::filesystem::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad();
}

bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ec;
  // The result in ec is not looked at, because a folder that could not be made shows up when the
  // file fails to open.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a full disk is noticed before the stream is tested.
  out.close();
  return static_cast<bool>(out);
}

bool WriteDepFile(const std::filesystem::path& path, const std::string& target,
                  const std::vector<std::string>& prerequisites) {
  // The colon is added after escaping, so it stays Make's separator.
  std::string text = MakeEscaped(target) + ":";
  for (const std::string& p : prerequisites) {
    text += ' ';
    text += MakeEscaped(p);
  }
  return WriteFile(path, text + "\n");
}

}  // namespace tools
