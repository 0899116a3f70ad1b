/*
 * Strips the scopes from a type's name.
 */
#include "framework/entities/core/SimpleTypeName.h"

#include "platform/core/TypeName.h"

namespace core {

std::string SimpleTypeName(const std::type_info& type) {
  std::string name = platform::TypeName(type);
  const auto templateStart = name.find('<');
  // Searching back from the first '<' spares template arguments: "a::B<c::D>" gives "B<c::D>".
  const auto lastScope = name.rfind("::", templateStart);
  return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

}  // namespace core
