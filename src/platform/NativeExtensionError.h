#pragma once

#include <stdexcept>
#include <string>

// Raised when the native part cannot be reached or one of its calls fails.
class NativeExtensionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
