#pragma once

#include <unordered_map>

#include "framework/entities/core/stores/IComponentStructure.h"
#include "framework/foundation/registry/TypeAliasEqualityComparer.h"

namespace core {

// One component per alias in a hash map keyed by alias; storing under a present alias replaces.
// Get<T>() answers the first component in map order that is a T or derives from it. Does not offer
// Add<T>(): it has no alias of its own to file T under.
class AliasDictionaryStructure final : public IComponentStructure {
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
