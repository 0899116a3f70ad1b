/*
 * Makes the game event classes known to the tables that create them. Each of the four functions
 * fills one table passed by the caller and keeps no state of its own: entity types, designer
 * record kinds, component builders and asset readers. A new class may need a line in more than one
 * of them; GameEventSettings, for example, is added both as a type and through its builder.
 */
#include "game/events/gameevents/GameEventTypes.h"

#include "framework/entities/core/ComponentBuilderKinds.h"
#include "game/events/effects/hero/MagicWorldDiscoveryGameEffect.h"
#include "game/events/effects/hero/TenureGameEffect.h"
#include "game/events/effects/skill/MoneyBySkillGameEffect.h"
#include "game/events/effects/skill/SkillBySkillGameEffect.h"
#include "game/events/effects/skill/SkillGameEffect.h"
#include "game/events/effects/life/DestroyGameEffect.h"
#include "game/events/effects/life/MissingGameEffect.h"
#include "game/events/effects/life/SexWithGameEffect.h"
#include "game/events/effects/relations/CharacterGameEffect.h"
#include "game/events/effects/relations/RelationGameEffect.h"
#include "game/events/effects/traits/BodyTypeGameEffect.h"
#include "game/events/effects/traits/RaceGameEffect.h"
#include "game/events/effects/traits/SexOrientationGameEffect.h"
#include "game/events/gameevents/GameEvent.h"
#include "game/events/gameevents/GameEventInstance.h"
#include "game/events/gameevents/GameEventResultsComponent.h"
#include "game/events/gameevents/GameEventSettingsBuilder.h"
#include "game/events/gameevents/GameEventStatusComponent.h"
#include "game/events/gameevents/GameEventsIdsComponentBuilder.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/events/gameevents/GameEventsQueueComponent.h"
#include "game/events/gameevents/StoryComponentBuilder.h"
#include "game/events/outcomes/InterviewResultOutcomeStrategy.h"
#include "game/events/outcomes/ProbabilityOutcomeStrategy.h"
#include "game/events/outcomes/ProbabilityOutcomeStrategyOld.h"
#include "game/events/outcomes/SimpleRandomOutcomeStrategy.h"
#include "game/events/outcomes/WeightRandomOutcomeStrategy.h"
#include "game/life/records/DesignerKinds.h"
#include "game/life/records/RecordSlot.h"
#include "platform/engine/assets/AssetTypes.h"

namespace project {

// Controllers such as GameEvent and components such as GameEventStatusComponent go into the same
// registry. The status and results components get no builder below; GameEventInstance::SetEntity
// adds them to an entity that lacks them.
void RegisterGameEventTypes(core::TypeRegistry& registry) {
  registry.Add<GameEventsManager>();
  registry.Add<GameEvent>();
  registry.Add<GameEventInstance>();
  registry.Add<GameEventsIdsComponent>();
  registry.Add<GameEventSettings>();
  registry.Add<GameEventStatusComponent>();
  registry.Add<GameEventsQueueComponent>();
  registry.Add<StoryComponent>();
  registry.Add<GameEventResultsComponent>();
}

// The string is the kind under which a class is added, and it is written out by hand, so renaming
// a class does not change it. Records that carry a kind depend on that text staying the same.
void RegisterGameEventKinds(DesignerKinds& kinds) {
  // Outcome strategies.
  kinds.Add<SimpleRandomOutcomeStrategy>("SimpleRandomOutcomeStrategy");
  kinds.Add<WeightRandomOutcomeStrategy>("WeightRandomOutcomeStrategy");
  kinds.Add<ProbabilityOutcomeStrategy>("ProbabilityOutcomeStrategy");
  kinds.Add<ProbabilityOutcomeStrategyOld>("ProbabilityOutcomeStrategyOld");
  kinds.Add<InterviewResultOutcomeStrategy>("InterviewResultOutcomeStrategy");
  // Game effects on skills, money, tenure and the magic world.
  kinds.Add<SkillGameEffect>("SkillGameEffect");
  kinds.Add<SkillBySkillGameEffect>("SkillBySkillGameEffect");
  kinds.Add<MoneyBySkillGameEffect>("MoneyBySkillGameEffect");
  kinds.Add<TenureGameEffect>("TenureGameEffect");
  kinds.Add<MagicWorldDiscoveryGameEffect>("MagicWorldDiscoveryGameEffect");
  // Game effects on a creature's traits and life.
  kinds.Add<RaceGameEffect>("RaceGameEffect");
  kinds.Add<BodyTypeGameEffect>("BodyTypeGameEffect");
  kinds.Add<SexOrientationGameEffect>("SexOrientationGameEffect");
  kinds.Add<SexWithGameEffect>("SexWithGameEffect");
  kinds.Add<MissingGameEffect>("MissingGameEffect");
  kinds.Add<DestroyGameEffect>("DestroyGameEffect");
  // Game effects on the hero's relations.
  kinds.Add<RelationGameEffect>("RelationGameEffect");
  kinds.Add<CharacterGameEffect>("CharacterGameEffect");
}

// These are the components that have a builder: the catalog, the settings and the story, as
// opposed to the state an instance gathers during play.
void RegisterGameEventBuilders(core::ComponentBuilderKinds& kinds) {
  kinds.Add<GameEventsIdsComponentBuilder>();
  kinds.Add<GameEventSettingsBuilder>();
  kinds.Add<StoryComponentBuilder>();
}

// The type is registered for the base class OutcomeStrategy, so one entry covers every strategy;
// the kind inside the record picks the concrete class. The lambda captures nothing and can
// therefore be kept after this function returns.
void RegisterGameEventAssetTypes(platform::AssetTypes& types) {
  // A shared strategy is an asset of the family's type; the file holds the record with its kind.
  types.Add(platform::TypeNameOf<OutcomeStrategy>(), [](const platform::AssetSource& source) -> std::shared_ptr<platform::EngineObject> {
    // The origin goes along with the JSON as the description of where the record came from, in the
    // place where GameEventResultsComponent passes a fixed text.
    return RecordSlot<OutcomeStrategy>::ReadFile(source.Json(), source.Origin());
  });
}

}  // namespace project
