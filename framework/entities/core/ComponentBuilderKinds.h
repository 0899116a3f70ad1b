#pragma once

#include <functional>
#include <map>
#include <memory>

#include "framework/entities/core/ComponentBuilder.h"

namespace core {

// The builder class of each component that blueprints in designer data may list, by component alias.
// Built on first use: the framework's builders, then every registrar added before.
class ComponentBuilderKinds {
 public:
  using Factory = std::function<std::shared_ptr<ComponentBuilder>()>;
  using Registrar = void (*)(ComponentBuilderKinds& kinds);

  // Raises InvalidOperationException once the kinds are built; a registrar added twice counts once.
  static void AddRegistrar(Registrar registrar);
  static const ComponentBuilderKinds& Get();

  // Raises DuplicateKeyException for a second builder of one component alias.
  template <class TBuilder>
  void Add() {
    Add(TBuilder().ComponentAlias(), [] { return std::make_shared<TBuilder>(); });
  }
  void Add(TypeAlias componentAlias, Factory factory);

  // A new builder of the component, or nothing when none is known.
  std::shared_ptr<ComponentBuilder> Make(TypeAlias componentAlias) const;

 private:
  std::map<TypeAlias, Factory> factories_;
};

}  // namespace core
