/*
 * Declares the pets' registration functions; forward declarations keep the registry headers out.
 */
#pragma once

namespace core {
class ComponentBuilderKinds;
class TypeRegistry;
}  // namespace core

namespace project {

void RegisterPetsTypes(core::TypeRegistry& registry);
void RegisterPetsBuilders(core::ComponentBuilderKinds& kinds);

}  // namespace project
