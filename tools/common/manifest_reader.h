// Manifest reading shared by the tools: one directive a line, split into words; a '#'
// opening a line, or "# " after a directive, starts a comment (a '#' touching a word is a
// colour or an element id). Faults are worded "file:line: text", line 0 standing for the
// manifest as a whole. Never throws.
#pragma once

#include <string>
#include <vector>

namespace tools {

class ManifestReader {
 public:
  // Faults are written to error.
  ManifestReader(const std::string& text, std::string fileName, std::string& error);

  // Moves to the next line holding a directive; false after the last line.
  bool Next();
  const std::vector<std::string>& words() const { return words_; }
  const std::string& line() const { return line_; }  // as written, comment and all

  // Set the fault at the line last read (the last line once all are read), or at line 0,
  // and answer false, so a parser can return them.
  bool Fail(const std::string& what) const;
  bool FailWhole(const std::string& what) const;

 private:
  std::vector<std::string> lines_;
  std::string fileName_;
  std::string& error_;
  size_t next_ = 0;
  std::string line_;
  std::vector<std::string> words_;
};

// A whole number in [lo, hi]; base 0 also takes 0x and 0 prefixes.
bool ToInt(const std::string& s, int lo, int hi, int& out, int base = 10);
// "#rrggbb" as 0xRRGGBB.
bool ToColor(const std::string& s, unsigned& out);
bool EndsWith(const std::string& s, const std::string& tail);

}  // namespace tools
