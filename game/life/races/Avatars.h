#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/MainController.h"
#include "game/life/creatures/Gender.h"
#include "platform/engine/assets/Picture.h"

namespace project {

class AvatarsComponent;
class GenderComponent;
class RacesComponent;

// One avatar set: pictures by age, offered to some races and genders.
class Avatars final : public core::MainController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::Avatars;
  Avatars() = default;
  explicit Avatars(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  void SetEntity(const core::EntityPtr& entity) override;
  // The standard initialization, then the set announces itself to its catalog.
  void Initialize() override;

  const std::string& Id() const { return id; }
  std::vector<std::string> AvailableRacesIds() const;
  // The gender bits the set is offered to.
  Gender AvailableGenders() const;
  // True when the set is offered to the race and shares a gender bit with the genders.
  bool IsOfferedTo(const std::string& raceId, Gender genders) const;
  // The picture for the age (AvatarsComponent::GetAvatar); nothing without pictures.
  std::shared_ptr<const platform::Picture> GetAvatar(int age) const;

 private:
  std::string id;
  std::shared_ptr<AvatarsComponent> avatarsComponent;
  std::shared_ptr<GenderComponent> genderComponent;
  std::shared_ptr<RacesComponent> racesComponent;
};

}  // namespace project
