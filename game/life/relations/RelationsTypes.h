#pragma once

namespace core {
class ComponentBuilderKinds;
class TypeRegistry;
}  // namespace core

namespace project {

// Relation kinds, their catalogue and the hero's registry of relations.
void RegisterRelationsTypes(core::TypeRegistry& registry);
void RegisterRelationsBuilders(core::ComponentBuilderKinds& kinds);

}  // namespace project
