/*
 * Presents the hero's courses as game events. The ids come from the settings on the courses'
 * entity and are resolved against the event catalog anew on each call, so no event is cached here.
 * SetEntity has to run first to fetch the components; where one is absent, the getters fall back
 * to an empty text or list.
 */
#include "game/events/school/Courses.h"

#include "framework/entities/core/Entity.h"
#include "framework/services/localization/DescriptionComponent.h"
#include "framework/services/localization/NameComponent.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/events/school/CoursesSettings.h"
#include "game/life/GameManagers.h"

namespace project {

void Courses::SetEntity(const core::EntityPtr& entity) {
  MainController::SetEntity(entity);
  nameComponent = entity->GetShared<core::NameComponent>();
  descriptionComponent = entity->GetShared<core::DescriptionComponent>();
  settings = entity->GetShared<CoursesSettings>();
}

void Courses::Initialize() {
  MainController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<Courses>(shared_from_this()));
}

std::string Courses::Name() const { return nameComponent ? nameComponent->Name() : std::string(); }

std::string Courses::Description(const core::Tokens& tokens) const {
  return descriptionComponent ? descriptionComponent->Description(tokens) : std::string();
}

const std::vector<std::string>& Courses::CoursesGameEventsIds() const {
  // The static empty list gives the returned reference something to point at that outlives the
  // call.
  static const std::vector<std::string> none;
  return settings ? settings->coursesGameEventsIds : none;
}

std::vector<std::shared_ptr<GameEvent>> Courses::CoursesGameEvents() const {
  std::vector<std::shared_ptr<GameEvent>> events;
  const auto catalog = GameManagers::Find<GameEventsManager>();
  if (!catalog) return events;
  // The order of the ids is kept, and an id listed twice yields its event twice.
  for (const std::string& id : CoursesGameEventsIds())
    if (auto event = catalog->GetElementById(id)) events.push_back(std::move(event));
  return events;
}

}  // namespace project
