#pragma once

#include <string>
#include <typeindex>

namespace core {

// Names a registered static method: its declaring class and its name.
struct StaticMethodReference {
  std::type_index declaringType;
  std::string declaringName;  // the class's full name, for messages
  std::string methodName;
};

}  // namespace core
