#pragma once

#include <memory>
#include <string>
#include <typeinfo>

namespace core {

// A run-time object named under a text context; never saved. The class is kept so the object is
// handed back only as what it is.
struct ObjectReference {
  std::string context;
  std::shared_ptr<void> obj;
  const std::type_info* type = &typeid(void);
};

}  // namespace core
