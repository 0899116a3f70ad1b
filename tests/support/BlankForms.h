#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/foundation/registry/TypeRegistry.h"

namespace testsupport {

// How one registered class's blank object looks: numbers zero, flags false, holders and lists empty.
struct BlankForm {
  core::TypeAlias alias;
  std::function<bool(const core::ITypeAlias&)> isBlank;
};

template <class T>
BlankForm BlankFormOf(std::function<bool(const T&)> isBlank) {
  return {T::Alias, [isBlank](const core::ITypeAlias& object) {
            const auto* typed = dynamic_cast<const T*>(&object);
            return typed != nullptr && isBlank(*typed);
          }};
}

// Every class the registrars put in the registry has a form in the table, and its blank object has
// that form. A class without one fails by name: give it a row where its layer keeps its table.
inline void ExpectEveryClassBlank(const core::TypeRegistry& registry, const std::vector<BlankForm>& forms) {
  for (const core::RegisteredType* entry : registry.All()) {
    const BlankForm* form = nullptr;
    for (const BlankForm& candidate : forms)
      if (candidate.alias == entry->alias) form = &candidate;
    if (!form) {
      ADD_FAILURE() << entry->fullName << " has no blank form in the table";
      continue;
    }
    EXPECT_TRUE(form->isBlank(*entry->makeBlank())) << entry->fullName << " is not blank";
  }
  for (const BlankForm& form : forms)
    EXPECT_NE(registry.Find(form.alias), nullptr) << "a form for the unregistered alias " << static_cast<unsigned>(form.alias);
}

}  // namespace testsupport
