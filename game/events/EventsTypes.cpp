/*
 * Gathers the registrations of the events libraries into four registries: types, designer record
 * kinds, asset types and component builders. The Register functions here cover effects,
 * restrictions and prerequisites, while buffs, items, problems, shops, households, school and game
 * events bring registrars of their own. UseEventsTypes hands them all over as function pointers,
 * after the life types and together with the jobs libraries, which have a Use function of their
 * own. A registrar that is written but not added there has no effect through this entry point.
 */
#include "game/events/EventsTypes.h"

#include "framework/foundation/registry/TypeUtilities.h"
#include "game/events/buffs/BuffsTypes.h"
#include "game/events/items/ItemsTypes.h"
#include "game/events/problems/ProblemsTypes.h"
#include "game/events/shops/ShopsTypes.h"
#include "game/events/effects/GameEffect.h"
#include "game/events/effects/GameEffectResult.h"
#include "game/events/effects/GameEffectsById.h"
#include "game/events/effects/stat/StatGameEffect.h"
#include "game/events/effects/stat/StudyStatGameEffect.h"
#include "game/events/effects/stat/VampireStatGameEffect.h"
#include "game/events/jobs/JobsTypes.h"
#include "game/life/records/DesignerKinds.h"
#include "game/events/restrictions/prerequisites/StatPrerequisite.h"
#include "game/events/restrictions/prerequisites/SkillPrerequisite.h"
#include "game/events/restrictions/prerequisites/RomanceAndFriendshipPrerequisite.h"
#include "game/events/restrictions/prerequisites/RacePrerequisite.h"
#include "game/events/restrictions/prerequisites/BodyTypePrerequisite.h"
#include "game/events/restrictions/prerequisites/GenderPrerequisite.h"
#include "game/events/restrictions/prerequisites/SexOrientationPrerequisite.h"
#include "game/events/restrictions/prerequisites/SexPrerequisite.h"
#include "game/events/restrictions/prerequisites/AdulteryPrerequisite.h"
#include "game/events/restrictions/prerequisites/EmploymentTermPrerequisite.h"
#include "game/events/restrictions/prerequisites/MagicWorldDiscoveredPrerequisite.h"
#include "game/events/restrictions/prerequisites/RelationPrerequisite.h"
#include "game/events/restrictions/Restriction.h"
#include "game/events/restrictions/RestrictionsSettings.h"
#include "game/events/restrictions/RestrictionsSettingsBuilder.h"
#include "game/events/effects/GameEffectsComponent.h"
#include "game/events/effects/GameEffectsComponentBuilder.h"
#include "game/events/effects/GameEffectModifiersComponent.h"
#include "game/events/effects/GameEffectModifiersComponentBuilder.h"
#include "framework/entities/core/ComponentBuilderKinds.h"
#include "game/events/households/HouseholdTypes.h"
#include "game/events/school/SchoolTypes.h"
#include "game/life/records/RecordSlot.h"
#include "game/events/gameevents/GameEventTypes.h"
#include "game/life/LifeTypes.h"
#include "platform/engine/assets/AssetTypes.h"

