#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/entities/core/Component.h"
#include "framework/services/localization/ILocalizationKeysSource.h"
#include "game/life/traits/BodyType.h"
#include "platform/core/JsonFields.h"

namespace project {

// Designer data of the body-type manager: every body type the game knows. Lives in the blueprint.
class BodyTypesSettings final : public core::Component, public core::ILocalizationKeysSource, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::BodyTypesSettings;
  static constexpr bool ReadOnly = true;
  BodyTypesSettings() = default;
  explicit BodyTypesSettings(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // The first body type of the kind; nothing when the settings list none. The answers keep the
  // settings alive.
  std::shared_ptr<const BodyType> GetBodyType(BodyTypeKind kind) const;
  // The body types available to the race, in settings order.
  std::vector<std::shared_ptr<const BodyType>> GetAvailableBodyTypes(const std::string& raceId) const;
  // Each body type's name, in settings order.
  std::vector<core::LocalizationKeyValuePair> LocalizationKeyValue() const override;

  std::vector<BodyType> bodyTypes;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("bodyTypes", bodyTypes); }
};

}  // namespace project
