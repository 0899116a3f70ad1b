#pragma once

namespace core {
class ComponentBuilderKinds;
class TypeRegistry;
}  // namespace core

namespace platform {
class AssetTypes;
}

namespace project {

class DesignerKinds;

// The creatures manager, the name lists and the generation steps of new creatures.
void RegisterGenerationTypes(core::TypeRegistry& registry);
void RegisterGenerationBuilders(core::ComponentBuilderKinds& kinds);
void RegisterGenerationKinds(DesignerKinds& kinds);
// Shared generation steps are assets of type project::GenerationStrategy.
void RegisterGenerationAssetTypes(platform::AssetTypes& types);

}  // namespace project