namespace project {

namespace {

// Only effects and prerequisites get a shared-record asset type here; restrictions are registered
// as kinds alone.
void RegisterEventsAssetTypes(platform::AssetTypes& types) {
  RecordSlot<GameEffect>::AddAssetType(types);
  RecordSlot<Prerequisite>::AddAssetType(types);
}

// Each builder has its component in RegisterEventsTypes, so a new pair needs a line in both
// functions. GameEffectResult is the one type there with no builder here.
void RegisterEventsBuilders(core::ComponentBuilderKinds& kinds) {
  kinds.Add<GameEffectsComponentBuilder>();
  kinds.Add<GameEffectModifiersComponentBuilder>();
  kinds.Add<RestrictionsSettingsBuilder>();
}

}  // namespace

// These go to the type registry, apart from the designer kinds below: a class listed in one is not
// thereby known to the other.
void RegisterEventsTypes(core::TypeRegistry& registry) {
  registry.Add<GameEffectResult>();
  registry.Add<GameEffectsComponent>();
  registry.Add<GameEffectModifiersComponent>();
  registry.Add<RestrictionsSettings>();
}

// Each kind is added under an explicit string, so renaming a class does not change the name it is
// registered by. Changing the string does, and anything that looks the kind up by the old name
// would no longer find it. The effects, restrictions and prerequisites share this one table, so
// their names must not clash.
void RegisterEventsKinds(DesignerKinds& kinds) {
  // Game effects.
  kinds.Add<StatGameEffect>("StatGameEffect");
  kinds.Add<StudyStatGameEffect>("StudyStatGameEffect");
  kinds.Add<VampireStatGameEffect>("VampireStatGameEffect");
  // Restrictions.
  kinds.Add<TargetRestriction>("TargetRestriction");
  kinds.Add<HeroRestriction>("HeroRestriction");
  kinds.Add<OtherRestriction>("OtherRestriction");
  // Prerequisites.
  kinds.Add<StatPrerequisite>("StatPrerequisite");
  kinds.Add<SkillPrerequisite>("SkillPrerequisite");
  kinds.Add<RomanceAndFriendshipPrerequisite>("RomanceAndFriendshipPrerequisite");
  kinds.Add<RacePrerequisite>("RacePrerequisite");
  kinds.Add<BodyTypePrerequisite>("BodyTypePrerequisite");
  kinds.Add<GenderPrerequisite>("GenderPrerequisite");
  kinds.Add<SexOrientationPrerequisite>("SexOrientationPrerequisite");
  kinds.Add<SexPrerequisite>("SexPrerequisite");
  kinds.Add<AdulteryPrerequisite>("AdulteryPrerequisite");
  kinds.Add<EmploymentTermPrerequisite>("EmploymentTermPrerequisite");
  kinds.Add<RelationPrerequisite>("RelationPrerequisite");
  kinds.Add<MagicWorldDiscoveredPrerequisite>("MagicWorldDiscoveredPrerequisite");
}

// The registrars of one library are not all side by side: the problems, items and shops builders
// come at the end, far from their types. Look through the whole list before adding one, so that it
// is not added twice.
void UseEventsTypes() {
  // The life types come first, as the libraries below build on them.
  UseLifeTypes();
  core::TypeUtilities::AddRegistrar(&RegisterEventsTypes);
  core::TypeUtilities::AddRegistrar(&RegisterBuffsTypes);
  core::TypeUtilities::AddRegistrar(&RegisterProblemsTypes);
  core::TypeUtilities::AddRegistrar(&RegisterItemsTypes);
  // Shops add types and builders only; they have no registrar for designer kinds.
  core::TypeUtilities::AddRegistrar(&RegisterShopsTypes);
  DesignerKinds::AddRegistrar(&RegisterEventsKinds);
  DesignerKinds::AddRegistrar(&RegisterBuffsKinds);
  DesignerKinds::AddRegistrar(&RegisterProblemsKinds);
  DesignerKinds::AddRegistrar(&RegisterItemsKinds);
  platform::AssetTypes::AddRegistrar(&RegisterEventsAssetTypes);
  core::ComponentBuilderKinds::AddRegistrar(&RegisterEventsBuilders);
  core::ComponentBuilderKinds::AddRegistrar(&RegisterBuffsBuilders);
  // Households likewise add types and builders but no kinds, while school, just below, adds all
  // three.
  core::TypeUtilities::AddRegistrar(&RegisterHouseholdTypes);
  core::ComponentBuilderKinds::AddRegistrar(&RegisterHouseholdBuilders);
  core::TypeUtilities::AddRegistrar(&RegisterSchoolTypes);
  core::ComponentBuilderKinds::AddRegistrar(&RegisterSchoolBuilders);
  DesignerKinds::AddRegistrar(&RegisterSchoolKinds);
  // Not a registrar but a direct call, which takes effect at once; it is what lets the life
  // mechanics calculate effects by id.
  GameEffectsById::Install();
  UseJobsTypes();
  core::TypeUtilities::AddRegistrar(&RegisterGameEventTypes);
  DesignerKinds::AddRegistrar(&RegisterGameEventKinds);
  core::ComponentBuilderKinds::AddRegistrar(&RegisterGameEventBuilders);
  // Besides the events' own registrar above, game events are the only group here that also adds
  // asset types.
  platform::AssetTypes::AddRegistrar(&RegisterGameEventAssetTypes);
  core::ComponentBuilderKinds::AddRegistrar(&RegisterProblemsBuilders);
  core::ComponentBuilderKinds::AddRegistrar(&RegisterItemsBuilders);
  core::ComponentBuilderKinds::AddRegistrar(&RegisterShopsBuilders);
}

}  // namespace project
