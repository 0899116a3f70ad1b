/*
 * Adds the classes of creature generation to the registries passed in: component and manager
 * types, blueprint builders, designer record kinds and the asset type of shared steps. The
 * functions keep no state of their own and do not call each other. A new generation step needs an
 * entry among the kinds, while a new component needs one among the types, plus a builder when
 * blueprints are to carry it.
 */
#include "game/life/generation/GenerationTypes.h"

#include "framework/entities/core/ComponentBuilderKinds.h"
#include "framework/foundation/registry/TypeRegistry.h"
#include "game/life/generation/CharacterBuildersComponentBuilder.h"
#include "game/life/generation/CreaturesBuildersComponent.h"
#include "game/life/generation/CreaturesManager.h"
#include "game/life/generation/GenerationStrategiesSettings.h"
#include "game/life/generation/GenerationStrategiesSettingsBuilder.h"
#include "game/life/generation/InvokerComponent.h"
#include "game/life/generation/NameListsComponent.h"
#include "game/life/generation/NameListsComponentBuilder.h"
#include "game/life/generation/strategies/AvatarGenStrategy.h"
#include "game/life/generation/strategies/BodyTypeGenStrategy.h"
#include "game/life/generation/strategies/GenderBasedByHeroGenStrategy.h"
#include "game/life/generation/strategies/GenderGenStrategy.h"
#include "game/life/generation/strategies/HobbiesGenStrategy.h"
#include "game/life/generation/strategies/NameGenStrategy.h"
#include "game/life/generation/strategies/RaceFromInvokerGenStrategy.h"
#include "game/life/generation/strategies/SexOrientationGenStrategy.h"
#include "game/life/generation/strategies/SkillsProfileGenStrategy.h"
#include "game/life/generation/strategies/StatGenStrategy.h"
#include "game/life/generation/strategies/StatGenStrategyOld.h"
#include "game/life/generation/strategies/TenureGenStrategy.h"
#include "game/life/records/DesignerKinds.h"
#include "game/life/records/RecordSlot.h"

namespace project {

// No name is passed here, unlike for the designer kinds: the classes shown with these entries
// carry their own Alias constant.
void RegisterGenerationTypes(core::TypeRegistry& registry) {
  registry.Add<CreaturesManager>();
  registry.Add<NameListsComponent>();
  registry.Add<CreaturesBuildersComponent>();
  registry.Add<InvokerComponent>();
  registry.Add<GenerationStrategiesSettings>();
}

// InvokerComponent has no builder in this list, because its value is known only when a creature is
// created and cannot come from designer data.
void RegisterGenerationBuilders(core::ComponentBuilderKinds& kinds) {
  kinds.Add<NameListsComponentBuilder>();
  kinds.Add<CharacterBuildersComponentBuilder>();
  kinds.Add<GenerationStrategiesSettingsBuilder>();
}

// The string handed over is independent of the C++ class name, so a class can be renamed while its
// kind keeps the old string. The order of these lines does not decide the order in which steps
// run; that comes from the strategies list of each blueprint.
void RegisterGenerationKinds(DesignerKinds& kinds) {
  kinds.Add<GenderGenStrategy>("GenderGenStrategy");
  kinds.Add<GenderBasedByHeroGenStrategy>("GenderBasedByHeroGenStrategy");
  kinds.Add<SexOrientationGenStrategy>("SexOrientationGenStrategy");
  kinds.Add<RaceFromInvokerGenStrategy>("RaceFromInvokerGenStrategy");
  kinds.Add<NameGenStrategy>("NameGenStrategy");
  kinds.Add<AvatarGenStrategy>("AvatarGenStrategy");
  kinds.Add<BodyTypeGenStrategy>("BodyTypeGenStrategy");
  kinds.Add<HobbiesGenStrategy>("HobbiesGenStrategy");
  kinds.Add<SkillsProfileGenStrategy>("SkillsProfileGenStrategy");
  kinds.Add<TenureGenStrategy>("TenureGenStrategy");
  kinds.Add<StatGenStrategy>("StatGenStrategy");
  // Registered under its own string beside StatGenStrategy, so the two remain separate kinds.
  kinds.Add<StatGenStrategyOld>("StatGenStrategyOld");
}

// The slot template does the registration, which ties the asset type to the same step family that
// GenerationStrategiesSettings holds in its slots.
void RegisterGenerationAssetTypes(platform::AssetTypes& types) { RecordSlot<GenerationStrategy>::AddAssetType(types); }

}  // namespace project
