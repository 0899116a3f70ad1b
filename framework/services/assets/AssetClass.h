#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "framework/entities/core/SimpleTypeName.h"
#include "platform/engine/objects/EngineObject.h"

namespace core {

// The class an asset is asked for, so the loaders can stay non-generic: its name for messages and the
// test whether a loaded object is one.
struct AssetClass {
  std::string name;
  std::function<bool(const platform::EngineObject&)> matches;

  template <class T>
  static AssetClass Of() {
    return {SimpleTypeName(typeid(T)), [](const platform::EngineObject& object) {
              if constexpr (std::is_base_of_v<T, platform::EngineObject>) {
                (void)object;
                return true;
              } else {
                return dynamic_cast<const T*>(&object) != nullptr;
              }
            }};
  }
};

}  // namespace core
