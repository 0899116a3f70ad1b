/*
 * Feeds the classes of the life layer into the framework's registries. Two lists hold the layer's
 * own entries, one of types and one of component builders, and each fills whatever registry it is
 * given. UseLifeTypes hands both over as function pointers, together with the matching functions
 * of the economy, pets, turns, relations and generation parts. Nothing is kept here between calls;
 * what matters is that UseLifeTypes runs before the registries are first used.
 */
#include "game/life/LifeTypes.h"

#include "framework/entities/core/ComponentBuilderKinds.h"
#include "framework/foundation/registry/TypeUtilities.h"
#include "framework/services/ServiceTypes.h"
#include "platform/engine/assets/AssetTypes.h"
#include "framework/ui/UiTypes.h"
#include "game/life/creatures/AgeComponentBuilder.h"
#include "game/life/creatures/AgeStat.h"
#include "game/life/creatures/CharacterNameComponent.h"
#include "game/life/creatures/CharacterNameComponentBuilder.h"
#include "game/life/creatures/CharacterStatusComponent.h"
#include "game/life/creatures/GenderComponent.h"
#include "game/life/creatures/GenderComponentBuilder.h"
#include "game/life/creatures/HappinessStat.h"
#include "game/life/creatures/HappinessStatBuilder.h"
#include "game/life/creatures/HealthStat.h"
#include "game/life/creatures/HealthStatBuilder.h"
#include "game/life/creatures/Hero.h"
#include "game/life/creatures/IntelligenceStat.h"
#include "game/life/creatures/IntelligenceStatBuilder.h"
#include "game/life/creatures/KarmaStat.h"
#include "game/life/creatures/KarmaStatBuilder.h"
#include "game/life/creatures/LuckStat.h"
#include "game/life/creatures/LuckStatBuilder.h"
#include "game/life/creatures/ManaStat.h"
#include "game/life/creatures/ManaStatBuilder.h"
#include "game/life/creatures/Npc.h"
#include "game/life/creatures/SurnamePair.h"
#include "game/life/creatures/TenureComponent.h"
#include "game/life/creatures/TenureComponentBuilder.h"
#include "game/life/economy/EconomyTypes.h"
#include "game/life/jobs/JobStatusComponent.h"
#include "game/life/generation/GenerationTypes.h"
#include "game/life/records/DesignerKinds.h"
#include "game/life/relations/RelationsTypes.h"
#include "game/life/pets/PetsTypes.h"
#include "game/life/races/AllAvatarsComponent.h"
#include "game/life/races/AllAvatarsComponentBuilder.h"
#include "game/life/races/Avatars.h"
#include "game/life/races/AvatarsComponent.h"
#include "game/life/races/AvatarsComponentBuilder.h"
#include "game/life/races/AvatarsInfoComponent.h"
#include "game/life/races/AvatarsInfoComponentBuilder.h"
#include "game/life/races/AvatarsManager.h"
#include "game/life/races/Race.h"
#include "game/life/races/RaceComponent.h"
#include "game/life/races/RaceComponentBuilder.h"
#include "game/life/races/RaceManager.h"
#include "game/life/races/RacesComponent.h"
#include "game/life/races/RacesComponentBuilder.h"
#include "game/life/skills/Skill.h"
#include "game/life/skills/SkillInfo.h"
#include "game/life/skills/SkillSettings.h"
#include "game/life/skills/SkillSettingsBuilder.h"
#include "game/life/skills/SkillsIdsComponent.h"
#include "game/life/skills/SkillsIdsComponentBuilder.h"
#include "game/life/skills/SkillsManager.h"
#include "game/life/skills/SkillsProfileComponent.h"
#include "game/life/skills/SkillsProfileComponentBuilder.h"
#include "game/life/social/AttractionStat.h"
#include "game/life/social/AttractionStatBuilder.h"
#include "game/life/social/FriendshipAndRomance.h"
#include "game/life/social/FriendshipStat.h"
#include "game/life/social/FriendshipStatBuilder.h"
#include "game/life/social/RomanceStat.h"
#include "game/life/creatures/HouseholdIdsComponent.h"
#include "game/life/creatures/HouseholdIdsComponentBuilder.h"
#include "game/life/social/RomanceStatBuilder.h"
#include "game/life/social/SexComponent.h"
#include "game/life/social/SexOrientationComponent.h"
#include "game/life/social/SexOrientationsManager.h"
#include "game/life/social/SexOrientationsSettings.h"
#include "game/life/social/SexOrientationsSettingsBuilder.h"
#include "game/life/social/SexualOrientationComponentBuilder.h"
#include "game/life/traits/BodyTypeComponent.h"
#include "game/life/traits/BodyTypeComponentBuilder.h"
#include "game/life/traits/BodyTypeManager.h"
#include "game/life/traits/BodyTypesSettings.h"
#include "game/life/traits/BodyTypesSettingsBuilder.h"
#include "game/life/traits/CharacterHobbiesComponent.h"
#include "game/life/traits/CharacterHobbiesComponentBuilder.h"
#include "game/life/traits/HobbiesComponent.h"
#include "game/life/traits/HobbiesComponentBuilder.h"
#include "game/life/traits/HobbiesManager.h"
#include "game/life/turns/TurnTypes.h"

