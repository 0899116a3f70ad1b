#pragma once

#include <vector>

#include "framework/entities/core/Component.h"
#include "framework/services/localization/ILocalizationKeysSource.h"
#include "game/life/generation/NameListsContainer.h"
#include "platform/core/JsonFields.h"

namespace project {

// Designer data of the creatures manager: the name lists of the races, in order.
class NameListsComponent final : public core::Component, public core::ILocalizationKeysSource, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::NameListsComponent;
  static constexpr bool ReadOnly = true;
  NameListsComponent() = default;
  explicit NameListsComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // Initialize of every container, in order.
  void Initialize();
  // Every container's texts, in order.
  std::vector<core::LocalizationKeyValuePair> LocalizationKeyValue() const override;

  std::vector<NameListsContainer> namesListsContainers;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("namesListsContainers", namesListsContainers); }
};

}  // namespace project
