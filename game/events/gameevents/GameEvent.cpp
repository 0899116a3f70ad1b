/*
 * Controls one event of the catalog: it caches the components of its entity, keeps the list of the
 * event's instances and decides from the occurrence limit and the restrictions whether the event
 * may come up. CreateAndEnqueueInstance builds an instance, records it and hands it to the
 * manager's queue; the counting methods read the recorded list. SetEntity must have run before the
 * accessors are of use, and OnBeforeLoaded refills the list from the entity's recorded references.
 */
#include "game/events/gameevents/GameEvent.h"

#include <algorithm>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/PictureComponent.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/foundation/utilities/ArrayExtensions.h"
#include "framework/services/localization/DescriptionComponent.h"
#include "framework/services/localization/NameComponent.h"
#include "game/events/gameevents/GameEventInstance.h"
#include "game/events/gameevents/GameEventSettings.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/events/gameevents/StoryComponent.h"
#include "game/events/restrictions/RestrictionsSettings.h"
#include "game/life/GameManagers.h"
#include "game/life/RecordedReferences.h"
#include "platform/core/Log.h"

namespace project {

// The components are looked up once, so one added to the entity later is not seen until this runs
// again. Each may be missing: the accessors test their pointer and answer with an empty text, null
// or blank settings.
void GameEvent::SetEntity(const core::EntityPtr& entity) {
  MainController::SetEntity(entity);
  id = entity->BlueprintId().value_or("");
  nameComponent = entity->GetShared<core::NameComponent>();
  descriptionComponent = entity->GetShared<core::DescriptionComponent>();
  pictureComponent = entity->GetShared<core::PictureComponent>();
  settings = entity->GetShared<GameEventSettings>();
  restrictions = entity->GetShared<RestrictionsSettings>();
  story = entity->GetShared<StoryComponent>();
}

void GameEvent::Initialize() {
  MainController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<GameEvent>(shared_from_this()));
}

void GameEvent::OnBeforeLoaded() {
  MainController::OnBeforeLoaded();
  // Read without adding: an event that never happened saves again byte for byte.
  instances = RecordedReferences::Mains<GameEventInstance>(*e, GameEventInstance::Alias);
}

std::string GameEvent::Name(const core::Tokens& tokens) const { return nameComponent ? nameComponent->Name(tokens) : std::string(); }

std::string GameEvent::Description(const core::Tokens& tokens) const {
  return descriptionComponent ? descriptionComponent->Description(tokens) : std::string();
}

std::shared_ptr<const platform::Picture> GameEvent::Picture() const { return pictureComponent ? pictureComponent->picture : nullptr; }

const GameEventSettings& GameEvent::Settings() const {
  // Static, so the returned reference stays valid after the call; events without settings share
  // this one object.
  static const GameEventSettings blank{core::BlankTag{}};
  return settings ? *settings : blank;
}

const RestrictionsPack* GameEvent::Restrictions() const { return restrictions ? &restrictions->restrictions : nullptr; }

std::string GameEvent::Story(const core::Tokens& tokens) const { return story ? story->Story(tokens) : std::string(); }

// The list holds instances from the moment they are created, so its size would count too many;
// only those that report IsOccured count.
std::int32_t GameEvent::TimesOccured() const {
  return static_cast<std::int32_t>(std::count_if(instances.begin(), instances.end(), [](const auto& instance) { return instance->IsOccured(); }));
}

bool GameEvent::EverOccured() const {
  return std::any_of(instances.begin(), instances.end(), [](const auto& instance) { return instance->IsOccured(); });
}

// Gives -1 when there are no instances; with turns 3 and 7 it gives 7.
std::int32_t GameEvent::TurnOfLastOccurrence() const {
  std::int32_t last = -1;
  for (const auto& instance : instances) last = std::max(last, instance->TurnOfOccurrence());
  return last;
}

float GameEvent::ProbabilityWeight() const { return static_cast<float>(Settings().probabilityWeight); }

// A limit of 0 means no limit. With a limit of 2 the event passes after 0 or 1 occurrences and is
// refused after 2.
bool GameEvent::CheckTimesOccured() const {
  const std::int32_t limit = Settings().maxOccurrences;
  return limit == 0 || TimesOccured() < limit;
}

// The occurrence limit comes first and holds even for an event without restrictions, which is
// otherwise acceptable.
bool GameEvent::IsAcceptable(bool isAtLeastShowable) const {
  if (!CheckTimesOccured()) return false;
  return !restrictions || restrictions->restrictions.IsAcceptable(isAtLeastShowable);
}

bool GameEvent::IsAcceptable(const core::Entity* target, bool isAtLeastShowable) const {
  if (!CheckTimesOccured()) return false;
  return !restrictions || restrictions->restrictions.IsAcceptable(target, isAtLeastShowable);
}

std::shared_ptr<GameEventInstance> GameEvent::CreateAndEnqueueInstance(const core::EntityPtr& target, const core::EntityPtr& invoker,
                                                                       bool setFirstInQueue, const std::vector<core::RefInfo>& refs) {
  // A target from the caller is taken as given, without a check against the restrictions. A random
  // one is drawn only when none was passed and the restrictions ask for a target.
  core::EntityPtr chosenTarget = target;
  if (!chosenTarget && restrictions && restrictions->restrictions.hasTarget)
    chosenTarget = core::ArrayExtensions::RandomTypedElement(restrictions->restrictions.GetAcceptableTargets(false));

  const auto instance = core::ECF::CreateWithNewEntity<GameEventInstance>(core::DimensionsUtility::GetDimension(*e));
  if (chosenTarget) instance->SetTarget(chosenTarget);
  if (invoker) instance->SetInvoker(invoker);
  instance->SetGameEvent(std::dynamic_pointer_cast<GameEvent>(shared_from_this()));
  for (const core::RefInfo& reference : refs)
    if (reference.reference) core::EntityReferenceUtility::AddRef(*instance->GetEntity(), reference.reference, reference.refContext);

  // The reference on the entity is what OnBeforeLoaded reads back under the same alias, while the
  // list serves the running game. Both must be updated together, or the occurrence counts would
  // differ after loading.
  core::EntityReferenceUtility::AddMultiRef(*e, instance->GetEntity(), GameEventInstance::Alias);
  instances.push_back(instance);
  // Runs once the target, invoker, event and extra references are set, so initialisation can use
  // them, and before queueing, so the manager receives an initialised instance.
  instance->Initialize();

  if (const auto manager = GameManagers::Find<GameEventsManager>())
    manager->Enqueue(instance, setFirstInQueue);
  else
    platform::Log::Error("No game-event manager to queue " + id);
  return instance;
}

// Returns null, with nothing created or queued, when there is no manager or it does not find the
// id.
std::shared_ptr<GameEventInstance> GameEvent::Create(const std::string& gameEventId, const core::EntityPtr& target,
                                                     const core::EntityPtr& invoker, bool setFirstInQueue) {
  const auto manager = GameManagers::Find<GameEventsManager>();
  const auto event = manager ? manager->GetElementById(gameEventId) : nullptr;
  return event ? event->CreateAndEnqueueInstance(target, invoker, setFirstInQueue) : nullptr;
}

}  // namespace project
