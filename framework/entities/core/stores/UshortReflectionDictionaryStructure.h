#pragma once

#include <cstdint>
#include <unordered_map>

#include "framework/entities/core/stores/IComponentStructure.h"

namespace core {

// Components in a hash map keyed by the 16-bit alias registered for their class: only Add<T>() and
// Get<T>() are offered (any alias given is ignored), and T must be a registered class.
class UshortReflectionDictionaryStructure final : public IComponentStructure {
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
  std::unordered_map<std::uint16_t, ComponentPtr> ushortDictionary;
};

}  // namespace core
