#pragma once

#include <cstdint>

namespace core {

// Names of component store layouts. Nothing selects a layout by it.
enum class ComponentStructureType : std::int32_t {
  DoubleArrayGenericList = 0,
  DoubleArrayList = 1,
  DoubleArray = 2,
  Array = 3,
  List = 4,
  AliasDictionary = 5,
  AliasReflection = 6,
  TypeDictionary = 7,
  SortedList = 8,
  SortedCustom = 9,
};

}  // namespace core
