#pragma once

#include <string>
#include <vector>

#include "framework/entities/core/Component.h"
#include "framework/services/localization/ILocalizationKeysSource.h"
#include "framework/services/localization/LocalizableText.h"
#include "game/life/creatures/Gender.h"
#include "game/life/relations/RelationType.h"
#include "platform/core/JsonFields.h"

namespace project {

// Designer data of one relation kind (mother, friend, spouse ...), on the kind's blueprint.
class RelationSettings final : public core::Component, public core::ILocalizationKeysSource, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::RelationSettings;
  static constexpr bool ReadOnly = true;
  RelationSettings() = default;
  explicit RelationSettings(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // The female name for Female, the male name for any other gender.
  std::string Name(Gender gender) const;
  // The male name, then the female one.
  std::vector<core::LocalizationKeyValuePair> LocalizationKeyValue() const override;

  core::LocalizableText maleName;
  core::LocalizableText femaleName;
  RelationType relationType = RelationType::None;
  bool isConsort = false;
  // Members of such a kind are the ones betrayed when the hero has sex outside it.
  bool isAdulterable = false;
  bool isSendAppearanceToAnalytics = false;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("maleName", maleName);
    visitor.Field("femaleName", femaleName);
    visitor.Field("relationType", relationType);
    visitor.Field("isConsort", isConsort);
    visitor.Field("isAdulterable", isAdulterable);
    visitor.Field("isSendAppearanceToAnalytics", isSendAppearanceToAnalytics);
  }
};

}  // namespace project