namespace project {

namespace {

// Names the builders through which blueprints can describe this layer's components. This list and
// the one in RegisterLifeTypes are separate, and nothing here ties them together: a new component
// that blueprints should list needs its builder added here and its own class added there, and
// forgetting one of the two still compiles. The function is local to this file, so it reaches the
// builder kinds only through UseLifeTypes.
void RegisterLifeBuilders(core::ComponentBuilderKinds& kinds) {
  // The age builder does not follow the naming of the stat builders below, so a search for the
  // name of AgeStat does not lead here.
  kinds.Add<AgeComponentBuilder>();
  kinds.Add<HealthStatBuilder>();
  kinds.Add<HappinessStatBuilder>();
  kinds.Add<ManaStatBuilder>();
  kinds.Add<IntelligenceStatBuilder>();
  kinds.Add<LuckStatBuilder>();
  kinds.Add<KarmaStatBuilder>();
  kinds.Add<AttractionStatBuilder>();
  kinds.Add<FriendshipStatBuilder>();
  kinds.Add<RomanceStatBuilder>();
  kinds.Add<GenderComponentBuilder>();
  kinds.Add<CharacterNameComponentBuilder>();
  kinds.Add<TenureComponentBuilder>();
  kinds.Add<HouseholdIdsComponentBuilder>();
  kinds.Add<RaceComponentBuilder>();
  kinds.Add<RacesComponentBuilder>();
  kinds.Add<AvatarsComponentBuilder>();
  kinds.Add<AvatarsInfoComponentBuilder>();
  kinds.Add<AllAvatarsComponentBuilder>();
  kinds.Add<BodyTypesSettingsBuilder>();
  kinds.Add<BodyTypeComponentBuilder>();
  kinds.Add<HobbiesComponentBuilder>();
  kinds.Add<CharacterHobbiesComponentBuilder>();
  // Spelled "Sexual" here, while the component and the settings in the type list say "Sex"; search
  // for both when changing orientations.
  kinds.Add<SexualOrientationComponentBuilder>();
  kinds.Add<SexOrientationsSettingsBuilder>();
  kinds.Add<SkillsProfileComponentBuilder>();
  kinds.Add<SkillSettingsBuilder>();
  kinds.Add<SkillsIdsComponentBuilder>();
}

}  // namespace

// Unlike the builder list, this one is visible outside the file, so a caller can fill a registry
// of its own with these types alone, without the economy, pets, turns, relations or generation
// ones. Add takes the class as a template argument, so a new entry also needs its header included
// above.
void RegisterLifeTypes(core::TypeRegistry& registry) {
  // Creatures and their stats.
  registry.Add<Hero>();
  // The hero and the characters are whole creatures rather than components, and neither has an
  // entry in the builder list.
  registry.Add<Npc>();
  registry.Add<AgeStat>();
  registry.Add<HealthStat>();
  registry.Add<HappinessStat>();
  registry.Add<ManaStat>();
  registry.Add<IntelligenceStat>();
  registry.Add<LuckStat>();
  registry.Add<KarmaStat>();
  registry.Add<CharacterNameComponent>();
  registry.Add<SurnamePair>();
  registry.Add<GenderComponent>();
  registry.Add<CharacterStatusComponent>();
  registry.Add<TenureComponent>();
  // Comes from the jobs folder but is registered with the creatures: UseLifeTypes adds no separate
  // registrar for jobs.
  registry.Add<JobStatusComponent>();
  registry.Add<HouseholdIdsComponent>();
  // Races and avatars.
  registry.Add<RaceManager>();
  registry.Add<Race>();
  registry.Add<RacesComponent>();
  registry.Add<RaceComponent>();
  registry.Add<Avatars>();
  registry.Add<AvatarsComponent>();
  registry.Add<AvatarsInfoComponent>();
  // The managers in this list have no counterpart among the builders above.
  registry.Add<AvatarsManager>();
  registry.Add<AllAvatarsComponent>();
  // Skills.
  registry.Add<SkillInfo>();
  registry.Add<SkillsProfileComponent>();
  registry.Add<SkillSettings>();
  // Skill, SkillInfo and SkillsManager are registered as types only, while the skills' profile,
  // settings and ids also have builders.
  registry.Add<Skill>();
  registry.Add<SkillsManager>();
  registry.Add<SkillsIdsComponent>();
  // Body types and hobbies.
  registry.Add<BodyTypeManager>();
  registry.Add<BodyTypesSettings>();
  registry.Add<BodyTypeComponent>();
  registry.Add<HobbiesManager>();
  registry.Add<HobbiesComponent>();
  registry.Add<CharacterHobbiesComponent>();
  // Friendship, romance and attraction.
  registry.Add<FriendshipAndRomance>();
  registry.Add<FriendshipStat>();
  registry.Add<RomanceStat>();
  registry.Add<AttractionStat>();
  // Sex records and orientations.
  registry.Add<SexComponent>();
  registry.Add<SexOrientationComponent>();
  registry.Add<SexOrientationsSettings>();
  registry.Add<SexOrientationsManager>();
}

// The single entry point for the whole layer: a part whose registrar is not added here stays
// unknown to the registries as far as this function goes. A new part needs a line for its types
// and, if blueprints use its components, another for its builders.
void UseLifeTypes() {
  // The life layer stands on the UI framework, whose kinds (screen steps of the tutorial) designer data uses.
  core::UseUiTypes();
  // Only the address is passed on, so the registry decides when the list is run and which object
  // it fills.
  core::TypeUtilities::AddRegistrar(&RegisterLifeTypes);
  core::TypeUtilities::AddRegistrar(&RegisterEconomyTypes);
  core::TypeUtilities::AddRegistrar(&RegisterPetsTypes);
  core::TypeUtilities::AddRegistrar(&RegisterTurnTypes);
  // Builders go to a different registry than types, which is why the life, economy, pets and turns
  // parts each appear twice.
  core::ComponentBuilderKinds::AddRegistrar(&RegisterLifeBuilders);
  core::ComponentBuilderKinds::AddRegistrar(&RegisterEconomyBuilders);
  core::ComponentBuilderKinds::AddRegistrar(&RegisterPetsBuilders);
  core::ComponentBuilderKinds::AddRegistrar(&RegisterTurnBuilders);
  core::TypeUtilities::AddRegistrar(&RegisterRelationsTypes);
  core::ComponentBuilderKinds::AddRegistrar(&RegisterRelationsBuilders);
  // Generation takes part in four registries: besides types and builders it adds designer kinds
  // and asset types. Removing or moving this part means handling all four lines.
  core::TypeUtilities::AddRegistrar(&RegisterGenerationTypes);
  core::ComponentBuilderKinds::AddRegistrar(&RegisterGenerationBuilders);
  DesignerKinds::AddRegistrar(&RegisterGenerationKinds);
  platform::AssetTypes::AddRegistrar(&RegisterGenerationAssetTypes);
}

}  // namespace project
