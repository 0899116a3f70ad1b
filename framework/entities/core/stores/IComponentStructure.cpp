/*
 * Holds the checks shared by the layouts: the public calls that take a component or only an alias
 * test it here, then hand over to the layout's virtual operation. A layout's own override
 * therefore never sees an absent component.
 */
#include "framework/entities/core/stores/IComponentStructure.h"

#include <fmt/format.h>

#include "framework/foundation/registry/TypeUtilities.h"
#include "platform/core/Exceptions.h"
#include "platform/core/TypeName.h"

namespace core {

namespace {

// Passes the component through unchanged, so the test can sit inside the argument list of the
// virtual call.
ComponentPtr Present(ComponentPtr component, TypeAlias alias) {
  if (!component)
    throw platform::ArgumentException(
        fmt::format("An absent component cannot be stored under alias {}", static_cast<unsigned>(alias)));
  return component;
}

}  // namespace

ComponentPtr IComponentStructure::Add(TypeAlias alias, ComponentPtr component) {
  return AddEntry(alias, Present(std::move(component), alias));
}

ComponentPtr IComponentStructure::AddComponent(ComponentPtr component, TypeAlias alias) { return Add(alias, std::move(component)); }

ComponentPtr IComponentStructure::Add(TypeAlias alias) {
  const std::shared_ptr<ITypeAlias> made = TypeUtilities::GetTypeAliasInstance(alias);
  // An alias without an instance ends here with nullptr, and nothing is stored.
  if (!made) return nullptr;
  auto component = std::dynamic_pointer_cast<Component>(made);
  if (!component) {
    // typeid on a reference to a polymorphic object gives the object's actual class, so the
    // message names that and not ITypeAlias.
    const ITypeAlias& object = *made;
    throw platform::InvalidCastException(fmt::format("Unable to cast object of type '{}' to type '{}'.",
                                                     platform::TypeName(typeid(object)), platform::TypeNameOf<Component>()));
  }
  return Add(alias, std::move(component));
}

ComponentPtr IComponentStructure::AddOrReplace(TypeAlias alias, ComponentPtr component) {
  return AddOrReplaceEntry(alias, Present(std::move(component), alias));
}

// Does not return, which lets overrides with a return type consist of this call alone.
void IComponentStructure::NotImplemented(std::string_view operation) const {
  throw platform::NotImplementedException(fmt::format("{} does not implement {}", platform::DynamicTypeName(*this), operation));
}

}  // namespace core
