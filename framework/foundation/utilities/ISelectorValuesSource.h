#pragma once

#include <string>
#include <vector>

namespace core {

// A list that authoring tools offer as the choices of a designer's selector field (colour names,
// tags, localization keys).
class ISelectorValuesSource {
 public:
  virtual ~ISelectorValuesSource() = default;
  virtual const std::vector<std::string>& GetValues() = 0;
};

}  // namespace core
