#pragma once

namespace core {
class ComponentBuilderKinds;
class TypeRegistry;
}  // namespace core

namespace project {

class DesignerKinds;

// The items' and inventory's classes, their builders, and the effect kinds that give and sell items and
// give pets.
void RegisterItemsTypes(core::TypeRegistry& registry);
void RegisterItemsBuilders(core::ComponentBuilderKinds& kinds);
void RegisterItemsKinds(DesignerKinds& kinds);

}  // namespace project
