/*
 * Splits a manifest into lines up front, then hands out the words of one directive at a time, with
 * helpers that check single words. A parser calls Next() until it answers false and returns Fail()
 * when a directive is wrong. The error string belongs to the caller and has to outlive the reader.
 */
#include "tools/common/manifest_reader.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

namespace tools {

ManifestReader::ManifestReader(const std::string& text, std::string fileName, std::string& error)
    : fileName_(std::move(fileName)), error_(error) {
  std::istringstream in(text);
  for (std::string raw; std::getline(in, raw);) lines_.push_back(raw);
}

bool ManifestReader::Next() {
  while (next_ < lines_.size()) {
    // Once advanced, next_ is the number of this line counted from 1, which Fail() reports.
    line_ = lines_[next_++];
    size_t hash = line_.find_first_not_of(" \t");
    // In "bar #ff0000 # red" the colour stays and the text from the second '#' is cut.
    if (hash != std::string::npos && line_[hash] != '#') hash = line_.find("# ");
    std::istringstream in(hash == std::string::npos ? line_ : line_.substr(0, hash));
    words_.clear();
    for (std::string word; in >> word;) words_.push_back(word);
    if (!words_.empty()) return true;
  }
  return false;
}

bool ManifestReader::Fail(const std::string& what) const {
  error_ = fileName_ + ":" + std::to_string(next_) + ": " + what;
  return false;
}

bool ManifestReader::FailWhole(const std::string& what) const {
  error_ = fileName_ + ":0: " + what;
  return false;
}

bool ToInt(const std::string& s, int lo, int hi, int& out, int base) {
  if (s.empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, base);
  // Text left after the number, as in "12x", is refused, and out keeps its old value on failure.
  if (*end != '\0' || v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

bool ToColor(const std::string& s, unsigned& out) {
  if (s.size() != 7 || s[0] != '#') return false;
  // strtoul alone would take a sign or a leading blank.
  for (size_t i = 1; i < s.size(); ++i) {
    if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
  }
  out = static_cast<unsigned>(std::strtoul(s.c_str() + 1, nullptr, 16));
  return true;
}

bool EndsWith(const std::string& s, const std::string& tail) {
  // The size test comes first, or the unsigned subtraction would wrap.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace tools
