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

// The name of the object's own (most derived) class.
template <class T>
std::string DynamicTypeName(const T& object) {
  return TypeName(typeid(object));
}

template <class A, class B>
bool SameDynamicType(const A& a, const B& b) {
  return typeid(a) == typeid(b);
}

}  // namespace platform
