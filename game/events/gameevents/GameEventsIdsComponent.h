#pragma once

#include <string>
#include <vector>

#include "framework/entities/lists/EntitiesListComponent.h"
#include "game/events/gameevents/AgeAndGameEventInfo.h"

namespace project {

// The catalog of game events by blueprint id and the events of each age, on the manager's blueprint.
class GameEventsIdsComponent final : public core::EntitiesListComponent {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::GameEventsIdsComponent;
  static constexpr bool ReadOnly = true;
  GameEventsIdsComponent() = default;
  explicit GameEventsIdsComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  std::string AssetLabelName() const override { return "GameEvent"; }

  // Several records may share an age; they launch in this order.
  std::vector<AgeAndGameEventInfo> ageEvents;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    EntitiesListComponent::VisitJsonFields(visitor);
    visitor.Field("ageEvents", ageEvents);
  }
};

}  // namespace project
