#pragma once

namespace core {
class ComponentBuilderKinds;
class TypeRegistry;
}  // namespace core

namespace project {

// Money, action points and the reserves of yearly commitments.
void RegisterEconomyTypes(core::TypeRegistry& registry);
void RegisterEconomyBuilders(core::ComponentBuilderKinds& kinds);

}  // namespace project
