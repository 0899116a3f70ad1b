#pragma once

#include <cstdint>

namespace core {

// How the editor offers asset ids for a field.
enum class FillingType : std::int32_t {
  Popup = 1,
  AutoComplete = 2,
};

}  // namespace core
