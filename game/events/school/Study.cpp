/*
 * Holds one study's school points and guards how they change. Fixed data such as the maximum and
 * the turn-end effects comes from the settings, while the points live in the status component.
 * Adding a point asks the owning school whether any are free, and every change made here ends in
 * SetSchoolPoints, which stores the value and then announces it.
 */
#include "game/events/school/Study.h"

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/PictureComponent.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/services/localization/DescriptionComponent.h"
#include "framework/services/localization/NameComponent.h"
#include "game/events/school/School.h"
#include "game/events/school/StudySettings.h"
#include "game/events/school/StudyStatusComponent.h"
#include "platform/core/Log.h"

namespace project {

void Study::SetEntity(const core::EntityPtr& entity) {
  MainController::SetEntity(entity);
  // This id is what the entries of a school year are matched against; an entity without a
  // blueprint id gets an empty one.
  id = entity->BlueprintId().value_or("");
  nameComponent = entity->GetShared<core::NameComponent>();
  descriptionComponent = entity->GetShared<core::DescriptionComponent>();
  pictureComponent = entity->GetShared<core::PictureComponent>();
  settings = entity->GetShared<StudySettings>();
  status = entity->GetOrAdd<StudyStatusComponent>();
}

void Study::Initialize() {
  MainController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<Study>(shared_from_this()));
}

// An empty result means the entity is not a study, which differs from a study that has 0 points.
std::optional<std::int32_t> Study::SchoolPointsOf(const core::Entity& entity) {
  const auto study = std::dynamic_pointer_cast<Study>(core::EntityBindingsUtility::ExistingMainController(entity));
  if (!study) return std::nullopt;
  return study->CurrentSchoolPoints();
}

std::string Study::Name() const { return nameComponent ? nameComponent->Name() : std::string(); }

std::string Study::Description(const core::Tokens& tokens) const {
  return descriptionComponent ? descriptionComponent->Description(tokens) : std::string();
}

std::shared_ptr<const platform::Picture> Study::Picture() const { return pictureComponent ? pictureComponent->picture : nullptr; }

// Without settings the maximum is 0, so CanAdd1SchoolPoint refuses every point.
std::int32_t Study::MaxSchoolPoints() const { return settings ? settings->maxSchoolPoints : 0; }

std::int32_t Study::CurrentSchoolPoints() const { return status->schoolPoints; }

const std::string& Study::TargetSkillId() const {
  static const std::string none;
  return settings ? settings->targetSkillId : none;
}

const std::vector<RecordSlot<GameEffect>>& Study::OnTurnEndGameEffects() const {
  static const std::vector<RecordSlot<GameEffect>> none;
  return settings ? settings->onTurnEndGameEffects : none;
}

// A study without settings has no restrictions and counts as met.
bool Study::IsRestrictionsMet() const {
  return !settings || settings->restrictions.IsAcceptable(false);
}

platform::Observable<core::Changed<StudyStatusComponent>> Study::OnSchoolPointsChanged(bool notifyCurrent) const {
  return core::EcsReactiveExtensions::OnChanged<StudyStatusComponent>(*e, StudyStatusComponent::Alias, notifyCurrent);
}

// The school is reached through the Invoker reference on the study's entity. When that gives no
// school, adding is refused, while removing and resetting still work because they do not consult
// it.
std::shared_ptr<School> Study::GetSchool() const {
  const core::EntityPtr school = core::EntityReferenceUtility::GetRef(*e, core::TypeAlias::Invoker);
  return school ? std::dynamic_pointer_cast<School>(core::EntityBindingsUtility::ExistingMainController(*school)) : nullptr;
}

bool Study::CanAdd1SchoolPoint() const {
  const auto school = GetSchool();
  return school && school->AvailableSchoolPoints() > 0 && CurrentSchoolPoints() < MaxSchoolPoints();
}

bool Study::CanRemove1SchoolPoint() const { return CurrentSchoolPoints() > 0; }

void Study::Add1SchoolPoint() {
  if (!CanAdd1SchoolPoint()) {
    platform::Log::Error("Something went wrong.");
    return;
  }
  SetSchoolPoints(CurrentSchoolPoints() + 1);
}

void Study::Remove1SchoolPoint() {
  if (!CanRemove1SchoolPoint()) {
    platform::Log::Error("Something went wrong.");
    return;
  }
  SetSchoolPoints(CurrentSchoolPoints() - 1);
}

// Skips the Can checks and announces a change even when the points were already 0.
void Study::ResetSchoolPoints() { SetSchoolPoints(0); }

// Does no range check, so callers must pass a value from 0 to the maximum. The value is stored
// before the change is published so that observers reading the study see the new points.
void Study::SetSchoolPoints(std::int32_t points) {
  status->schoolPoints = points;
  core::EcsReactiveExtensions::PublishChanged(status, *e);
}

}  // namespace project
