#pragma once

#include <string>
#include <typeinfo>

namespace platform {

// The readable, namespace-qualified name of a C++ type, as error messages show classes.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeNameOf() {
  return TypeName(typeid(T));
}

}  // namespace platform
