#pragma once

#include <string>
#include <string_view>

namespace core {

// An object whose state travels as JSON text.
class IJsonSerializable {
 public:
  virtual ~IJsonSerializable() = default;
  virtual std::string ToJson() const = 0;
  virtual void FromJson(std::string_view json) = 0;
};

}  // namespace core
