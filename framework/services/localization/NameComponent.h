/*
 * Gives an entity its name by forwarding to one LocalizableText, in the same way as
 * DescriptionComponent. EntityTokensExtensions reads it for items, through their item info, and
 * for entities that are not characters.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/entities/core/Component.h"
#include "framework/foundation/registry/ComponentCategory.h"
#include "framework/services/localization/LocalizableText.h"
#include "platform/core/JsonFields.h"

namespace core {

// An entity's localized name; kept in the blueprint and shared by its entities.
class NameComponent final : public Component, public platform::JsonFields {
 public:
  static constexpr TypeAlias Alias = TypeAlias::NameComponent;
  static constexpr std::string_view Category = ComponentCategory::General;
  static constexpr bool ReadOnly = true;

  NameComponent() = default;
  explicit NameComponent(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }

  // Looked up anew on each call, so the name follows a language change. If the source lacks the
  // key and the text does not define it, the key itself is returned, not an empty string.
  std::string Name(const Tokens& tokens = {}) const { return localizableText.Localize(tokens); }
  std::vector<std::string> LocalizationKeys() const { return {localizableText.LocalizationKey()}; }
  std::vector<LocalizationKeyValuePair> LocalizationKeyValue() const { return {localizableText.LocalizationKeyValue()}; }

  LocalizableText localizableText;

 protected:
  // The field name is part of the data format: changing the string would leave existing data
  // unread.
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("localizableText", localizableText); }
};

}  // namespace core
