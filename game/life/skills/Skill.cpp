/*
 * Looks up a skill's components once, in SetEntity, and answers later queries from the kept
 * pointers, with an empty or false answer where a component is absent. Abilities works
 * differently: it finds the game-event catalog anew on each call, so its result follows what the
 * catalog holds at that moment.
 */
#include "game/life/skills/Skill.h"

#include "framework/entities/core/Entity.h"
#include "framework/entities/core/PictureComponent.h"
#include "framework/services/localization/DescriptionComponent.h"
#include "framework/services/localization/NameComponent.h"
#include "game/life/skills/SkillSettings.h"
#include "game/life/turns/GameEventsQueueLookup.h"
#include "game/life/turns/IGameEventsQueue.h"

namespace project {

void Skill::SetEntity(const core::EntityPtr& entity) {
  MainController::SetEntity(entity);
  // An entity without a blueprint id gets an empty id instead of an exception.
  id = entity->BlueprintId().value_or("");
  nameComponent = entity->GetShared<core::NameComponent>();
  descriptionComponent = entity->GetShared<core::DescriptionComponent>();
  pictureComponent = entity->GetShared<core::PictureComponent>();
  settings = entity->GetShared<SkillSettings>();
}

void Skill::Initialize() {
  MainController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<Skill>(shared_from_this()));
}

std::string Skill::Name() const { return nameComponent ? nameComponent->Name() : std::string(); }

std::string Skill::Description(const core::Tokens& tokens) const {
  return descriptionComponent ? descriptionComponent->Description(tokens) : std::string();
}

std::shared_ptr<const platform::Picture> Skill::Picture() const { return pictureComponent ? pictureComponent->picture : nullptr; }

bool Skill::IsMagical() const { return settings && settings->isMagicalSkill; }

std::vector<core::MainControllerPtr> Skill::Abilities() const {
  std::vector<core::MainControllerPtr> abilities;
  if (!settings) return abilities;
  const auto catalog = GameEventsQueueLookup::Find();
  // Failed lookups are kept as nulls so that abilities[i] still matches settings->abilities[i];
  // three ids without a catalog give three nulls, and callers must check each entry.
  for (const std::string& gameEventId : settings->abilities) abilities.push_back(catalog ? catalog->GetGameEvent(gameEventId) : nullptr);
  return abilities;
}

}  // namespace project
