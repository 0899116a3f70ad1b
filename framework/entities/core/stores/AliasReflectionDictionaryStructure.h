#pragma once

#include <unordered_map>

#include "framework/entities/core/stores/IComponentStructure.h"
#include "framework/foundation/registry/TypeAliasEqualityComparer.h"

namespace core {

// One component per alias in a hash map keyed by alias; storing under a present alias replaces.
// Typed operations use the alias registered for class T (any alias given is ignored) and T must be
// a registered class; there is no lookup by a given alias.
class AliasReflectionDictionaryStructure final : public IComponentStructure {
 public:
  void PerformOnAllComponents(const std::function<void(const ComponentPtr&)>& action) const override;

 protected:
  ComponentPtr AddNew(const ComponentClass& type, ComponentPtr created) override;
  ComponentPtr AddNewUnder(const ComponentClass& type, ComponentPtr created, TypeAlias alias) override;
  ComponentPtr AddEntry(TypeAlias alias, ComponentPtr component) override;
  ComponentPtr AddOrReplaceEntry(TypeAlias alias, ComponentPtr component) override;
  ComponentPtr FindOfClass(const ComponentClass& type) const override;
  ComponentPtr FindOfClassUnder(const ComponentClass& type, TypeAlias alias) const override;
  ComponentPtr FindUnder(TypeAlias alias) const override;

 private:
  ComponentPtr SetEntry(TypeAlias alias, ComponentPtr component);

  std::unordered_map<TypeAlias, ComponentPtr, TypeAliasEqualityComparer, TypeAliasEqualityComparer> aliasDictionary;
};

}  // namespace core
