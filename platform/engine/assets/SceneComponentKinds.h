#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/SceneObject.h"

namespace platform {

// The scene-component classes that templates in designer data may name, each under its kind name.
// Built on first use from every registrar added before.
class SceneComponentKinds {
 public:
  using Factory = std::function<std::shared_ptr<EngineComponent>(SceneObject& object)>;
  using Registrar = void (*)(SceneComponentKinds& kinds);

  // Raises InvalidOperationException once the kinds are built; a registrar added twice counts once.
  static void AddRegistrar(Registrar registrar);
  static const SceneComponentKinds& Get();

  // T is made with its parameterless constructor. A kind added twice raises DuplicateKeyException.
  template <class T>
  void Add(std::string kind) {
    Add(std::move(kind), [](SceneObject& object) -> std::shared_ptr<EngineComponent> { return object.AddComponent<T>(); });
  }
  void Add(std::string kind, Factory factory);

  bool Contains(std::string_view kind) const { return factories_.find(kind) != factories_.end(); }
  // A new component of the kind on the object; nothing for an unknown kind.
  std::shared_ptr<EngineComponent> AddTo(SceneObject& object, std::string_view kind) const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace platform
