#pragma once

#include <memory>
#include <string>

#include "framework/entities/lists/EntitiesListController.h"
#include "framework/services/localization/Token.h"
#include "game/events/jobs/Career.h"
#include "game/events/jobs/CareersIdsComponent.h"

namespace core {
class DescriptionComponent;
class NameComponent;
}  // namespace core

namespace project {

// An employer of the jobs catalog; its elements are its careers.
class Company final : public core::EntitiesListController<Career, CareersIdsComponent> {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::Company;
  Company() = default;
  explicit Company(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  core::TypeAlias ElementTypeAlias() const override { return Career::Alias; }

  void SetEntity(const core::EntityPtr& entity) override;
  // The standard initialization, then the company announces itself to the jobs manager.
  void Initialize() override;

  // The blueprint id.
  const std::string& Id() const { return id; }
  // "" without a name or description on the blueprint.
  std::string Name() const;
  std::string Description(const core::Tokens& tokens = {}) const;
  std::string ToString() const override { return Name(); }

 private:
  std::string id;
  std::shared_ptr<core::NameComponent> nameComponent;
  std::shared_ptr<core::DescriptionComponent> descriptionComponent;
};

}  // namespace project
