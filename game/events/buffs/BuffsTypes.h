#pragma once

namespace core {
class ComponentBuilderKinds;
class TypeRegistry;
}  // namespace core

namespace project {

class DesignerKinds;

// The buffs' classes, their blueprint builders and the effect kinds that start and lift them.
void RegisterBuffsTypes(core::TypeRegistry& registry);
void RegisterBuffsBuilders(core::ComponentBuilderKinds& kinds);
void RegisterBuffsKinds(DesignerKinds& kinds);

}  // namespace project
