#pragma once

#include <string>

#include "framework/entities/lists/EntitiesListComponent.h"

namespace project {

// A career's ladder of vacancies, by blueprint id, from the lowest rung up.
class VacanciesIdsComponent final : public core::EntitiesListComponent {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::VacanciesIdsComponent;
  static constexpr bool ReadOnly = true;
  VacanciesIdsComponent() = default;
  explicit VacanciesIdsComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  std::string AssetLabelName() const override { return "Vacancy"; }
};

}  // namespace project
