// QError: the base of the engine's exceptions (sprites here; windows, widgets and the
// store's text elements in the layers above). It carries one short text: the name of what
// could not be made.
#pragma once

#include <exception>
#include <string>
#include <utility>

class QError : public std::exception {
 public:
  explicit QError(std::string text) : text_(std::move(text)) {}
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  std::string text_;
};
