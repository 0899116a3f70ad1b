#pragma once

#include <cstdint>

namespace core {

// Which JSON a component's blueprint values are written with.
enum class JsonSerializer : std::int32_t {
  EngineJson = 0,   // the engine's field-by-field JSON of the saved fields
  LibraryJson = 1,  // the JSON library's full object serializer
  Custom = 2,       // the class's own ToJson and FromJson
};

}  // namespace core
