#pragma once

#include <string>

#include "framework/entities/lists/EntitiesListComponent.h"

namespace project {

// The item catalog's entries by blueprint id, and the event that sells an item; on the items
// manager's blueprint.
class ItemInfosListComponent final : public core::EntitiesListComponent {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::ItemInfosListComponent;
  static constexpr bool ReadOnly = true;
  ItemInfosListComponent() = default;
  explicit ItemInfosListComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  std::string AssetLabelName() const override { return "ITem"; }

  std::string sellEventId;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    EntitiesListComponent::VisitJsonFields(visitor);
    visitor.Field("sellEventId", sellEventId);
  }
};

}  // namespace project
