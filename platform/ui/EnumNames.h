#pragma once

#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Exceptions.h"

namespace platform {

// Enumerations in UI field JSON are written by name ("MiddleCenter"); numbers are read too.
template <class E>
struct EnumName {
  E value;
  const char* name;
};

template <class E>
void WriteEnumName(nlohmann::json& json, E value, std::span<const EnumName<E>> names) {
  for (const auto& entry : names)
    if (entry.value == value) {
      json = entry.name;
      return;
    }
  json = static_cast<int>(value);
}

// An unknown name raises FormatException listing the known ones.
template <class E>
void ReadEnumName(const nlohmann::json& json, E& value, std::span<const EnumName<E>> names, const char* typeName) {
  if (json.is_number_integer()) {
    value = static_cast<E>(json.get<int>());
    return;
  }
  const std::string text = json.is_string() ? json.get<std::string>() : json.dump();
  std::string known;
  for (const auto& entry : names) {
    if (text == entry.name) {
      value = entry.value;
      return;
    }
    known += (known.empty() ? "" : ", ") + std::string(entry.name);
  }
  throw FormatException("'" + text + "' is no " + typeName + " (one of " + known + ")");
}

}  // namespace platform
