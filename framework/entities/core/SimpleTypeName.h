#pragma once

#include <string>
#include <typeinfo>

namespace core {

// A class's name without its namespaces, as log texts show classes.
std::string SimpleTypeName(const std::type_info& type);

}  // namespace core
