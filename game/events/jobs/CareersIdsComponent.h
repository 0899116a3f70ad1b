/*
 * Declares the list that ties a company to its careers, adding to the base list only a type alias,
 * a read-only mark and an asset label.
 */
#pragma once

#include <string>

#include "framework/entities/lists/EntitiesListComponent.h"

namespace project {

// A company's careers, by blueprint id.
class CareersIdsComponent final : public core::EntitiesListComponent {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::CareersIdsComponent;
  static constexpr bool ReadOnly = true;
  CareersIdsComponent() = default;
  explicit CareersIdsComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  std::string AssetLabelName() const override { return "Career"; }
};

}  // namespace project
