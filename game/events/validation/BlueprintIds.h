#pragma once

#include <string>
#include <vector>

#include "framework/foundation/registry/TypeAlias.h"

namespace project {

// The data rule that an id a record names leads to a blueprint of the right kind, for the content
// validator and the kinds' own checks.
class BlueprintIds {
 public:
  // "" when the id names a blueprint of the entity type (any type for None), else the problem:
  // "no blueprint 'X'" or "'X' is no <what>".
  static std::string TypeProblem(const std::string& id, core::TypeAlias type, const std::string& what);
  // The same for a blueprint whose chain carries the component.
  static std::string ComponentProblem(const std::string& id, core::TypeAlias component, const std::string& what);
  // TypeProblem of each id, each problem after "<field>[i]: ".
  static void CheckTypes(const std::vector<std::string>& ids, core::TypeAlias type, const std::string& what, const std::string& field,
                         std::vector<std::string>& problems);
};

}  // namespace project
