#pragma once

namespace core {
class ComponentBuilderKinds;
class TypeRegistry;
}  // namespace core

namespace project {

class DesignerKinds;

// The problems' classes, their blueprint builders and the effect kinds that end problems.
void RegisterProblemsTypes(core::TypeRegistry& registry);
void RegisterProblemsBuilders(core::ComponentBuilderKinds& kinds);
void RegisterProblemsKinds(DesignerKinds& kinds);

}  // namespace project
