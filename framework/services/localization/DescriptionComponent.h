/*
 * Gives an entity its description by forwarding to one LocalizableText, which holds the key, the
 * default text and the rule for choosing between them. The text is looked up on each call and not
 * stored here, so a language change needs no update of the component.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/entities/core/Component.h"
#include "framework/foundation/registry/ComponentCategory.h"
#include "framework/services/localization/LocalizableText.h"
#include "platform/core/JsonFields.h"

namespace core {

// An entity's localized description; kept in the blueprint and shared by its entities.
class DescriptionComponent final : public Component, public platform::JsonFields {
 public:
  static constexpr TypeAlias Alias = TypeAlias::DescriptionComponent;
  static constexpr std::string_view Category = ComponentCategory::General;
  static constexpr bool ReadOnly = true;

  DescriptionComponent() = default;
  explicit DescriptionComponent(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }

  // Without tokens the text's placeholders can only be filled by what the localization system
  // itself knows.
  std::string Description(const Tokens& tokens = {}) const { return description.Localize(tokens); }
  std::vector<std::string> LocalizationKeys() const { return {description.LocalizationKey()}; }
  // The second half of the pair is the default text as written in the data, not the text of the
  // current language.
  std::vector<LocalizationKeyValuePair> LocalizationKeyValue() const { return {description.LocalizationKeyValue()}; }

  LocalizableText description;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("description", description); }
};

}  // namespace core
