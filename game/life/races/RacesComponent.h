#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/entities/core/Component.h"
#include "platform/core/JsonFields.h"

namespace project {

class Race;

// Designer data: the races a catalog applies to (the race manager's races to create, the races an
// avatar set is offered to), by blueprint id, in order. Lives in the blueprint.
class RacesComponent final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::RacesComponent;
  static constexpr bool ReadOnly = true;
  RacesComponent() = default;
  explicit RacesComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  const std::vector<std::string>& RaceIds() const { return raceIds; }
  bool Contains(const std::string& raceId) const;
  // The race manager's race of each id, in order; nothing at the place of an unknown id.
  std::vector<std::shared_ptr<Race>> Races() const;

  std::vector<std::string> raceIds;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("raceIds", raceIds); }
};

}  // namespace project
