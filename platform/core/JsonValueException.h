#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Exceptions.h"

namespace platform {

// A value of designer JSON that cannot be taken, with the value itself, so a reader that holds the
// whole document can tell where in the file it stands.
class JsonValueException : public FormatException {
 public:
  JsonValueException(const std::string& message, const nlohmann::json* value) : FormatException(message), value_(value) {}

  // Inside the document that was read; valid only while it lives.
  const nlohmann::json* Value() const { return value_; }

 private:
  const nlohmann::json* value_;
};

}  // namespace platform
