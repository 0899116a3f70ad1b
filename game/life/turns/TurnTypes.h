#pragma once

namespace core {
class ComponentBuilderKinds;
class TypeRegistry;
}  // namespace core

namespace project {

// The turn cycle, its age windows and the world-level mechanics it runs first.
void RegisterTurnTypes(core::TypeRegistry& registry);
void RegisterTurnBuilders(core::ComponentBuilderKinds& kinds);

}  // namespace project
