#pragma once
// Raised when a framework JSON file (the form path table) cannot be read.
#include <stdexcept>
#include <string>

namespace tiptoe {

class JsonAnlysisException : public std::exception {
 public:
  JsonAnlysisException() = default;
  explicit JsonAnlysisException(std::string message) : _message(std::move(message)) {}
  const char* what() const noexcept override { return _message.c_str(); }

 private:
  std::string _message;
};

}  // namespace tiptoe
